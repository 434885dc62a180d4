#include "core/context/scope.h"
#include "core/helpers/asset_library.h"
#include "engine/core/time.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "game/game.h"
#include "integration/units/hero_fight_fixture.h"
#include "progression/skills/skill.h"
#include "progression/skills/skill_manager.h"
#include "ui/button_handler.h"
#include "ui/display/emblem_manager.h"
#include "ui/ingame_gui.h"
#include "ui/tutorial/tutorial_controller.h"
#include "units/buffs/buff.h"
#include "units/buffs/buffable_object.h"
#include "units/camera/gameplay_cam.h"
#include "units/loot/collectable_buff.h"
#include "units/projectiles/spawn_projectiles.h"

#include <gtest/gtest.h>
#include <memory>

namespace qg
{
namespace
{

class EmblemSlotInLevel : public test::HeroFight
{
protected:
    void SetUp() override
    {
        HeroFight::SetUp();
        gui = Game::IngameGui();
        ASSERT_NE(gui, nullptr);
        slot = gui->spellDisplay.Get();
        ASSERT_NE(slot, nullptr);
        heroBuffs = hero->GetGameObject()->GetComponent<BuffableObject>();
        ASSERT_NE(heroBuffs, nullptr);
    }
    // An emblem lying at the hero's feet, collected by the hero's trigger.
    CollectableBuff* collect(const char* path)
    {
        GameObject* original = AssetLibrary::Current()->Get(path);
        EXPECT_NE(original, nullptr) << path;
        if (!original)
            return nullptr;
        GameObject* copy = world->Instantiate(*original);
        copy->GetTransform().SetPosition(hero->GetTransform()->Position());
        seconds(1.5f); // the toss, then the trigger
        return copy->GetComponent<CollectableBuff>();
    }
    Skill& skill(const std::string& id) { return *ScopeOf(world.get()).Get<SkillManager>()->GetSkill(id); }
    // A shrine's speed buff on the hero.
    void shrineBuff()
    {
        SourceBuff speed;
        speed.type = BuffType::Speed;
        speed.value = 0.5f;
        speed.maxLifeTime = 60.0f;
        heroBuffs->TryAddOperatingBuff(std::make_shared<Buff>(*heroBuffs, speed));
    }
    std::string attackSprite() const
    {
        UiSprite* target = gui->actionButton1->Target();
        return target ? target->spriteName : "";
    }
    void tap() { slot->TappedSlot(true), slot->TappedSlot(false); }

