#pragma once

#include "core/sound/sound_effect_clip.h"
#include "enemies/bosses/arena_parts.h"
#include "engine/core/handle.h"
#include "levels/quests/quest_item.h"

namespace qg
{

class Collider;
class MonoHolder;
class GameObject;

// A door between sections. It opens by its quest, by the hero coming near
// or by a fight director, and shuts behind the hero once he is inside its
// section.
class Gate : public QuestItem, public ArenaGate
{
public:
    QG_COMPONENT(Gate)
    static constexpr float minDistanceForNotification = 4.0f;

    void openGate(bool withSound) override;
    void closeGate(bool withSound) override;
    void SetAutoOpen(bool value) override { autoOpen = value; }
    // Opens with sound.
    void SucceedQuest() override;

    bool IsOpen() const { return gateIsOpen; }
    bool HasOpened() const { return hasOpened; }
    bool HasClosed() const { return hasClosed; }
    // Whether the collider is in the physics world now.
    bool ColliderOn() const;

    void Awake() override;
    void Start() override { startGate(); }
    void Update() override;
    void OnDestroy() override;

    float colliderRemoveDelay = 0.8f;
    bool isOpen = false;
    bool autoOpen = true;
    bool autoClose = true; // no behaviour reads it
    bool staysClosed = true;
    SoundEffectClip openSound = SoundEffectClip::NONE;
    SoundEffectClip closeSound = SoundEffectClip::NONE;

protected:
    virtual void startGate();
    virtual void updateGate();
    // A CloseGate shuts again while the hero is inside; it must not reopen
    // by proximity then.
    virtual bool mayOpenByProximity() const { return true; }
    float heroDistance() const;
    bool heroInsideSection() const;
    void playSound(bool opening);
    void switchGate(bool open, bool withSound);

    float playerDistance = 4.0f;
    Ref<GameObject> playerTransform; // the hero
    bool gateIsOpen = false;
    bool playerInside = false;
    float curGateDelay = 0.0f;
    bool hasOpened = false;
    bool hasClosed = false;
    // The hero already stood inside the section when the gate opened (a
    // niche door inside a hall): it has no "behind" to shut.
    bool openedFromInside = false;
    MonoHolder* monoHolder = nullptr;
};

// Opens whenever the hero comes near, whatever its quest.
class AutoGate : public Gate
{
public:
    QG_COMPONENT(AutoGate)

protected:
    void updateGate() override;
};

// Shuts whenever the hero stands inside its section.
class CloseGate : public Gate
{
public:
    QG_COMPONENT(CloseGate)

protected:
    void updateGate() override;
    bool mayOpenByProximity() const override { return !heroInsideSection(); }
};

} // namespace qg
