/*
 * Plays out loot in a running level: how the level's budget was spread over containers and waiting
 * monsters, and what the hero's life, purse, keys and achievements show once breakables burst and
 * pick-ups are taken. Most tests copy an asset out of the library, place it along the fixture's
 * ahead direction, let game time pass with seconds() and then read the services behind Game and
 * Main. Those counters may already hold values from the level, so several tests take a reading
 * first and compare the difference. Objects that may vanish are held through Ref, which tests
 * false once they are gone.
 */
#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "core/helpers/asset_library.h"
#include "core/records/player_stats.h"
#include "core/records/statistic.h"
#include "enemies/chest_quest.h"
#include "engine/physics/box_collider.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/ui/widgets/ui_label.h"
#include "game/level_manager.h"
#include "game/main.h"
#include "integration/units/hero_fight_fixture.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/achievements/achievement_property.h"
#include "ui/display/notification_manager.h"
#include "ui/ingame_gui.h"
#include "units/loot/collectable.h"
#include "units/loot/collecting_object.h"
#include "units/loot/destructable.h"
#include "units/loot/drop_manager.h"
#include "units/loot/dropping_object.h"
#include "units/parts/item_container.h"
#include "world/monsters/monster_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace qg
{
namespace
{

class LootInLevel : public test::HeroFight
{
protected:
    // Searches the hero's hierarchy afresh on each call, so a test can set the collector's factors
    // or read its inventory without keeping a pointer of its own.
    CollectingObject& collector()
    {
        auto* found = hero->GetGameObject()->GetComponentInChildren<CollectingObject>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Moves the object in front of the hero at that distance.
    void placeAhead(GameObject& object, float distance)
    {
        // A distance of 0 puts the object right on the hero, which is how the tests get a pick-up
        // taken without walking there.
        object.GetTransform().SetPosition(hero->GetTransform()->Position() + ahead * distance);
    }
    // A pick-up made on the spot at the hero: a trigger box, a model child
    // and the given kind.
    template <class T> T& pickUpAtHero()
    {
        GameObject* object = world->CreateObject("PickUp");
        object->GetTransform().SetPosition(hero->GetTransform()->Position());
        auto* box = object->AddComponent<BoxCollider>();
        box->SetTrigger(true);
        box->SetSize(Vec3(0.8f, 1.2f, 0.8f));
        world->CreateObject("Model", &object->GetTransform())->AddComponent<MeshRenderer>();
        // The tested component goes on last, so the collider and the mesh child are in place by
        // the time it is attached.
        return *object->AddComponent<T>();
    }
    // ASSERT macros only work in functions returning void, so a missing asset is recorded with
    // EXPECT and handed back as null for the caller to stop on. The copy alone is moved; the
    // library's original keeps its place.
    GameObject* spawn(const char* path, float distance)
    {
        GameObject* original = AssetLibrary::Current()->Get(path);
        EXPECT_NE(original, nullptr) << path;
        if (!original)
            return nullptr;
        GameObject* copy = world->Instantiate(*original);
        placeAhead(*copy, distance);
        return copy;
    }
};

// Every container the distribution filled holds one item; the level's gold
// went into its waiting monsters and breakables.
TEST_F(LootInLevel, TheLevelsLootLiesInItsContainers)
{
    // Every container holds at most one item; the totals follow the level's
    // balance record.
    const DropManager& drops = *Game::DropManager();
    const LootBudget& budget = drops.budget;
    int containers = 0, emblems = 0, globes = 0, gold = 0, bags = 0;
    // Adds one inventory to the running totals, which it captures by reference, so both sources of
    // containers below feed the same sums.
    auto count = [&](Inventory& inventory)
    {
        ++containers;
        // The secret key the build hid comes on top of the loot.
        const auto loot =
            std::count_if(inventory.Items().begin(), inventory.Items().end(),
                          [](const auto& item) { return item->Path() != DropManager::SECRET_KEY; });
        // An inventory holding a globe and the secret key has two items but a loot count of 1, and
        // passes.
        EXPECT_LE(loot, 1);
        // Gold is told by its type because its amount is needed, globes and emblems by their path.
        // Comparing find() with 0 is a prefix test, so every item whose path starts that way
        // counts as an emblem, whatever its kind.
        for (const auto& item : inventory.Items())
            if (const auto* bag = dynamic_cast<const Gold*>(item.get()))
            {
                gold += bag->Amount();
                ++bags;
            }
            else if (item->Path() == DropManager::HEALTH_GLOBE)
                ++globes;
            else if (item->Path().find("Gameitems/PowerUps/Emblem") == 0)
                ++emblems;
    };
    // Breakables and the monsters already spawned carry theirs in item
    // containers; the monsters still waiting in their templates.
    for (ItemContainer* container : world->FindObjectsOfType<ItemContainer>(true))
        count(container->GetInventory());
    // A template's inventory may be null, and one with a live enemy is passed over so that no
    // monster is counted twice.
    for (const auto& monster : Game::UnitManager()->Templates())
        if (monster->inventory && !monster->spawnedEnemy)
            count(*monster->inventory);
    // Without this a level with no containers at all would pass the limit of one item per
    // container unnoticed.
    ASSERT_GT(containers, 0);
    // The cast cuts the fraction off: a health budget of 2.6 at 0.25 per drop, say, makes 10.4 and
    // so 10 globes.
    const int expectedGlobes = int(budget.healthDrop / drops.healthPerDrop());
    std::cout << "loot of level 2 (seed 99): " << containers << " containers; emblems " << emblems << " of "
              << budget.emblemDrop << ", globes " << globes << " of " << expectedGlobes << " ("
              << budget.healthDrop << " lives), gold " << gold << " in " << bags << " bags for a budget of "
              << budget.goldDrop << "\n";
    // With no emblem types to choose from none can be placed, whatever number the budget names.
    EXPECT_EQ(emblems, budget.emblemTypes.empty() ? 0 : budget.emblemDrop);
    EXPECT_EQ(globes, expectedGlobes);
    EXPECT_GT(bags, 0);
    // Each bag is the average (at least 5) times 0.7 to 1.3, rounded.
    const float average = std::max(float(budget.goldDrop) / float(bags), DropManager::minimumGoldAverage);
    // Example: 10 bags for a budget of 100 average 10, so the total must lie between 70 and 130.
    // For a budget of 20 the average of 2 is raised to 5 and the range becomes 35 to 65, so the
    // gold may well exceed the budget.
    EXPECT_GE(gold, int(std::floor(average * 0.7f * float(bags))));
    EXPECT_LE(gold, int(std::ceil(average * 1.3f * float(bags))));
}

TEST_F(LootInLevel, TheLevelsDropTableIsRegisteredAndNormalised)
{
    const auto& templates = Game::DropManager()->dropTemplates;
    // Stops here on an empty table, since front() further down needs at least one entry.
    ASSERT_FALSE(templates.empty());
    float sum = 0.0f;
    for (const DropTemplate& t : templates)
        sum += t.normalizedChance;
    // The chances are floats, so their sum is held to 1 with a small tolerance and not exactly.
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    EXPECT_EQ(templates.front().type, DropType::Nothing);
}

TEST_F(LootInLevel, TheSecretKeyGoesIntoABreakable)
{
    // Puts in a breakable of its own, so that the key has somewhere to go whatever the level
    // contains.
    ASSERT_NE(spawn("Doodads/Deco/Desert/Vases/VaseSet1", 5.0f), nullptr);
    seconds(0.1f);
    ASSERT_FALSE(Game::UnitManager()->Destructables().empty());
    // The build may already have hidden one in a breakable of the level.
    auto keys = []
    {
        int count = 0;
        // The call under test names no target, so the keys are summed over every registered
        // breakable and not looked for in one.
        for (Destructable* d : Game::UnitManager()->Destructables())
            for (const auto& item : d->GetInventory())
                count += item->Path() == "Gameitems/Keys/KeySecret" ? 1 : 0;
        return count;
    };
    const int before = keys();
    Game::UnitManager()->SpawnSecretKeyInDestructable();
    EXPECT_EQ(keys(), before + 1);
}

TEST_F(LootInLevel, AStruckBreakableBreaksDropsItsKeyAndPaysItsGoldOnce)
{
    GameObject* set = spawn("Doodads/Deco/Desert/Vases/VaseSet1", 1.2f);
    ASSERT_NE(set, nullptr);
    seconds(0.1f);
    ASSERT_FALSE(Game::UnitManager()->Destructables().empty());
    // The newest registration is taken to be the vase just spawned; the name check backs this up.
    Destructable* vase = Game::UnitManager()->Destructables().back();
    EXPECT_EQ(vase->GetGameObject()->Name(), "Vase");
    const int vases = Main::AchievementManager().GetValue(AchievementProperty::DESTROYED_VASES);
    // Whatever the vase already carried is taken out first, so that the payout below comes from
    // the 7 gold alone.
    vase->GetInventory().CollectAll();
    vase->GetInventory().Add(DropManager::SecretKey());
    vase->GetInventory().Add(std::make_shared<Gold>(7));
    collector().goldDropMultiplier = 1.5f;
    // These readings must come before the blow, as the checks afterwards look at what was added to
    // each counter.
    const int money = Main::PlayerStats().money;
    const int objects = Main::AchievementManager().GetValue(AchievementProperty::DESTRUCTABLES_DESTROYED);
    const int collected = Game::Statistic()->collectedMoney;
    const int earned = Main::AchievementManager().GetValue(AchievementProperty::GOLD_EARNED);

    vase->monoHolder->attackable->applyDamage(1000.0f);
    seconds(1.0f);

    EXPECT_EQ(vase->state, Destructable::DestructedState::destructed);
    EXPECT_FALSE(vase->normal->ActiveSelf());
    EXPECT_TRUE(vase->destructed->ActiveSelf());
    // 7 x 1.5 = 10.5 rounds to the even 10.
    EXPECT_EQ(Main::PlayerStats().money - money, 10);
    EXPECT_EQ(Game::Statistic()->collectedMoney - collected, 10);
    EXPECT_EQ(Main::AchievementManager().GetValue(AchievementProperty::GOLD_EARNED) - earned, 10);
    // One vase counts twice: among all breakables and in the counter for its own kind.
    EXPECT_EQ(Main::AchievementManager().GetValue(AchievementProperty::DESTRUCTABLES_DESTROYED), objects + 1);
    EXPECT_EQ(Main::AchievementManager().GetValue(AchievementProperty::DESTROYED_VASES), vases + 1);
    // Unlike the gold, which is paid straight into the purse, the key turns up as a pick-up of its
    // own below the Drops object.
    GameObject* drops = world->Find("Drops");
    ASSERT_NE(drops, nullptr);
    EXPECT_NE(drops->GetComponentInChildren<CollectableSecretKey>(true), nullptr);
    EXPECT_FALSE(vase->GetInventory().HasItems());
}

// Each kind of breakable counts for its own destruction counter.
TEST_F(LootInLevel, EachBreakableKindCountsForItsAchievement)
{
    const std::pair<const char*, const char*> kinds[] = {
        {"Doodads/Destructibles/Barrel/BarrelSet1", AchievementProperty::DESTROYED_BARRELS},
        {"Doodads/Deco/Desert/Rocks/DestrRock2", AchievementProperty::DESRTOYED_STONES},
        {"Doodads/Deco/Desert/Vases/VaseSet2", AchievementProperty::DESTROYED_VASES},
        {"Doodads/Deco/Forest/Foliage/Trunk1", AchievementProperty::DESTROYED_WOOD},
        {"Doodads/Deco/Forest/Foliage/Trunk2", AchievementProperty::DESTROYED_WOOD},
        {"Doodads/Deco/Forest/Foliage/Trunk3", AchievementProperty::DESTROYED_WOOD},
    };
    for (const auto& [path, counter] : kinds)
    {
        SCOPED_TRACE(path);
        ASSERT_NE(spawn(path, 1.5f), nullptr);
        seconds(0.1f);
        // Breakables from earlier rounds may still be listed, so the last entry is used to reach
        // the one spawned in this round.
        Destructable* breakable = Game::UnitManager()->Destructables().back();
        // Read anew in each round because kinds share counters: the second trunk starts from the
        // value the first one left.
        const int before = Main::AchievementManager().GetValue(counter);
        breakable->monoHolder->attackable->applyDamage(1000.0f);
        seconds(1.0f);
        EXPECT_EQ(breakable->state, Destructable::DestructedState::destructed);
        EXPECT_EQ(Main::AchievementManager().GetValue(counter), before + 1);
    }
}

TEST_F(LootInLevel, AHealthGlobeHealsItsShareAndIsUsedUpAtFullLife)
{
    Attackable& life = *hero->attackable;
    collector().orbHealthFactor = 0.5f;
    // Starting at half life leaves room for the whole heal: 0.5 + 0.375 = 0.875 of the maximum, so
    // nothing is cut off.
    life.SetLife(life.MaxLife() * 0.5f);
    GameObject* globe = spawn("Gameitems/HealthItems/HealthGlobe", 0.0f);
    ASSERT_NE(globe, nullptr);
    Ref<GameObject> first(globe);
    seconds(1.5f); // the toss, then the hero's trigger takes it
    EXPECT_FALSE(first);
    // (1 + 0.5) x 0.25 of maximum life.
    EXPECT_NEAR(life.CurLife(), life.MaxLife() * (0.5f + 0.375f), 0.01f);

    life.HealFully();
    // At full life the globe must vanish just the same, while the life stays at its maximum.
    Ref<GameObject> second(spawn("Gameitems/HealthItems/HealthGlobe", 0.0f));
    seconds(1.5f);
    EXPECT_FALSE(second);
    EXPECT_FLOAT_EQ(life.CurLife(), life.MaxLife());
}

// Each pick-up looks its text up when it appears and shows it as the
// notification's headline when the hero takes it.
TEST_F(LootInLevel, EveryPickUpShowsItsTextWhenTaken)
{
    struct Case
    {
        const char* path;
        const char* text;
    };
    const Case cases[] = {
        {"Gameitems/HealthItems/HealthGlobe", "healthGlobe"},
        {"Gameitems/HealthItems/ManaGlobe", "manaGlobe"},
        {"Gameitems/Keys/KeySilver", "keyFound"},
        {"Gameitems/Keys/KeySecret", "secretKeyFound"},
        {"Gameitems/Keys/KeyCage", "cageKeyFound"},
        {"Gameitems/PowerUps/DamagePotion", "damagePotion"},
    };
    NotificationManager* box = Game::IngameGui()->notificationManager.Get();
    ASSERT_NE(box, nullptr);
    XpathHelper& texts = Main::XPath();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        texts.Reset();
        // The expected headline comes from the game's own texts, so the test depends on the key
        // and not on any wording.
        const std::string expected = texts.GetLang(std::string("ingameGui/notifications/") + c.text);
        // An empty expectation would match a headline that was never filled. The assertion ends
        // the whole test, not just this case.
        ASSERT_FALSE(expected.empty());
        GameObject* pickUp = spawn(c.path, 0.0f);
        ASSERT_NE(pickUp, nullptr);
        seconds(1.5f);
        EXPECT_TRUE(box->MessageVisible());
        EXPECT_EQ(box->headline->Text(), expected);
        // Without this wait the message of one case could still be on show and satisfy the
        // visibility check of the next.
        seconds(6.0f); // the box times out
    }
}

// A pick-up naming a text the game data lacks warns once and is still taken.
TEST_F(LootInLevel, APickUpWithAMissingTextWarnsAndIsStillTaken)
{
    GameObject* original = AssetLibrary::Current()->Get("Gameitems/HealthItems/HealthGlobe");
    ASSERT_NE(original, nullptr);
    GameObject* globe = world->Instantiate(*original);
    // Set before any time passes, because the text is looked up when the pick-up appears, and set
    // on the copy so that the library's globe keeps its name.
    globe->GetComponent<Collectable>()->xmlPopupName = "noSuchText";
    placeAhead(*globe, 0.0f);
    Ref<GameObject> taken(globe);
    seconds(1.5f);
    EXPECT_FALSE(taken);
    // Counts matching lines, each comparison adding 0 or 1, since a plain search could not tell
    // one warning from a repeated one.
    int warnings = 0;
    for (const LogLine& line : log.Lines())
        warnings += line.text.find("ingameGui/notifications/noSuchText") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(LootInLevel, AKeyPickUpHandsOverItsKeyAndASecretKeyCountsOne)
{
    GameObject* keyObject = spawn("Gameitems/Keys/KeySilver", 0.0f);
    ASSERT_NE(keyObject, nullptr);
    // The test keeps its own share of the key, so it can still ask about it after the pick-up has
    // handed it over.
    auto key = std::make_shared<items::Key>("Gameitems/Keys/KeySilver");
    keyObject->GetComponent<Collectable>()->GetInventory().Add(key);
    keyObject->GetComponent<Collectable>()->GetInventory().Add(std::make_shared<Gold>(5));
    const int keys = Main::PlayerStats().keys;
    GameObject* secret = spawn("Gameitems/Keys/KeySecret", 0.0f);
    ASSERT_NE(secret, nullptr);
    Ref<GameObject> secretRef(secret);
    seconds(1.5f);

    EXPECT_TRUE(key->IsCarriedByPlayer());
    // Only the silver key stays in the collector's inventory; neither the 5 gold nor the secret
    // key adds an entry.
    EXPECT_EQ(collector().GetInventory().Items().size(), 1u);
    // Both pick-ups are taken in the same stretch of time, so a rise of exactly one shows that the
    // silver key does not count here.
    EXPECT_EQ(Main::PlayerStats().keys, keys + 1);
    EXPECT_TRUE(secretRef); // hidden, not removed
}

TEST_F(LootInLevel, AnEmblemIsStoredAndSwitchedOffInsteadOfUsed)
{
    GameObject* emblem = spawn("Gameitems/PowerUps/EmblemOfFire", 0.0f);
    ASSERT_NE(emblem, nullptr);
    Ref<GameObject> kept(emblem);
    seconds(1.5f);
    // Has to stop the test on failure, because the emblem is dereferenced on the next line.
    ASSERT_TRUE(kept);
    EXPECT_FALSE(emblem->ActiveSelf());
}

TEST_F(LootInLevel, ARuneQuestItemSetsEveryFragmentAndWinsTheLevel)
{
    Main::PlayerStats().runeFragments = 5;
    auto& rune = pickUpAtHero<CollectableQuestItem>();
    // The kind is chosen before the first frame runs, as the hero already stands inside the
    // trigger box.
    rune.questType = CollectableQuestItem::QuestType::RUNE;
    Ref<GameObject> kept(rune.GetGameObject());
    seconds(0.5f);
    EXPECT_FALSE(kept);
    EXPECT_EQ(Main::PlayerStats().runeFragments, Props::LEVELRUNES_MAX());
    EXPECT_TRUE(Game::LevelManager()->LevelWon());
}

TEST_F(LootInLevel, AThrowingWeaponIsCarriedHiddenAndShownAgainForItsThrow)
{
    LogCapture found;
    auto& weapon = pickUpAtHero<CollectableWeapon>();
    // The object has to survive being collected, since the same one is shown again for the throw.
    weapon.removeOnPickup = false;
    GameObject* object = weapon.GetGameObject();
    object->AddComponent<DroppingObject>();
    seconds(1.5f);
    ASSERT_TRUE(collector().HasThrowWeapon());
    EXPECT_EQ(collector().ThrowWeapon(), &weapon);
    EXPECT_TRUE(found.Contains(LogLevel::Message, "Found a weapon"));
    // Hiding works through the renderer and the collider, both switched off while the object
    // itself lives on.
    EXPECT_FALSE(object->GetComponentInChildren<MeshRenderer>(true)->Enabled());
    EXPECT_FALSE(object->GetComponent<BoxCollider>()->Enabled());

    // Throwing undoes the hiding and strips the pick-up and dropping components from the object.
    // The checks below therefore go through the object and no longer through the weapon reference.
    weapon.ThrowToTarget();
    seconds(0.1f);
    EXPECT_TRUE(object->GetComponentInChildren<MeshRenderer>(true)->Enabled());
    EXPECT_TRUE(object->GetComponent<BoxCollider>()->Enabled());
    EXPECT_EQ(object->GetComponent<CollectableWeapon>(), nullptr);
    EXPECT_EQ(object->GetComponent<DroppingObject>(), nullptr);
    EXPECT_FALSE(collector().HasThrowWeapon());
}

// The level is won through its chest: hits before a keeper fell only
// repeat the notice; once one fell, the hero's strike opens it.
TEST_F(LootInLevel, StrikingTheChestOpensItOnceAKeeperHasFallen)
{
    auto* chest = world->FindObjectOfType<ChestQuest>();
    ASSERT_NE(chest, nullptr);
    // Stepping back from the chest against the ahead direction leaves the hero 1.3 units in front
    // of it and within reach of a strike.
    hero->GetTransform()->SetPosition(chest->GetTransform()->Position() - ahead * 1.3f);
    seconds(0.5f);
    play("0 key down J\n2 key up J\n");
    seconds(1.0f);
    EXPECT_FALSE(Game::LevelManager()->chestOpened);

    // The monsters the hero woke there fall, the chest keeper among them.
    std::vector<Ref<Attackable>> enemies;
    for (Attackable* a : Game::UnitManager()->getAllAttackablesInArea(hero->GetGameObject(), 1000.0f))
        if (a->GetComponent<EnemyRoot>())
            enemies.emplace_back(a);
    // The list is complete before anyone dies, and each Ref is asked again here because an enemy
    // may be gone by its turn.
    for (const Ref<Attackable>& enemy : enemies)
        if (Attackable* a = enemy.Get())
            a->die(true);
    // If the keeper was not among the fallen, its defeat is reported by hand, so the second strike
    // meets the same state either way.
    if (!chest->IsKeeperDefeated())
        chest->KeeperDefeated();
    // The same key strokes as before; what has changed is that a keeper has fallen.
    play("0 key down J\n2 key up J\n");
    seconds(1.0f);
    EXPECT_TRUE(Game::LevelManager()->chestOpened);
    EXPECT_TRUE(Game::LevelManager()->LevelWon());
}

} // namespace
} // namespace qg
