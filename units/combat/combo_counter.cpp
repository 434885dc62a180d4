/*
 * The hit count picks the combo state, and the state is the index for the damage factor, the blood
 * chance and the time window. IncreaseCombo raises the count and refreshes the hit time that
 * Update checks; interruptCombo books the points and clears the count. Both call
 * SetCurrentComboState after changing the count, so state and window are up to date before the
 * display is told.
 */
#include "units/combat/combo_counter.h"

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "core/records/statistic.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "units/parts/mono_holder.h"
#include "units/services/progression_services.h"
#include "units/services/ui_services.h"
#include "world/services/level_driver.h"

#include <cctype>
#include <cmath>

namespace qg
{

namespace
{
const char* stateName(ComboCounter::ComboState state)
{
    switch (state)
    {
    case ComboCounter::ComboState::AGGRESSIVE:
        return "aggressive";
    case ComboCounter::ComboState::RAGE:
        return "rage";
    case ComboCounter::ComboState::BERSERK:
        return "berserk";
    case ComboCounter::ComboState::WRATHRUSH:
        return "wrathrush";
    default:
        return "none";
    }
}
} // namespace

void ComboCounter::Start()
{
    monoholder = MonoHolder::Of(*GetGameObject());
}

void ComboCounter::Update()
{
    // Fires once per combo: interruptCombo clears isInCombo, and only the next IncreaseCombo sets
    // it again.
    if (isInCombo && lastHitTime < Time::GameTime() - maxComboInterruptTime)
        interruptCombo(true);
}

Statistic* ComboCounter::levelStatistic() const
{
    if (statistic)
        return statistic;
    auto running = ScopeOf(*this).Find<LevelDriver>();
    return running ? running->LevelStatistic() : nullptr;
}

AchievementCounters* ComboCounter::achievementCounters() const
{
    if (achievements)
        return achievements;
    return ScopeOf(*this).Find<AchievementCounters>().Get();
}

XpathHelper* ComboCounter::texts() const
{
    if (gameData)
        return gameData;
    return ScopeOf(*this).Find<XpathHelper>().Get();
}

void ComboCounter::IncreaseCombo(int amount)
{
    if (AchievementCounters* counters = achievementCounters())
        counters->AddValue("comboCount", amount);
    curCombo += amount;
    lastHitTime = Time::GameTime();
    isInCombo = true;
    if (Statistic* stat = levelStatistic())
        if (curCombo > stat->highestCombo)
            stat->highestCombo = curCombo;
    // Has to come before the display call, which passes on the state's text and the window chosen
    // here.
    SetCurrentComboState();
    if (auto gui = ScopeOf(*this).Find<LevelDisplay>())
        gui->ShowComboCounter(curCombo, currentComboState != ComboState::NONE ? 1 : 0, GetRageText(),
                              maxComboInterruptTime);
}

void ComboCounter::interruptCombo(bool timeout)
{
    // A hit on the hero ends a combo of 4 but not one of 5, where RAGE begins; from there only the
    // timeout ends it.
    if (!timeout && currentComboState != ComboState::NONE)
        return;
    if (AchievementCounters* counters = achievementCounters())
        counters->Combo_Interrupted();
    // Read before the count is zeroed. A combo of 10 gives 10^1.5 = 31.6, cut to 31 points.
    if (Statistic* stat = levelStatistic())
        stat->comboPoints += int(std::pow(double(curCombo), 1.5));
    isInCombo = false;
    curCombo = 0;
    SetCurrentComboState();
    if (auto gui = ScopeOf(*this).Find<LevelDisplay>())
        gui->HideComboCounter();
}

void ComboCounter::SetCurrentComboState()
{
    // RAGE is what is left when no test matches: 5 to 9 hits, with BERSERK at 10 to 14 and
    // WRATHRUSH from 15. A larger amount can skip states, so 4 plus 11 goes straight to WRATHRUSH.
    ComboState next = ComboState::RAGE;
    if (curCombo > combosWrathrush - 1)
        next = ComboState::WRATHRUSH;
    else if (curCombo > combosBerserk - 1)
        next = ComboState::BERSERK;
    else if (curCombo < combosRage)
        next = ComboState::NONE;
    // Staying in a state does nothing, so the sound below plays once per entry and a new counter
    // keeps its initial window until the fifth hit.
    if (next == currentComboState)
        return;
    currentComboState = next;
    float window = stateWindow[size_t(next)];
    if (window >= 0.0f)
        maxComboInterruptTime = window;
    if (next == ComboState::WRATHRUSH)
        StartRoutine(PlayWrathrushFX());
}

Routine ComboCounter::PlayWrathrushFX()
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayClip(SoundEffectClip::PLAYER_RAGE, 1.0f);
    co_await WaitForSeconds{0.1f};
}

float ComboCounter::GetRageMultiplier() const
{
    return damageFactor[size_t(currentComboState)];
}

float ComboCounter::GetRageBloodChance() const
{
    return bloodChance[size_t(currentComboState)];
}

std::string ComboCounter::stateText(const std::string& suffix)
{
    XpathHelper* xpath = texts();
    if (!xpath)
        return {};
    xpath->Reset();
    xpath->GoToNext({"ingameGui", "ragemodes"});
    // The state name begins the key: RAGE with the suffix "Notification" looks up
    // "rageNotification".
    return xpath->GetLang(stateName(currentComboState) + suffix);
}

std::string ComboCounter::GetRageText()
{
    if (currentComboState == ComboState::NONE)
        return {};
    return stateText("");
}

void ComboCounter::ShowComboStateNotification()
{
    LogMessage("Combo state: " + stateText("Notification"));
}

} // namespace qg