    IngameGui* gui = nullptr;
    EmblemManager* slot = nullptr;
    BuffableObject* heroBuffs = nullptr;
};

// A collected emblem waits in the slot; the first tap ends the hero's other
// buffs and starts the emblem's; a tap without the ultimate does nothing; with
// it learned the tap fires the ultimate and empties the slot.
TEST_F(EmblemSlotInLevel, TheTapRulesActivateThenFireTheUltimate)
{
    tap(); // an empty slot
    EXPECT_EQ(slot->StoredCount(), 0u);
    shrineBuff();
    CollectableBuff* emblem = collect("Gameitems/PowerUps/EmblemOfFire");
    ASSERT_NE(emblem, nullptr);
    ASSERT_EQ(slot->StoredCount(), 1u);
    EXPECT_EQ(slot->CurrentEmblem(), emblem);
    EXPECT_FALSE(emblem->GetGameObject()->ActiveSelf()) << "switched off while stored";
    EXPECT_TRUE(heroBuffs->HasBuffType(BuffType::Speed)) << "the shrine's buff survives the pick-up";
    EXPECT_FLOAT_EQ(slot->slotSprite->color.r, 0.8f) << "grey until used";
    EXPECT_EQ(slot->slotButtonBG->spriteName, "emblemButton");

    skill("fire_ultimate").upgradeLevel = 0;
    tap();
    EXPECT_TRUE(emblem->activated);
    EXPECT_FALSE(heroBuffs->HasBuffType(BuffType::Speed)) << "the use ends the other buffs";
    EXPECT_TRUE(heroBuffs->HasBuffType(BuffType::FireWeapon));
    EXPECT_FLOAT_EQ(emblem->maxLifeTime, 80.0f / 3.0f) << "its first discovery learned fire_effect";
    EXPECT_EQ(attackSprite(), "buttonEmblem_fire");
    EXPECT_EQ(slot->slotButtonBG->spriteName, "emblemButtonActive");
    EXPECT_TRUE(slot->cooldownSprite->Enabled());
    EXPECT_TRUE(slot->CountingDown());

    tap(); // no ultimate learned
    EXPECT_EQ(slot->StoredCount(), 1u);
    EXPECT_TRUE(heroBuffs->HasBuffType(BuffType::FireWeapon));

    skill("fire_ultimate").upgradeLevel = 1;
    Ref<GameObject> used(emblem->GetGameObject());
    tap();
    EXPECT_EQ(slot->StoredCount(), 0u);
    EXPECT_FALSE(heroBuffs->HasBuffType(BuffType::FireWeapon));
    EXPECT_EQ(attackSprite(), "buttonAttack");
    bool fired = false;
    for (CircleSpawnProjectile* ring : world->FindObjectsOfType<CircleSpawnProjectile>())
        fired = fired || ring->TargetInitialized();
    EXPECT_TRUE(fired) << "the inferno";
    Step();
    EXPECT_FALSE(used) << "the used emblem is picked up for good";
}

// A new emblem discards the stored one, used or not, and every discard ends
// the hero's running buffs.
TEST_F(EmblemSlotInLevel, ANewEmblemDiscardsTheStoredOneAndEveryDiscardEndsTheBuffs)
{
    shrineBuff();
    CollectableBuff* first = collect("Gameitems/PowerUps/EmblemOfIce");
    ASSERT_NE(first, nullptr);
    Ref<GameObject> firstObject(first->GetGameObject());
    CollectableBuff* second = collect("Gameitems/PowerUps/EmblemOfVampire");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(firstObject);
    EXPECT_EQ(slot->StoredCount(), 1u);
    EXPECT_EQ(slot->CurrentEmblem(), second);
    EXPECT_FALSE(heroBuffs->HasBuffType(BuffType::Speed))
        << "the unused emblem's discard ended the shrine's buff";

    tap();
    EXPECT_TRUE(heroBuffs->HasBuffType(BuffType::VampireWeapon));
    CollectableBuff* third = collect("Gameitems/PowerUps/EmblemOfFire");
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(heroBuffs->HasBuffType(BuffType::VampireWeapon)) << "the used one ends at once";
    EXPECT_EQ(attackSprite(), "buttonAttack");
    EXPECT_FALSE(third->activated);
}

// The toggle handlers, which no button calls, change nothing while the slot
// holds its one emblem, used or not.
TEST_F(EmblemSlotInLevel, TheToggleChangesNothingWithOneEmblem)
{
    CollectableBuff* emblem = collect("Gameitems/PowerUps/EmblemOfIce");
    ASSERT_NE(emblem, nullptr);
    for (bool used : {false, true})
    {
        SCOPED_TRACE(used ? "used" : "stored");
        if (used)
            tap();
        slot->togglePressedHandler(true);
        slot->togglePressedHandler(false);
        slot->ClickedToggle();
        EXPECT_EQ(slot->StoredCount(), 1u);
        EXPECT_EQ(slot->CurrentEmblem(), emblem);
        EXPECT_EQ(emblem->activated, used);
        EXPECT_EQ(slot->CountingDown(), used);
    }
}

// The radial counts the used emblem's life down on the clock that stands
// still in a pause; below one percent the slot empties.
TEST_F(EmblemSlotInLevel, TheCountDownStandsStillInAPauseAndEmptiesTheSlot)
{
    ASSERT_NE(collect("Gameitems/PowerUps/EmblemOfFire"), nullptr);
    skill("fire_effect").upgradeLevel = 0; // 20 s
    tap();
    seconds(10.0f);
    EXPECT_NEAR(slot->cooldownSprite->fillAmount, 0.5f, 0.02f);
    Time::SetTimeScale(0.0f);
    seconds(5.0f);
    EXPECT_NEAR(slot->cooldownSprite->fillAmount, 0.5f, 0.02f) << "paused";
    Time::SetTimeScale(1.0f);
    seconds(10.5f);
    EXPECT_EQ(slot->StoredCount(), 0u);
    EXPECT_EQ(attackSprite(), "buttonAttack");
}

// The third action button taps the slot; during a cutscene nothing happens.
TEST_F(EmblemSlotInLevel, TheThirdButtonTapsTheSlotOutsideCutscenes)
{
    CollectableBuff* emblem = collect("Gameitems/PowerUps/EmblemOfIce");
    ASSERT_NE(emblem, nullptr);
    Game::GameplayCam()->CutsceneIntro();
    tap();
    EXPECT_FALSE(emblem->activated) << "in a cutscene";
    seconds(2.5f);
    play("0 key down L\n2 key up L\n");
    seconds(0.2f);
    EXPECT_TRUE(emblem->activated);
}

// The first emblem of its kind: the activation lesson comes with the slot
// (after the discovery notice), then the strike lesson once the emblem is
// used, then the ultimate lesson after a strike; each marks its skill.
TEST_F(EmblemSlotInLevel, TheEmblemLessonsFollowActivationStrikeAndUltimate)
{
    using Type = TutorialController::TutorialType;
    TutorialController* panel = gui->tutorialController.Get();
    ASSERT_NE(panel, nullptr);
    skill("fire_strike").upgradeLevel = 1;
    skill("fire_ultimate").upgradeLevel = 1;
    ASSERT_NE(collect("Gameitems/PowerUps/EmblemOfFire"), nullptr);
    ASSERT_EQ(panel->currentTutorial, Type::Emblem);
    EXPECT_EQ(panel->tutorialSkill, &skill("fire_effect"));
    EXPECT_EQ(panel->headline->Text(), skill("fire_effect").Name());
    seconds(5.0f); // the discovery notice fades out, the lesson shows
    EXPECT_TRUE(panel->tutorialVisible);

    tap();
    EXPECT_TRUE(skill("fire_effect").Executed());
    seconds(1.0f); // the panel fades out and the slot asks again
    ASSERT_EQ(panel->currentTutorial, Type::Emblem);
    EXPECT_EQ(panel->tutorialSkill, &skill("fire_strike"));
    EXPECT_EQ(panel->buttonGraphics[0]->spriteName, "tutorial_fire_strike");
    attacker->OnStrike.Raise();
    EXPECT_TRUE(skill("fire_strike").Executed());
    seconds(1.0f);
    ASSERT_EQ(panel->currentTutorial, Type::Emblem);
    EXPECT_EQ(panel->tutorialSkill, &skill("fire_ultimate"));
    EXPECT_EQ(panel->description->Text(), "Tap the emblem button");

    tap();
    EXPECT_TRUE(skill("fire_ultimate").Executed());
    EXPECT_EQ(panel->currentTutorial, Type::NONE);
    EXPECT_EQ(slot->StoredCount(), 0u);
    seconds(1.0f);
    EXPECT_EQ(panel->currentTutorial, Type::NONE) << "an empty slot asks for nothing";

    ASSERT_NE(collect("Gameitems/PowerUps/EmblemOfFire"), nullptr);
    EXPECT_EQ(panel->currentTutorial, Type::NONE) << "the same kind teaches nothing again";
}

} // namespace
} // namespace qg
