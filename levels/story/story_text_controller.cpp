/*
 * Changes a label's text behind a fade. A request stores the new text and plays a clip; the clip's
 * ChangeText event raises a flag, and Update then writes the text and copies fadeVal into the
 * label's alpha.
 */
#include "levels/story/story_text_controller.h"

#include "engine/anim/clip_player.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_label.h"

#include <algorithm>

namespace qg
{

void StoryTextController::Awake()
{
    RegisterHandler("FadeInText", [this](std::string_view text) { FadeInText(std::string(text)); });
    RegisterHandler("FadeOutInText", [this](std::string_view text) { FadeOutInText(std::string(text)); });
    RegisterHandler("FadeOutText", [this](std::string_view text) { FadeOutText(std::string(text)); });
    RegisterHandler("ChangeText", [this](std::string_view) { ChangeText(); });
}

void StoryTextController::Start()
{
    uiLabel = GetComponent<UiLabel>();
    // The label's own colour is kept, so that fading changes only its alpha.
    if (uiLabel)
        uiColor = uiLabel->color;
    if (!textAnimation.Get())
        textAnimation = GetComponent<ClipPlayer>();
    fadeVal = 0.0f;
    // Empty means nothing is showing, which StoryManager::setLabel relies on to choose a clip.
    displayText.clear();
}

void StoryTextController::play(const std::string& text, const char* clip)
{
    // Stored ahead of the change: during a fade-out-in the label keeps the old text until
    // ChangeText comes.
    displayText = text;
    if (ClipPlayer* clips = textAnimation.Get())
    {
        clips->Stop();
        clips->Play(clip);
    }
    else
        ChangeText(); // without clips the text changes at once
}

void StoryTextController::FadeInText(const std::string& text)
{
    play(text, "Text_FadeIn");
}

void StoryTextController::FadeOutInText(const std::string& text)
{
    play(text, "Text_FadeOutIn");
}

void StoryTextController::FadeOutText(const std::string& text)
{
    play(text, "Text_FadeOut");
}

void StoryTextController::ChangeText()
{
    LogMessage("Change da text");
    changeText = true;
}

void StoryTextController::Update()
{
    fadeVal = std::clamp(fadeVal, 0.0f, 1.0f);
    // The flag stays raised while there is no label, so the change is not lost.
    if (changeText && uiLabel)
    {
        uiLabel->SetText(displayText);
        changeText = false;
    }
    ++frameCount;
    // The first two updates leave the label's colour alone; later it is written only when fadeVal
    // has moved.
    if (frameCount >= 3 && fadeVal != lastFadeVal)
    {
        if (uiLabel)
        {
            Color faded = uiColor;
            faded.a = fadeVal;
            uiLabel->color = faded;
        }
        lastFadeVal = fadeVal;
    }
}

} // namespace qg
