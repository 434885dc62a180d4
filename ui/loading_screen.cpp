/*
 * Fills the screen that covers a level while it is built and drives its progress bar. Setup()
 * chooses the picture, names and either win marks or a caption; Awake() calls it when everything
 * is at hand, otherwise Start() does. The bar works apart from that: AwakeUnit() stores its full
 * length and empties it, and showProcess() then scales from that length.
 */
#include "ui/loading_screen.h"

#include "core/context/scope.h"
#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "core/state/screen_flow.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"

#include <algorithm>

namespace qg
{

namespace
{
const char* actWord(int level)
{
    // Only upper bounds are tested, so level 0 is desert too. Level 6 gives "forest" and thus the
    // picture "loading_forest"; everything above 10 is ice.
    if (level <= 4)
        return "desert";
    if (level <= 7)
        return "forest";
    if (level <= 10)
        return "stronghold";
    return "ice";
}

void setText(const Ref<UiLabel>& label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

void setShown(UiWidget* widget, bool shown)
{
    if (widget)
        widget->GetGameObject()->SetActive(shown);
}
} // namespace

// Set up as the scene loads, so that the level's picture is painted with
// it and not in the screen's first frame.
void LoadingScreen::Awake()
{
    const Context& scope = ScopeOf(*this);
    const ScreenFlow* screens = scope.Find<ScreenFlow>().Get();
    XpathHelper* xpath = scope.Find<XpathHelper>().Get();
    PlayerStats* stats = scope.Find<PlayerStats>().Get();
    // If one of these is absent, setUp stays false and Start() tries again, then without asking
    // for a background.
    if (screens && xpath && stats && background)
    {
        Setup(screens->SelectedLevel(), *xpath, *stats);
        setUp = true;
    }
}

void LoadingScreen::Start()
{
    if (setUp)
        return;
    const Context& scope = ScopeOf(*this);
    const ScreenFlow* screens = scope.Get<ScreenFlow>();
    XpathHelper* xpath = scope.Get<XpathHelper>();
    PlayerStats* stats = scope.Get<PlayerStats>();
    if (screens && xpath && stats)
        Setup(screens->SelectedLevel(), *xpath, *stats);
}

void LoadingScreen::AwakeUnit()
{
    UiSprite* bar = loadingBar.Get();
    if (!bar)
        return;
    Vec3 scale = bar->GetTransform()->LocalScale();
    // A second call (a restart) finds the bar emptied by the first.
    if (!lengthKnown)
    {
        // Taking the length again on a restart would store 0, and the bar could never grow.
        originalLength = scale.x;
        lengthKnown = true;
    }
    scale.x = 0.0f;
    bar->GetTransform()->SetLocalScale(scale);
}

void LoadingScreen::showProcess(float process, int)
{
    UiSprite* bar = loadingBar.Get();
    if (!bar)
        return;
    Vec3 scale = bar->GetTransform()->LocalScale();
    // Computed from the stored length, not the current scale, so calls do not build on each other.
    // With a length of 200, progress 0.25 gives 50 and 1.3 is held at 200.
    scale.x = std::clamp(process, 0.0f, 1.0f) * originalLength;
    bar->GetTransform()->SetLocalScale(scale);
}

void LoadingScreen::Setup(int level, XpathHelper& xpath, const PlayerStats& stats)
{
    if (UiSprite* picture = background.Get())
    {
        if (level == Props::LEVEL_RANDOM)
        {
            if (levelBonusAtlas)
                picture->atlas = levelBonusAtlas;
            picture->spriteName = "LevelpreviewBonus";
        }
        else
            picture->spriteName = std::string("loading_") + actWord(level);
        // A picture of its own is painted now, before the screen shows.
        picture->ShownTexture();
    }
    setText(labelActName, Props::LEVEL_GetActName(level, xpath));
    setText(labelLevelName, Props::LEVEL_GetLevelName(level, xpath, stats));

    // The range test comes first, so a level outside the table never indexes it. Marks are used
    // only where the table asks for two wins or more.
    bool hasWinMarks =
        level >= 0 && level < int(Props::LEVELWINS.size()) && Props::LEVELWINS[size_t(level)] >= 2;
    if (hasWinMarks)
    {
        setShown(labelLevelNum.Get(), false);
        int wins = stats.winsPerLevel[size_t(level)];
        for (size_t j = 0; j < progress.size(); ++j)
        {
            UiSprite* mark = progress[j].Get();
            if (!mark)
                continue;
            // With one win, mark 0 gets the progress sprite, mark 1 keeps its own picture as the
            // win now played for, and marks from 2 on are hidden.
            if (int(j) < wins)
                mark->spriteName = "loadingscreenProgress";
            else if (int(j) > wins)
                setShown(mark, false);
        }
        return;
    }
    setShown(labelLevelNum.Get(), true);
    for (Ref<UiSprite>& mark : progress)
        setShown(mark.Get(), false);
    if (UiSprite* holder = progressHolder.Get())
        holder->spriteName = "loadingscreenWinBottomQuest";
    // The captions below are full paths, so the cursor must stand at the start.
    xpath.Reset();
    const char* caption = nullptr;
    if (level == 4 || level == 7 || level == 10 || level == 13)
        caption = "menu/loadingscreen/Bosslevel";
    else if (level == Props::LEVEL_TUTORIAL)
        caption = "menu/loadingscreen/Tutorial";
    else if (level == Props::LEVEL_RANDOM)
        caption = "menu/loadingscreen/Random";
    // A level without a special caption leaves the label's text as it was.
    if (caption)
        setText(labelLevelNum, xpath.GetLang(caption));
}

void LoadingScreen::RemapReferences(const ObjectMap& map)
{
    map.Remap(loadingBar);
    map.Remap(processLabel);
    map.Remap(background);
    map.Remap(labelActName);
    map.Remap(labelLevelName);
    map.Remap(labelLevelNum);
    map.Remap(progressHolder);
    for (Ref<UiSprite>& mark : progress)
        map.Remap(mark);
}

} // namespace qg
