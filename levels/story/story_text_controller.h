#pragma once

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <string>

namespace qg
{

class ClipPlayer;
class UiLabel;

// Fades a story label's text out and in: the text clips "Text_FadeIn",
// "Text_FadeOutIn" and "Text_FadeOut" animate fadeVal and raise ChangeText
// at the moment the new text is to stand on the label.
class StoryTextController : public Component
{
public:
    QG_COMPONENT(StoryTextController)

    float fadeVal = 1.0f;
    Ref<ClipPlayer> textAnimation; // the label's own clips when not set
    UiLabel* uiLabel = nullptr;
    Color uiColor;
    float lastFadeVal = 1.0f;
    std::string displayText;
    bool changeText = false;
    int frameCount = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    void FadeInText(const std::string& text);
    void FadeOutInText(const std::string& text);
    void FadeOutText(const std::string& text);
    void ChangeText();

private:
    void play(const std::string& text, const char* clip);
};

} // namespace qg
