#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"
#include "progression/chest/chest_pick_item.h"

#include <string>
#include <vector>

namespace qg
{

class GoldBar;
class PlayerStats;
class SetCollectionItem;
class SetCollectionManager;
class UiLabel;

// The chest-pick screen: deals six reward cards, some behind locks that
// keys open, lets the player take three (four at the first chest of the
// game, the rune fragment first), and when the last taken card has left
// saves and goes on to the statistic screen, or after the first rune
// fragment ever to the legend.
class ChestPick : public Component
{
public:
    QG_COMPONENT(ChestPick)

    using PickType = ChestPickItem::PickType;
    using Gold = ChestPickGold;
    using Trash = ChestPickTrash;

    // The kinds by position, the locked positions and the picks.
    struct Deck
    {
        std::vector<PickType> pickTypes;
        std::vector<int> lockedIndexes;
        int picksLeft = 3;
    };

    Ref<UiLabel> headline;
    Ref<GoldBar> goldBar;
    std::vector<Ref<ChestPickItem>> items;

    bool tutorialMode = false;
    bool pickedFirstRune = false;
    int picksLeft = 3;
    Ref<ChestPickItem> lastPicked;
    std::vector<PickType> pickTypes;
    std::vector<int> lockedIndexes;
    std::vector<SetCollectionItem*> setItems;
    Gold preciousItem;
    std::vector<Gold> goldItems;
    std::vector<Trash> trashItems;

    static constexpr int CARDS = 6;
    static constexpr float LEAVE_DELAY = 0.5f;

    void Start() override;

    // The first chest of the game: the six kinds shuffled, skill points locked.
    static Deck DealTutorialDeck();
    // Every other chest, from the hero's item chance, the fragments owned,
    // the size of the set-piece pool and the keys held.
    static Deck DealNormalDeck(float itemChance, int runeFragments, int setPoolSize, int keys);
    // The missing pieces that may be dealt, shuffled.
    static std::vector<SetCollectionItem*> BuildSetPool(const SetCollectionManager& sets,
                                                        const PlayerStats& stats);

    void HandleItemPicked(ChestPickItem& card);
    void HandleSecretLocked(ChestPickItem&) {}
    void HandleSecretOpened(ChestPickItem& card);
    void HandleItemRemoved(ChestPickItem& card);

    void UpdateItems();
    void EnableAll(PickType exceptPickType);
    void DisableAll(PickType exceptPickType);
    void UpdateHeadline();
    bool IsLocked(int index) const;
    Routine LeaveChestpick();

    // A notice in the screen's notification box: the text as headline, an
    // empty message.
    void ShowNotification(const std::string& text);

    void RemapReferences(const ObjectMap& map) override;

private:
    void buildRecords();
    void applyDeck();
    const Trash& anyTrash() const;
};

} // namespace qg
