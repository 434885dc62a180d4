#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"
#include "units/services/ui_services.h"

#include <vector>

namespace qg
{

class ButtonHandler;
class ButtonTweener;
class Collectable;
class CollectableBuff;
class ControlManager;
class TutorialController;
class UiSprite;

// The emblem slot of the level display. A collected emblem waits here; the
// first tap starts it on the hero and a radial counts its life down; a
// second tap, with the emblem's ultimate learned, fires the ultimate and
// empties the slot. The slot holds one emblem: a new one discards the stored.
class EmblemManager : public Component, public EmblemSlot
{
public:
    QG_COMPONENT(EmblemManager)

    using EmblemManagerEvent = Event<>;

    static constexpr float stackItemWidth = 39.0f;

    EmblemManagerEvent OnActivate;
    Ref<ButtonHandler> slotButton;
    Ref<UiSprite> slotSprite;
    Ref<UiSprite> slotButtonBG;
    Ref<UiSprite> cooldownSprite;
    // The stack display of further stored emblems; with one slot it stays hidden.
    Ref<UiSprite> stackHolder;
    std::vector<Ref<UiSprite>> stackItemSprites;
    Ref<GameObject> stackDeco;
    int maxCollectables = 1;

    // Takes the third action button and the slot button for the taps.
    void AwakeUnit(ControlManager* control);
    bool AddToSlot(Collectable& collectable) override;
    void Show();
    void Hide();

    // The emblems stored, the current one first.
    size_t StoredCount() const { return storedCollectables.size(); }
    CollectableBuff* CurrentEmblem() const;
    bool CountingDown() const { return updateCooldown; }

    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const ObjectMap& map) override;

    // The tap rules: activate the stored emblem, or fire its ultimate.
    void ClickedSlot();
    void TappedSlot(bool pressed);
    // A toggle button's handlers, which the slot does not wire: the next
    // stored emblem comes first.
    void ClickedToggle();
    void togglePressedHandler(bool pressed);

private:
    void RemoveFromSlot();
    void UpdateElement();
    void updateStack();
    // Asks the tutorial panel for the next emblem lesson of the current emblem.
    void UpdateTutorial();
    TutorialController* tutorialPanel() const;
    void leaveTutorial();

    Ref<ButtonTweener> tweener;
    Transform* stackTrans = nullptr;
    Vec3 stackInitScale{1.0f};
    std::vector<Ref<Collectable>> storedCollectables;
    Ref<CollectableBuff> curEmblem;
    bool updateCooldown = false;
    bool tutorialStarted = false;
    Ref<TutorialController> joinedTutorial;
    HandlerId tutorialComplete = 0;
};

} // namespace qg
