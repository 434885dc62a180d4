#pragma once

#include "core/sound/sound_effect_clip.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <optional>
#include <string>
#include <vector>

namespace qg
{

class GameObject;
class StoryCamController;
class UiLabel;

// Tells a story sequence slide by slide: the picture and its clip on the
// display, the slide's texts on the label, and the way on at the end.
class StoryManager : public Component
{
public:
    QG_COMPONENT(StoryManager)

    struct StoryScene
    {
        StoryScene(std::string name, int texts, std::string image = {})
            : sceneName(std::move(name)), imageName(image.empty() ? sceneName : std::move(image)),
              textNum(texts)
        {
        }
        std::string sceneName; // the slide's clip and the prefix of its text keys
        std::string imageName; // the illustration below "Story/"
        int textNum;
    };
    struct Sequence
    {
        SoundEffectClip music;
        std::vector<StoryScene> scenes;
    };
    // The sequence told for a selected level; none for a level without one.
    static std::optional<Sequence> SequenceFor(int selectedLevel);

    Ref<StoryCamController> storyDisplay;
    Ref<UiLabel> displayText;
    Ref<GameObject> skipButton; // clicks skip

    std::vector<StoryScene> storyScenes;
    int currentSceneIndex = -1;
    int currentTextIndex = 1;
    int automaticTextIndex = 1;
    int storyScene = 0;

    void Start() override;
    void Update() override;

    void StartLegend() { begin(-1); }
    void StartIntro() { begin(0); }
    void StartActIEnd() { begin(4); }
    void StartActIIEnd() { begin(7); }
    void StartActIIIEnd() { begin(10); }
    void StartGameEnd() { begin(13); }

    void UpdateScene();
    void UpdateText();
    void HideText();
    void HandleFadeOut();
    void ClickedSkip();
    void DisplayText();
    void UpdateLabelContent();
    void Display(const StoryScene& scene);
    void HandleFinish();
    void FadeOutMusic();

    // Set once the way on has been taken; the screen then does nothing more.
    bool IsFinished() const { return finished; }

    void RemapReferences(const ObjectMap& map) override;

private:
    void begin(int sequenceLevel);
    Routine DisplayTextPause();
    void setLabel(const std::string& text);

    bool finished = false;
};

} // namespace qg
