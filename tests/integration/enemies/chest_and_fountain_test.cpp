/*
 * Tests a chest that opens to a hit only when a keeper is dead and no enemy is near, and a
 * fountain whose restoring fade runs on real time. One recording object stands in for the display,
 * the level's endings and the health bar, so the tests read notices and opened chests from it. The
 * fixture provides it, with a small set of texts, once the base level is set up. Game time passes
 * only as the tests tick, at 30 ticks to the second.
 */
#include "core/data/xpath_helper.h"
#include "enemies/bosses/fountain_quest.h"
#include "enemies/chest_quest.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/resources/material.h"
#include "integration/enemies/enemy_fixture.h"
#include "units/combat/attackable.h"
#include "units/combat/damage_calculator.h"
#include "units/services/level_flow.h"
#include "units/services/ui_services.h"

#include <string>
#include <vector>

namespace qg::test
{
namespace
{

// The notices shown and the chests opened, with the three chest texts.
struct Board final : LevelDisplay, LevelEndings, HeroHealthBar
{
    HeroHealthBar& PlayerHealthBar() override { return *this; }
    EmblemSlot* SpellDisplay() override { return nullptr; }
    void ShowInterface() override {}
    void ShowComboCounter(int, int, const std::string&, float) override {}
    void HideComboCounter() override {}
    void ShowGoldPopup(const Transform&, const std::string&) override {}
    void ShowNotification(const std::string& headline, const std::string&) override
    {
        // Only the headline is kept, as that is what the chest's texts are compared with.
        notices.push_back(headline);
    }
    void actHealthBar() override {}
    void glowHitOutline() override {}
    void changePortrait(const std::string&) override {}
    void buffChanged(BuffableObject&) override {}
    void LostGame() override {}
    void EnemyDied(EnemyRoot&) override {}
    void OpenChest() override { ++opened; }
    void QuestComplete() override {}
    void DefeatActIVBoss() override {}

    std::vector<std::string> notices;
    int opened = 0;

    static inline Board* current = nullptr;
    // Short made-up words take the place of the real wording, so a test can tell by one word which
    // notice was shown.
    static inline XpathHelper texts = XpathHelper::FromText(R"(<gamesettings><ingameGui><notifications><chest>
        <defeatChestkeepers><text lang="en">keepers</text></defeatChestkeepers>
        <defeatEnemies><text lang="en">enemies</text></defeatEnemies>
        <lootChest><text lang="en">loot</text></lootChest>
        </chest></notifications></ingameGui></gamesettings>)",
                                                            "chest texts");
};

// A chest and a fountain in a flat level, far enough from the hero
// that the enemies placed about them sleep where they stand.
class ChestAndFountain : public EnemyLevel
{
protected:
    void SetUp() override
    {
        EnemyLevel::SetUp();
        Board::current = &board;
        // The same board is provided under two interfaces, so notices and opened chests end up in
        // one place.
        scope->level.Provide<LevelDisplay>(board);
        scope->level.Provide<LevelEndings>(board);
        scope->game.Provide<XpathHelper>(Board::texts);
    }
    void TearDown() override
    {
        // The scope goes first, while the board it was given is still registered as current; the
        // base level follows.
        scope.reset();
        EnemyLevel::TearDown();
        Board::current = nullptr;
    }
    ChestQuest* Chest()
    {
        GameObject* chest =
            world->Instantiate(Shipped("Gameitems/Chests/BasicChest"), chestAt, Quat(1, 0, 0, 0));
        Tick();
        return chest->GetComponent<ChestQuest>();
    }
    void Hit(ChestQuest& chest)
    {
        Attackable* life = chest.GetComponent<Attackable>();
        // There is no striker and the damage report is empty: the chest answers to being hit at
        // all, not to an amount of damage.
        life->hit(nullptr, DamageReport{}, true);
        Tick();
    }
    void Seconds(float seconds)
    {
        // Adding 0.5 rounds to the nearest tick, so 1.1 seconds make 33 ticks, and a product
        // falling just short of a whole number does not lose one.
        for (int i = 0; i < int(seconds * 30.0f + 0.5f); ++i)
            Tick();
    }

