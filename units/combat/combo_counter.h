#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

#include <array>
#include <string>

namespace qg
{

class AchievementCounters;
class MonoHolder;
class Statistic;
class XpathHelper;

// The hero's hit combo: melee hits in a row. The count sets a combo state
// that multiplies melee damage, sets the blood chance and lengthens the
// window in which the next hit must land. Counts game time, so a paused game
// keeps a running combo.
class ComboCounter : public Component
{
public:
    QG_COMPONENT(ComboCounter)

    enum class ComboState
    {
        NONE = 0,
        AGGRESSIVE = 1,
        RAGE = 2,
        BERSERK = 3,
        WRATHRUSH = 4
    };

    static constexpr int combosRage = 5;
    static constexpr int combosBerserk = 10;
    static constexpr int combosWrathrush = 15;

    void IncreaseCombo() { IncreaseCombo(1); }
    void IncreaseCombo(int amount);
    // timeout false: the hero was hit, which keeps a combo from RAGE on.
    void interruptCombo(bool timeout);

    float GetRageMultiplier() const;
    float GetRageBloodChance() const;
    // The state's text of the game data; empty for NONE.
    std::string GetRageText();
    // Looks the state's notification text up and logs it.
    void ShowComboStateNotification();

    bool WrathrushActive() const { return currentComboState == ComboState::WRATHRUSH; }
    bool ShouldTriggerWrathrush() const { return triggerRageAni; }
    void TriggerWrathrush() { triggerRageAni = false; }

    ComboState CurrentComboState() const { return currentComboState; }
    int CurCombo() const { return curCombo; }
    bool IsInCombo() const { return isInCombo; }

    void Start() override;
    void Update() override;

    float maxComboInterruptTime = 3.0f;
    MonoHolder* monoholder = nullptr;

    // Where it reports; null: the running level's statistic, the root's
    // achievements and game data.
    Statistic* statistic = nullptr;
    AchievementCounters* achievements = nullptr;
    XpathHelper* gameData = nullptr;

private:
    static constexpr std::array<float, 5> damageFactor{1.0f, 1.05f, 1.1f, 1.15f, 1.2f};
    static constexpr std::array<float, 5> bloodChance{0.0f, 0.1f, 0.2f, 0.4f, 1.0f};
    // The window set on entering a state; negative leaves it unchanged.
    static constexpr std::array<float, 5> stateWindow{4.0f, -1.0f, 5.0f, 6.0f, 7.0f};

    void SetCurrentComboState();
    Routine PlayWrathrushFX();
    std::string stateText(const std::string& suffix);
    Statistic* levelStatistic() const;
    AchievementCounters* achievementCounters() const;
    XpathHelper* texts() const;

    int curCombo = 0;
    double lastHitTime = 0.0;
    bool isInCombo = false;
    bool triggerRageAni = false;
    ComboState currentComboState = ComboState::NONE;
};

} // namespace qg
