/*
 * Plays the slides of the sequence that belongs to the selected level. Start connects the
 * display's callbacks and begins the sequence; from then on the clip's events call UpdateScene,
 * UpdateText, HideText and HandleFadeOut, while clicks and gamepad buttons enter through
 * ClickedSkip. Two text counters keep the clip's timing and the player's skipping in step. Each
 * route to the end goes through HandleFinish, which picks the next screen once.
 */
#include "levels/story/story_manager.h"

#include "levels/story/story_text_controller.h"

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "core/sound/sound_manager.h"
#include "core/state/screen_flow.h"
#include "engine/core/log.h"
#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_event_listener.h"
#include "engine/ui/widgets/ui_label.h"
#include "levels/story/story_cam_controller.h"
#include "levels/story/story_text_controller.h"

namespace qg
{

namespace
{
using S = StoryManager::StoryScene;
using Target = ScreenFlow::Screens;

// Without a ScreenFlow the level reads as 0, which selects the intro.
int selectedLevel(const Component& part)
{
    const ScreenFlow* screens = ScopeOf(part).Find<ScreenFlow>().Get();
    return screens ? screens->SelectedLevel() : 0;
}

void setSelectedLevel(const Component& part, int level)
{
    if (ScreenFlow* screens = ScopeOf(part).Find<ScreenFlow>().Get())
        screens->SetSelectedLevel(level);
}

void changeScreen(const Component& part, Target target)
{
    if (ScreenFlow* screens = ScopeOf(part).Find<ScreenFlow>().Get())
        screens->ChangeScreen(target);
}
} // namespace

// Neighbouring levels share a sequence, so 4 and 5 both tell the end of act I, while a level such
// as 2 has none.
std::optional<StoryManager::Sequence> StoryManager::SequenceFor(int level)
{
    using C = SoundEffectClip;
    switch (level)
    {
    case -1:
    case 1:
        return Sequence{C::MUSIC_STORY_LEGEND,
                        {S("Story_Legend_Fragment", 1), S("Story_Legend_King", 2),
                         S("Story_Legend_KingsLastWill", 3), S("Story_Legend_KingDeath", 2),
                         S("Story_Legend_Battle", 3)}};
    case 0:
        return Sequence{C::MUSIC_STORY_INTRO, {S("Story_Intro", 4)}};
    case 4:
    case 5:
        return Sequence{C::MUSIC_STORY_ACTI, {S("Story_ActI_ShamanDeath", 4)}};
    case 7:
    case 8:
        return Sequence{C::MUSIC_STORY_ACTII, {S("Story_ActII_Satyr", 3)}};
    case 10:
    case 11:
        // A third argument borrows another slide's illustration; the clip and the text keys still
        // follow the slide's own name.
        return Sequence{C::MUSIC_STORY_ACTIII,
                        {S("Story_ActIII_Talk", 1),
                         S("Story_ActIII_KingsLastWill", 1, "Story_Legend_KingsLastWill"),
                         S("Story_ActIII_KingDeath", 1, "Story_Legend_KingDeath"), S("Story_ActIII_Tower", 2),
                         S("Story_ActIII_Fight", 4), S("Story_ActIII_TalkMission", 2, "Story_ActIII_Talk")}};
    case 13:
    case 14:
        return Sequence{C::MUSIC_STORY_OUTTRO, {S("Story_End1", 2), S("Story_End2", 2)}};
    default:
        return std::nullopt;
    }
}

void StoryManager::Start()
{
    // Connected before begin, since the first slide's clip reports through these callbacks.
    if (StoryCamController* display = storyDisplay.Get())
    {
        display->OnUpdateScene = [this] { UpdateScene(); };
        display->OnUpdateText = [this] { UpdateText(); };
        display->OnHideText = [this] { HideText(); };
        display->OnFadeOut = [this] { HandleFadeOut(); };
    }
    if (GameObject* button = skipButton.Get())
        UiEventListener::Get(*button)->onClick = [this] { ClickedSkip(); };
    setLabel("");

    // Kept for HandleFinish, which chooses the next screen by it.
    storyScene = selectedLevel(*this);
    begin(storyScene);
}

void StoryManager::begin(int sequenceLevel)
{
    std::optional<Sequence> sequence = SequenceFor(sequenceLevel);
    if (!sequence)
    {
        // A level without a sequence finishes at once, so level 2 goes straight on to the level
        // menu.
        LogWarning("Undefined Story Sequence!");
        HandleFinish();
        return;
    }
    storyScenes = std::move(sequence->scenes);
    // UpdateScene counts up before it shows a slide, so -1 leads to slide 0.
    currentSceneIndex = -1;
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayMusic(sequence->music, false, 0.0f, true);
    UpdateScene();
}

void StoryManager::Update()
{
    GamepadDevice* pad = Input::Global().ActiveGamepad();
    if (pad && pad->AnyButtonWasPressed())
        ClickedSkip();
}

void StoryManager::UpdateScene()
{
    if (finished)
        return;
    automaticTextIndex = 1;
    currentTextIndex = 1;
    ++currentSceneIndex;
    if (currentSceneIndex >= int(storyScenes.size()))
    {
        HandleFinish();
        return;
    }
    Display(storyScenes[size_t(currentSceneIndex)]);
}

void StoryManager::Display(const StoryScene& scene)
{
    if (StoryCamController* display = storyDisplay.Get())
        display->Play(scene.sceneName, scene.imageName);
}

void StoryManager::UpdateText()
{
    if (finished)
        return;
    // The clip shows a text only if the player has not already gone past it. After a skip from
    // text 1 to text 2 currentTextIndex is 3, so the clip's second event only counts up, and its
    // third shows text 3.
    if (automaticTextIndex == currentTextIndex)
        DisplayText();
    ++automaticTextIndex;
}

void StoryManager::DisplayText()
{
    // Drops a pause still running, so that two quick requests do not both advance the text index.
    StopAllRoutines();
    StartRoutine(DisplayTextPause());
}

Routine StoryManager::DisplayTextPause()
{
    // A fading label fades the old text out during the pause.
    setLabel("");
    co_await WaitForSeconds{0.1f};
    UpdateLabelContent();
}

void StoryManager::UpdateLabelContent()
{
    if (currentSceneIndex < 0 || currentSceneIndex >= int(storyScenes.size()))
        return;
    // Text numbers start at 1, so the first key of the intro is "Story_Intro_1".
    std::string key =
        storyScenes[size_t(currentSceneIndex)].sceneName + "_" + std::to_string(currentTextIndex);
    std::string text;
    if (XpathHelper* xpath = ScopeOf(*this).Find<XpathHelper>().Get())
    {
        xpath->Reset();
        xpath->GoToNext({"story"});
        text = xpath->GetLang(key);
    }
    setLabel(text);
    // Moves on even if no text was found, so skipping can still reach the end of the slide. Until
    // this line runs, a click during the pause asks for the same text again.
    ++currentTextIndex;
}

void StoryManager::HideText()
{
    setLabel("");
}

void StoryManager::ClickedSkip()
{
    if (finished || currentSceneIndex < 0 || currentSceneIndex >= int(storyScenes.size()))
        return;
    // currentTextIndex is the next text to show. With textNum 2, clicks bring up texts 1 and 2;
    // the index is then 3 and the next click leaves the slide.
    if (currentTextIndex <= storyScenes[size_t(currentSceneIndex)].textNum)
    {
        DisplayText();
        return;
    }
    if (StoryCamController* display = storyDisplay.Get())
        display->Stop();
    UpdateScene();
    setLabel("");
}

void StoryManager::HandleFadeOut()
{
    // The music plays on across slides and fades only with the last one's picture.
    if (!finished && currentSceneIndex == int(storyScenes.size()) - 1)
        FadeOutMusic();
}

void StoryManager::FadeOutMusic()
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->StopMusic(1.0f);
}

