#pragma once

#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "ui/display/notification_tweener.h"

#include <string>

namespace qg
{

class TutorialController;
class UiLabel;
class UiSprite;

// The notification box: one headline and an optional second line over the
// level for a few seconds. A new message replaces the one shown at once and
// waits its full time again; there is no queue.
class NotificationManager : public NotificationTweener
{
public:
    QG_COMPONENT(NotificationManager)

    Ref<UiLabel> headline;
    Ref<UiLabel> message;
    Ref<UiSprite> background;
    Ref<TutorialController> tutorialController; // none outside levels

    // The box that woke last.
    static NotificationManager* Instance() { return instance.Get(); }

    void Awake() override;
    void Start() override;

    // An empty text leaves its line out and centres the other.
    void ShowMessage(const std::string& headlineText, const std::string& msg);
    bool MessageVisible() const { return messageVisible; }
    // Switches the box on only while its message is visible.
    void Show() override;

    void RemapReferences(const ObjectMap& map) override;

private:
    void setUp();
    // What went wrong with the game data or save file before this box woke.
    void showPlayerNotices();
    void findTutorial();
    // The tutorial panel gave way to the message: it comes back after it.
    void CheckRunningTutorial();

    Vec3 posHeadline{0.0f};
    Vec3 posDescr{0.0f};
    bool messageVisible = false;
    bool isSetUp = false;
    static inline Ref<NotificationManager> instance;
};

} // namespace qg
