// The shipped hero's blood on the enemies he strikes, in the running level.

#include "core/helpers/asset_library.h"
#include "engine/render/components/particle_system.h"
#include "integration/units/hero_fight_fixture.h"
#include "units/hero/player_blood_effects.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

class HeroBloodInLevel : public test::HeroFight
{
protected:
    PlayerBloodEffects* blood() const { return hero->GetGameObject()->GetComponent<PlayerBloodEffects>(); }
};

// Every effect the hero's template lists is shipped.
TEST_F(HeroBloodInLevel, TheHerosTemplateListsShippedEffectsOfEveryKind)
{
    PlayerBloodEffects* b = blood();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->basicFX.empty());
    EXPECT_FALSE(b->splashFX.empty());
    EXPECT_FALSE(b->fatalFX.empty());
    std::vector<std::string> all = b->basicFX;
    all.insert(all.end(), b->splashFX.begin(), b->splashFX.end());
    all.insert(all.end(), b->fatalFX.begin(), b->fatalFX.end());
    all.push_back(b->bloodDropFX);
    all.push_back(b->decalFX);
    for (const std::string& path : all)
    {
        GameObject* effect = AssetLibrary::Current()->Find(path, "");
        ASSERT_NE(effect, nullptr) << path;
        EXPECT_FALSE(effect->GetComponentsInChildren<ParticleSystem>(true).empty()) << path;
    }
}

// In Wrathrush a tap bleeds on the struck enemy, and the blood is gone a few
// seconds later; without a combo state nothing bleeds.
TEST_F(HeroBloodInLevel, ATapInWrathrushBleedsOnTheEnemyAndTheBloodEnds)
{
    Attackable* dummy = placeDummy(1.2f);
    Step();
    play("0 key down J\n2 key up J\n");
    seconds(1.0f);
    EXPECT_EQ(dummy->GetTransform()->ChildCount(), 0u) << "no combo state, no blood";

    combo->IncreaseCombo(ComboCounter::combosWrathrush);
    play("0 key down J\n2 key up J\n");
    for (int f = 0; f < 12 && dummy->GetTransform()->ChildCount() == 0; ++f)
        Step();
    ASSERT_EQ(dummy->GetTransform()->ChildCount(), 1u);
    EXPECT_NE(dummy->GetTransform()->GetChild(0)->GetGameObject()->Name().find("BloodHit"),
              std::string::npos);
    EXPECT_NE(world->Find("BloodDrops"), nullptr);
    seconds(3.0f);
    EXPECT_EQ(dummy->GetTransform()->ChildCount(), 0u) << "the spurt ends";
}

// A splash that kills in Wrathrush throws the fatal blood and leaves a pool.
TEST_F(HeroBloodInLevel, AKillingSplashInWrathrushIsFatalBloodWithAPool)
{
    Attackable* dummy = placeDummy(1.2f);
    Step();
    combo->IncreaseCombo(ComboCounter::combosWrathrush);
    dummy->SetLife(0.0f);
    blood()->SplashFX(*dummy);
    EXPECT_NE(world->Find("BloodFatal"), nullptr);
    EXPECT_NE(world->Find("BloodDecal"), nullptr);
    EXPECT_EQ(world->Find("BloodSplash1"), nullptr);
    EXPECT_EQ(world->Find("BloodSplash2"), nullptr);
    seconds(8.0f);
    EXPECT_EQ(world->Find("BloodFatal"), nullptr);
    EXPECT_EQ(world->Find("BloodDecal"), nullptr) << "the pool dries away";
}

} // namespace
} // namespace qg