void StoryManager::HandleFinish()
{
    // Whatever led here, the way on is taken once and nothing runs after it.
    if (finished)
        return;
    // Set before the calls below, so that an event or click arriving during them finds the story
    // finished.
    finished = true;
    StopAllRoutines();
    if (StoryCamController* display = storyDisplay.Get())
        display->Stop();
    FadeOutMusic();
    // Level -1 and level 1 tell the same legend but part here: -1 restores the level selected
    // before and opens the statistic screen, 1 falls to the default and opens the level menu.
    switch (storyScene)
    {
    case 13:
        setSelectedLevel(*this, 0);
        changeScreen(*this, Target::Credits);
        break;
    case 0:
        LogMessage("START TUTORIAL");
        // Cleared only at the end of the intro, whether it was watched or skipped through.
        if (PlayerStats* stats = ScopeOf(*this).Find<PlayerStats>().Get())
            stats->firstStart = false;
        setSelectedLevel(*this, 0);
        changeScreen(*this, Target::Game);
        break;
    case -1:
    {
        const ScreenFlow* screens = ScopeOf(*this).Find<ScreenFlow>().Get();
        setSelectedLevel(*this, screens ? screens->LastSelected() : 0);
        changeScreen(*this, Target::Statistic);
        break;
    }
    default:
        setSelectedLevel(*this, 0);
        changeScreen(*this, Target::LevelMenu);
        break;
    }
}

void StoryManager::setLabel(const std::string& text)
{
    UiLabel* label = displayText.Get();
    if (!label)
        return;
    StoryTextController* fader = label->GetComponent<StoryTextController>();
    if (!fader)
    {
        label->SetText(text);
        return;
    }
    // The fader's displayText is the text last asked for, so it tells whether the label has
    // something to fade out. Clearing twice therefore plays the fade-out clip once, and a text
    // that follows a clear fades in without fading out first.
    const bool showing = !fader->displayText.empty();
    if (text.empty())
    {
        if (showing)
            fader->FadeOutText(text);
    }
    else if (showing)
        fader->FadeOutInText(text);
    else
        fader->FadeInText(text);
}

void StoryManager::RemapReferences(const ObjectMap& map)
{
    map.Remap(storyDisplay);
    map.Remap(displayText);
    map.Remap(skipButton);
}

} // namespace qg
