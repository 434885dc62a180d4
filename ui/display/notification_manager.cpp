#include "ui/display/notification_manager.h"

#include "engine/scene/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"

namespace qg
{

void NotificationManager::Awake()
{
    NotificationTweener::Awake();
    instance.Reset(this);
}

void NotificationManager::setUp()
{
    if (isSetUp)
        return;
    isSetUp = true;
    if (UiLabel* label = headline.Get())
        posHeadline = label->GetTransform()->LocalPosition();
    if (UiLabel* label = message.Get())
        posDescr = label->GetTransform()->LocalPosition();
    AddAlphaElements({headline ? headline->GetGameObject() : nullptr,
                      message ? message->GetGameObject() : nullptr,
                      background ? background->GetGameObject() : nullptr});
    OnFadeOut.Clear();
    OnFadeOut.Add([this] { messageVisible = false; });
}

void NotificationManager::Start()
{
    setUp();
    // Off until its first message.
    if (!messageVisible)
        GetGameObject()->SetActive(false);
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
    FadeIn();
    StartTimeOut();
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
}

} // namespace qg
