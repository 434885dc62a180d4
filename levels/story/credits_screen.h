#pragma once

#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qg
{

class GameObject;
class Texture;
class UiLabel;
class UiSprite;
class UiWidget;

// Shows the credits page by page, each fading in from behind the overlay,
// staying by the number of its names and fading out; then back to the main
// menu.
class CreditsScreen : public Component
{
public:
    QG_COMPONENT(CreditsScreen)

    struct CreditEntry
    {
        std::string type; // the category
        std::string headline;
        std::vector<std::string> names;
    };

    Ref<UiLabel> labelHeadline;
    Ref<UiLabel> labelNames;
    Ref<UiSprite> backgroundIllu;
    Ref<GameObject> labelContainer;
    Ref<UiWidget> overlay;
    Ref<GameObject> skipButton; // clicks skip

    int32_t minY = -135;
    int32_t maxY = 17;
    int32_t maxLines = 6;
    int32_t waitTime = 8; // seconds a page stays, its fade-out included
    float fadeInTime = 1.0f;
    float fadeOutTime = 0.5f;

    std::vector<CreditEntry> credits;
    int32_t currentCreditsIndex = 0; // the next page to show
    Vec3 containerPos{0.0f};
    float fadeTarget = 1.0f;
    float fadeVal = 1.0f;
    bool skipEnabled = true;

    void Awake() override;
    void Start() override;
    void Update() override;

    void UpdateCredits();
    void ClickedSkip();
    void ApplyFade();

    // The credit pages of the game data.
    std::vector<CreditEntry> ReadCredits() const;
    // A page's stay before its fade-out.
    float StayTime(const CreditEntry& entry) const;

    void RemapReferences(const ObjectMap& map) override;

private:
    Routine Wait(float stay);
    Routine ReturnToMain();
    void showCategory(const CreditEntry& entry, float y);

    bool leaving = false;
    // The pages' pictures, held while the credits show.
    std::vector<std::shared_ptr<Texture>> pagePictures;
};

} // namespace qg
