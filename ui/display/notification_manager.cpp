/*
 * Fills the notification box with a headline and a message and lets the inherited tweener fade it
 * in, wait and fade it out. ShowMessage hides the tutorial panel, and the handlers added in setUp
 * mark the message as gone when the fade-out begins and bring a running tutorial back when it has
 * ended. Pending player notices are shown from Start by the same route.
 */
#include "ui/display/notification_manager.h"

#include "core/helpers/player_notices.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/tutorial/tutorial_controller.h"

namespace qg
{

void NotificationManager::Awake()
{
    NotificationTweener::Awake();
    findTutorial();
    instance.Reset(this);
}

void NotificationManager::findTutorial()
{
    // Searches only while no controller is known, so the calls from Awake and setUp can both try.
    if (World* world = GetGameObject()->GetWorld(); world && !tutorialController)
        tutorialController.Reset(world->FindObjectOfType<TutorialController>(true));
}

// Runs once, from Start or the first ShowMessage, whichever comes first. The label positions must
// be read before ShowMessage moves the labels, or the centred place would be kept as their home.
void NotificationManager::setUp()
{
    if (isSetUp)
        return;
    isSetUp = true;
    findTutorial();
    if (UiLabel* label = headline.Get())
        posHeadline = label->GetTransform()->LocalPosition();
    if (UiLabel* label = message.Get())
        posDescr = label->GetTransform()->LocalPosition();
    AddAlphaElements({headline ? headline->GetGameObject() : nullptr,
                      message ? message->GetGameObject() : nullptr,
                      background ? background->GetGameObject() : nullptr});
    OnFadeOut.Clear();
    OnFadeOut.Add([this] { messageVisible = false; });
    if (tutorialController)
        OnFinishFadeOut.Add([this] { CheckRunningTutorial(); });
}

void NotificationManager::Start()
{
    setUp();
    // Comes before the check below, because a notice sets messageVisible and so keeps the box on.
    showPlayerNotices();
    // Off until its first message.
    if (!messageVisible)
        GetGameObject()->SetActive(false);
}

void NotificationManager::showPlayerNotices()
{
    std::vector<std::string> notices = PlayerNotices::TakePending();
    if (notices.empty())
        return;
    std::string rest;
    // The first notice becomes the headline and the others share the message, one per line: A, B
    // and C give headline A over the lines B and C.
    for (size_t i = 1; i < notices.size(); ++i)
        rest += (rest.empty() ? "" : "\n") + notices[i];
    ShowMessage(notices.front(), rest);
}

void NotificationManager::ShowMessage(const std::string& headlineText, const std::string& msg)
{
    setUp();
    messageVisible = true;
    if (UiLabel* label = headline.Get())
    {
        label->SetText(headlineText);
        label->GetTransform()->SetLocalPosition(msg.empty() ? Vec3(0.0f) : posHeadline);
    }
    if (UiLabel* label = message.Get())
    {
        label->SetText(msg);
        label->GetTransform()->SetLocalPosition(headlineText.empty() ? Vec3(0.0f) : posDescr);
    }
    // The order matters: FadeIn stops all routines and clears the wait, so a time-out started
    // before it would be lost. It also switches the box on, which the wait needs to start at once.
    FadeIn();
    StartTimeOut();
    if (TutorialController* tutorial = tutorialController.Get())
        tutorial->Hide();
}

void NotificationManager::CheckRunningTutorial()
{
    if (TutorialController* tutorial = tutorialController.Get(); tutorial && tutorial->HasTutorialRunning())
        tutorial->Show();
}

void NotificationManager::Show()
{
    if (messageVisible)
        NotificationTweener::Show();
}

void NotificationManager::RemapReferences(const ObjectMap& map)
{
    NotificationTweener::RemapReferences(map);
    map.Remap(headline);
    map.Remap(message);
    map.Remap(background);
    map.Remap(tutorialController);
}

} // namespace qg
