#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "world/loot/inventory.h"

#include <string>

namespace qg
{

class AudioHandler;
class CollectingObject;
class ParticleSystem;
class SpritePicker;

// A pick-up the hero collects by walking into it; it carries items to the
// hero's inventory.
class Collectable : public Component, public IInventoryOwner
{
public:
    Collectable() = default;
    Collectable(const Collectable& other);
    QG_COMPONENT(Collectable)

    enum class NotificationType
    {
        None = 0,
        Popup = 1,
        Notification = 2
    };

    Event<Collectable&> OnPickUp;
    bool removeOnPickup = true;
    bool storeInInventory = false;
    Ref<SpritePicker> picker;
    NotificationType notificationType = NotificationType::None;
    std::string xmlPopupName;
    std::string xmlPopupText;
    // Pooled effect template path shown when collected; empty for none.
    std::string pickupFX;
    AudioHandler* audioHandler = nullptr;

    Vec3 WorldPosition() const override;
    Inventory& GetInventory() override;

    virtual void Init() {}
    virtual bool ShouldBePickedUp(CollectingObject&) { return true; }
    virtual void Pickup(CollectingObject& collector);
    virtual bool Discover() { return false; }
    virtual void ShowDiscoverNotification();
    virtual void ShowTutorial() {}
    virtual void activateEffect(CollectingObject& collector);
    void showNotification(CollectingObject& collector);
    void Store();

    void Start() override;
    void RemapReferences(const ObjectMap& map) override;

protected:
    // Switches off the child renderers and the own collider.
    void hide();
    // The first particle system among the children.
    ParticleSystem* findParticles() const;

private:
    // The text named xmlPopupName in the game data's notifications or pop-ups.
    void lookUpText();

    Inventory inventory;
    bool owned = false;
};

// A key the hero keeps.
class CollectableKey : public Collectable
{
public:
    QG_COMPONENT(CollectableKey)
    ParticleSystem* effectsParticleSystem = nullptr;
    void Init() override;
    void Pickup(CollectingObject& collector) override;
};

// A health globe: heals a share of maximum life.
class CollectableLife : public Collectable
{
public:
    QG_COMPONENT(CollectableLife)
    float lifeRefresh = 1.0f;
    void activateEffect(CollectingObject& collector) override;
};

// A mana globe: fills a share of the mana gauge.
class CollectableMana : public Collectable
{
public:
    QG_COMPONENT(CollectableMana)
    float manaRefresh = 0.15f;
    void activateEffect(CollectingObject& collector) override;
};

// A story quest item.
class CollectableQuestItem : public Collectable
{
public:
    QG_COMPONENT(CollectableQuestItem)
    enum class QuestType
    {
        STONELETTER = 1,
        FOUNTAIN = 2,
        RUNE = 3
    };
    QuestType questType = QuestType::STONELETTER;
    void Start() override;
    void Pickup(CollectingObject& collector) override;

private:
    // The rune fragment: the act IV salvation cutscene wins the level when
    // it ends (at once without one).
    void playSalvation();
};

// A secret key: one more for the player; its object stays hidden.
class CollectableSecretKey : public Collectable
{
public:
    QG_COMPONENT(CollectableSecretKey)
    ParticleSystem* effectsParticleSystem = nullptr;
    void Init() override;
    void Pickup(CollectingObject& collector) override;
};

// A weapon the hero carries and throws.
class CollectableWeapon : public Collectable
{
public:
    QG_COMPONENT(CollectableWeapon)
    void Pickup(CollectingObject& collector) override;
    // Shows the weapon again for its throw.
    void ThrowToTarget();
};

} // namespace qg
