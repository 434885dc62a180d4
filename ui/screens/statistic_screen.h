#pragma once

#include "core/records/statistic.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <string>
#include <vector>

namespace qg
{

class ButtonHandler;
class PlayerStats;
class StatisticResult;
class StatisticResultThumb;
class UiLabel;
class UiSprite;
class XpathHelper;

// The after-level statistic screen: the headline, the level's victories, a
// notice of a newly unlocked level or the streak, and the result rows that
// appear one after the other. It leads on to the next level, the same one
// after a defeat, the level menu or the forge.
class StatisticScreen : public Component
{
public:
    QG_COMPONENT(StatisticScreen)

    Ref<ButtonHandler> shopButton;
    Ref<ButtonHandler> continueButton;
    Ref<ButtonHandler> skipButton;
    Ref<UiLabel> headline;
    std::vector<Ref<StatisticResult>> results;
    Ref<StatisticResultThumb> victoryThumb;
    Ref<UiLabel> victoryNum;
    Ref<UiLabel> roundsLabel;
    std::vector<Ref<StatisticResultThumb>> victoryThumbs;
    std::vector<Ref<UiSprite>> progressMarker;
    Ref<UiSprite> progressHolder;
    Statistic stats;
    int currentShowingResult = 0;

    void Start() override;

    void ClickedShop();
    void ClickedContinue();
    void ClickedSkip();
    void UpdateElements();
    void ShowElements(bool animated);
    void ShowNext();
    void ShowLevelUnlockedNotification();
    Routine Wait();

    // Three marks for a level won three times at most (not the random level);
    // else one slot with the number of victories.
    static bool UsesThreeMarks(int levelId, int wins, bool lost);
    // The notice after a level, empty when there is none.
    static std::string LevelUnlockedNotification(const Statistic& level, const PlayerStats& player,
                                                 XpathHelper& xpath);

    void RemapReferences(const ObjectMap& map) override;

private:
    void setClickActions();
    std::vector<HandlerId> skipHandlers;
};

} // namespace qg
