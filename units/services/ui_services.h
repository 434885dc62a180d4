#pragma once

#include <string>

namespace qg
{
class BuffableObject;
class Collectable;
class Transform;
} // namespace qg

namespace qg
{

// What the unit parts, the hero and the camera call of the level display.
// The display provides it; the level context hands it out.

// The hero's health bar.
class HeroHealthBar
{
public:
    // Shows the tracked unit's life over its maximum life.
    virtual void actHealthBar() = 0;
    virtual void glowHitOutline() = 0;
    virtual void changePortrait(const std::string& name) = 0;
    // The buffs running on a unit changed; the bar rebuilds its icons when it
    // shows that unit.
    virtual void buffChanged(BuffableObject& buffable) = 0;

protected:
    ~HeroHealthBar() = default;
};

// The emblem slot, which keeps a collected emblem for later use.
class EmblemSlot
{
public:
    // Stores the emblem; one stored before is discarded.
    virtual bool AddToSlot(Collectable& collectable) = 0;

protected:
    ~EmblemSlot() = default;
};

class LevelDisplay
{
public:
    virtual HeroHealthBar& PlayerHealthBar() = 0;
    // Null in a display without one.
    virtual EmblemSlot* SpellDisplay() = 0;
    virtual void ShowInterface() = 0;
    // Hits, whether a combo state is reached, its text and the combo window
    // in seconds.
    virtual void ShowComboCounter(int curCombo, int rageMode, const std::string& rageModeText,
                                  float comboInterruptTime) = 0;
    virtual void HideComboCounter() = 0;
    // The gold popup rising over the target with the text.
    virtual void ShowGoldPopup(const Transform& target, const std::string& text) = 0;
    // A headline and message in the notification box.
    virtual void ShowNotification(const std::string& headline, const std::string& message) = 0;

protected:
    ~LevelDisplay() = default;
};

} // namespace qg