    Board board;
    const Vec3 chestAt{30.0f, 0.0f, 6.0f};
};

TEST_F(ChestAndFountain, TheChestOpensToAHitOnlyOnceAKeeperIsDeadAndNoEnemyIsNear)
{
    ChestQuest* chest = Chest();
    Enemy* troll = Place("Units/Enemys/Trolls/Troll", chestAt + Vec3(11.0f, 0.0f, 0.0f));
    struct Case
    {
        const char* what;
        bool keeperDead;
        float enemyDistance;
        const char* notice; // null: the chest opens
    };
    // The rows share one chest and their order matters: a dead keeper cannot be undone, and the
    // row that opens the chest has to be last. An enemy at 11 blocks the opening and one at 13
    // does not, so the limit lies between them.
    const Case cases[] = {
        {"no keeper dead yet", false, 13.0f, "keepers"},
        {"a keeper dead, an enemy 11 away", true, 11.0f, "enemies"},
        {"a keeper dead, the nearest enemy 13 away", true, 13.0f, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        troll->GetTransform()->SetPosition(chestAt + Vec3(c.enemyDistance, 0.0f, 0.0f));
        if (c.keeperDead && !chest->chestkeeperDead)
        {
            chest->KeeperDefeated();
            EXPECT_EQ(board.notices.back(), "loot");
        }
        // The keeper's defeat puts up a notice of its own, which must be gone before the hit so
        // that only the hit's notice is compared.
        board.notices.clear();
        Hit(*chest);
        if (c.notice)
        {
            EXPECT_EQ(board.notices, std::vector<std::string>{c.notice});
            EXPECT_EQ(board.opened, 0);
            EXPECT_FALSE(chest->GetComponent<Attackable>()->IsDead());
        }
        else
        {
            EXPECT_TRUE(board.notices.empty());
            EXPECT_EQ(board.opened, 1);
            EXPECT_TRUE(chest->GetComponent<Attackable>()->IsDead()) << "the chest's life part is dead";
        }
    }
    Hit(*chest);
    EXPECT_EQ(board.opened, 1) << "once, whatever hits the opened chest";
}

TEST_F(ChestAndFountain, EachKeeperTellsToLootAndTheSparklesFollowTheEnemiesNearTheChest)
{
    ChestQuest* chest = Chest();
    Enemy* troll = Place("Units/Enemys/Trolls/Troll", chestAt + Vec3(11.0f, 0.0f, 0.0f));
    ParticleSystem* sparkles = chest->sparkles.Get();
    ASSERT_NE(sparkles, nullptr);
    EXPECT_FALSE(sparkles->IsEmitting()) << "dark while locked";
    chest->KeeperDefeated();
    chest->KeeperDefeated();
    EXPECT_EQ(board.notices, (std::vector<std::string>{"loot", "loot"}));
    // Each row: where the enemy stands, and whether the chest shines after the next check.
    const std::vector<std::pair<float, bool>> walk = {
        {11.0f, false}, {13.0f, true}, {8.0f, false}, {20.0f, true}};
    // The enemy goes in and out of range twice, so the sparkles must go dark again as well as
    // light up.
    for (auto [distance, shines] : walk)
    {
        troll->GetTransform()->SetPosition(chestAt + Vec3(distance, 0.0f, 0.0f));
        Seconds(1.1f);
        EXPECT_EQ(sparkles->IsEmitting(), shines) << "enemy " << distance << " away";
    }
}

// The fade runs on real time, so the boss's slow motion does not stretch it.
TEST_F(ChestAndFountain, TheFountainsFadeTakesFourRealSecondsEvenInSlowMotion)
{
    GameObject* object = world->CreateObject("Fountain");
    auto* fountain = object->AddComponent<FountainQuest>();
    auto* basin = world->CreateObject("Basin", &object->GetTransform())->AddComponent<MeshRenderer>();
    basin->SetSharedMaterial(Material::Create("VertexLit"));
    fountain->fountainModel = basin;
    GameObject* item = world->CreateObject("Item", &object->GetTransform());
    // Starting at 1 makes the 0 after the first tick meaningful: the quest itself has darkened the
    // light.
    item->AddComponent<Light>()->intensity = 1.0f;
    // Switched off here, so that the later check shows the quest switching it on.
    item->SetActive(false);
    fountain->questCollider = item;
    GameObject& plantTemplate = Template("Thorns", {.attackable = true});
    Attackable* plant = Spawn(plantTemplate, chestAt)->GetComponent<Attackable>();
    plant->SetInvincible(true);
    fountain->fountainThorns = {Ref<Attackable>(plant)};
    Tick();
    EXPECT_FLOAT_EQ(item->GetComponent<Light>()->intensity, 0.0f) << "dark until restored";

    // At a quarter of the speed, two real seconds are half a second of game time. A four-second
    // fade on game time would then stand at 0.125, not at the 0.5 expected below.
    Time::SetTimeScale(0.25f);
    fountain->CompleteQuest();
    EXPECT_FALSE(plant->HasHealth()) << "even an invincible plant dies";
    EXPECT_TRUE(item->ActiveSelf());
    Seconds(2.0f);
    EXPECT_NEAR(fountain->Progress(), 0.5f, 0.02f);
    EXPECT_NEAR(basin->GetMaterial()->GetFloat("_Blend"), 0.5f, 0.02f);
    // The light's full strength here is 0.5, so half of the fade gives 0.25.
    EXPECT_NEAR(item->GetComponent<Light>()->intensity, 0.25f, 0.01f);
    // Together 4.1 seconds, just past the end of the fade: the progress must stop at 1 and not run
    // on to 1.025.
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(fountain->Progress(), 1.0f);
    EXPECT_FLOAT_EQ(item->GetComponent<Light>()->intensity, 0.5f);
    // The time scale is global and outlives the test, so it is set back for the ones that follow.
    Time::SetTimeScale(1.0f);
}

} // namespace
} // namespace qg::test
