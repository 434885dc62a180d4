#pragma once

#include "enemies/bosses/arena_parts.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "levels/quests/quest_item.h"

namespace qg
{

class AnimatedObject;
class Collider;
class MonoHolder;

// A switch that quests and boss fights count.
class Button : public QuestItem
{
public:
    QG_COMPONENT(Button)

    bool ButtonPressed() const { return buttonPressed; }
    bool QuestCompleted() const { return questCompleted; }
    void SetQuestCompleted(bool value) { questCompleted = value; }

    // Clears both flags.
    virtual void Reset();

    void Awake() override;
    void Start() override { startButton(); }

protected:
    // The first-frame hook.
    virtual void startButton();
    AnimatedObject* animated() const;
    Collider* collider() const;
    // Presses the switch when the collider is the hero's and it is armed.
    bool pressByHero(const Collider& other);

    bool buttonPressed = false;
    bool questCompleted = false;
    MonoHolder* monoHolder = nullptr;
};

// Pressed by three hits; a reset rewinds it and arms it again.
class HitButton : public Button, public ArenaButton
{
public:
    QG_COMPONENT(HitButton)
    static constexpr int maxHits = 3;

    bool ButtonPressed() const override { return buttonPressed; }
    bool IsResetting() const override { return isResetting; }
    int HitState() const { return hitState; }
    void Reset() override;

    void OnDestroy() override;

protected:
    void startButton() override;

private:
    void onHit();
    Routine rewind();

    int hitState = 0;
    bool isResetting = false;
    HandlerId hitHandler = 0;
};

// Pulled by the hero walking into it.
class HitLever : public Button
{
public:
    QG_COMPONENT(HitLever)
    void OnTriggerEnter(Collider& other) override;
};

// Pressed down by the hero stepping on it.
class PushButton : public Button
{
public:
    QG_COMPONENT(PushButton)
    void OnTriggerEnter(Collider& other) override;

protected:
    void startButton() override;
};

} // namespace qg
