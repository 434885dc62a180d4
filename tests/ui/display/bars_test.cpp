/*
 * Checks the small bars of the level display: life bars over struck units, the mana and experience
 * bars, and the hero's health bar with its portrait, hit flash and buff icons. The tests change a
 * unit, its energy or its level, let frames run where the bar needs an update, and read sprite
 * scales, positions and fill amounts. Bars listen to events of objects with other lifetimes, so
 * several tests destroy one side and then raise the event again, which must not reach a dead bar.
 */
#include "core/helpers/custom_time.h"
#include "core/records/character_level.h"
#include "core/records/energy.h"
#include "engine/ui/widgets/ui_label.h"
#include "support/test_scope.h"
#include "tests/ui/ui_test_fixture.h"
#include "ui/display/experience_bar.h"
#include "ui/display/health_bar.h"
#include "ui/display/lifebar_manager.h"
#include "ui/display/mana_bar.h"
#include "units/buffs/buffable_object.h"
#include "units/combat/attackable.h"
#include "units/hero/player_spells.h"
#include "units/parts/sprite_picker.h"
#include "units/services/ui_services.h"

#include <string>
#include <vector>

namespace qg::test
{
namespace
{

// The display's small elements on a 320-unit interface: a life-bar manager
// with its template, and units to strike.
class BarsTest : public ScreenFixture
{
protected:
    BarsTest()
    {
        CustomTime::Instance();
        GameObject* managerObject = Add("Lifebars", Vec3(0.0f));
        manager = managerObject->AddComponent<LifebarManager>();
        GameObject* prefab = Add("Lifebar", Vec3(0.0f));
        auto* item = prefab->AddComponent<LifebarItem>();
        item->lifebarSprite.Reset(AddSprite("Life", Vec3(0.0f), {16, 3.5f}, prefab));
        item->lifebarBG.Reset(AddSprite("Background", Vec3(0.0f), {16, 3.5f}, prefab));
        // The template is switched off so that it does not show as a bar itself.
        prefab->SetActive(false);
        manager->lifebarPrefab.Reset(prefab);
        GameObject* eye = world.CreateObject("Main Camera");
        // Camera::Main() is used below, and it looks for this tag.
        eye->SetTag("MainCamera");
        // Ten up, ten back and tilted down by 45 degrees, the camera looks straight at the origin.
        eye->GetTransform().SetLocalPosition({0.0f, 10.0f, -10.0f});
        eye->GetTransform().SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
        eye->AddComponent<Camera>();
    }

    Attackable* Unit(float maxLife)
    {
        GameObject* o = world.CreateObject("Unit");
        auto* life = o->AddComponent<Attackable>();
        life->maxLife = maxLife;
        life->curLife = maxLife;
        // Counts up so that no two units of a test share an id.
        life->id = ++lastId;
        Frame(); // the unit starts at full life
        return life;
    }

    LifebarItem* BarOf(Attackable* unit)
    {
        // The first check skips references whose bar is already gone. Null means that the unit has
        // no bar, which some tests expect.
        for (const Ref<LifebarItem>& bar : manager->lifebars)
            if (bar && bar->Target() == unit)
                return bar.Get();
        return nullptr;
    }

    LifebarManager* manager = nullptr;
    int lastId = 0;
};

TEST_F(BarsTest, LifeBarSizeFollowsTheUnitsMaximumLife)
{
    struct Case
    {
        float maxLife, length, yOffset;
    };
    // The limits belong to the smaller size: 180 still gives 14 and 300 still gives 22, while one
    // more life moves up a step.
    for (Case c : {Case{180, 14, 30}, Case{181, 22, 35}, Case{300, 22, 35}, Case{301, 30, 40}})
    {
        Attackable* unit = Unit(c.maxLife);
        manager->HitTarget(unit);
        LifebarItem* bar = BarOf(unit);
        ASSERT_TRUE(bar) << c.maxLife;
        EXPECT_EQ(bar->length, c.length) << c.maxLife;
        EXPECT_EQ(bar->yOffset, c.yOffset) << c.maxLife;
        EXPECT_EQ(bar->lifebarBG->GetTransform()->LocalScale(), Vec3(c.length, 3.5f, 1.0f));
        // Both sprites start half a length to the left, so at length 22 they sit at x = -11. The
        // background is half a unit apart in depth, which keeps the two from sharing one layer.
        EXPECT_EQ(bar->lifebarSprite->GetTransform()->LocalPosition(), Vec3(-c.length / 2.0f, 0.0f, 0.0f));
        EXPECT_EQ(bar->lifebarBG->GetTransform()->LocalPosition(), Vec3(-c.length / 2.0f, 0.0f, 0.5f));
    }
}

// Three quick hits: one bar, shorter after each hit, gone 4 seconds after the last.
TEST_F(BarsTest, OneBarPerUnitStaysFourSecondsAfterTheLastDamage)
{
    Attackable* unit = Unit(100);
    std::vector<float> widths;
    for (int hit = 0; hit < 3; ++hit)
    {
        // The life is lowered before the event is raised, so whoever listens already reads the new
        // value.
        unit->curLife -= 20.0f;
        unit->OnGotDamage.Raise();
        manager->HitTarget(unit);
        Frame();
        // Striking the same unit again must reuse its bar and not add a second one.
        ASSERT_EQ(manager->lifebars.size(), 1u);
        widths.push_back(BarOf(unit)->lifebarSprite->GetTransform()->LocalScale().x);
    }
    // The width is the length times the share of life left: 80 of 100 gives 14 * 0.8 = 11.2.
    EXPECT_FLOAT_EQ(widths[0], 14.0f * 0.8f);
    EXPECT_FLOAT_EQ(widths[1], 14.0f * 0.6f);
    EXPECT_FLOAT_EQ(widths[2], 14.0f * 0.4f);
    // The two loops bracket the limit: at 30 frames a second, 110 frames are about 3.7 s and the
    // 20 after them make about 4.3 s. The time counts from the last hit, not from the first.
    for (int f = 0; f < 110; ++f)
        Frame();
    EXPECT_EQ(manager->lifebars.size(), 1u) << "still within 4 s of the last hit";
    for (int f = 0; f < 20; ++f)
        Frame();
    EXPECT_TRUE(manager->lifebars.empty());
    unit->OnGotDamage.Raise(); // the removed bar left the unit's event
}

// Two endings with their own timing: a unit without life loses its bar within the frame, while a
// destroyed one is checked a frame later. Striking null must leave the list empty.
TEST_F(BarsTest, ABarEndsWithItsUnit)
{
    Attackable* killed = Unit(100);
    Attackable* destroyed = Unit(100);
    manager->HitTarget(killed);
    manager->HitTarget(destroyed);
    killed->curLife = 0.0f; // the killing hit: made and removed on the same pass
    Destroy(destroyed->GetGameObject());
    Frame();
    EXPECT_FALSE(BarOf(killed));
    Frame(); // the destroyed unit is gone by the next pass
    EXPECT_TRUE(manager->lifebars.empty());
    manager->HitTarget(nullptr);
    EXPECT_TRUE(manager->lifebars.empty());
}

// With the world camera looking at the unit, the bar stands over the
// screen centre, one unit r plus its offset up.
TEST_F(BarsTest, ABarFollowsItsUnitOnTheScreen)
{
    Camera* cam = Camera::Main();
    ASSERT_TRUE(cam);
    Attackable* unit = Unit(100);
    // A point ten units along the camera's view axis, so it lands on the screen centre. Both
    // differences below are then about 0, and the bar should be near x = 0 and y = r + 30.
    Vec3 ahead = cam->GetTransform()->Position() + cam->GetTransform()->Rotation() * Vec3(0.0f, 0.0f, 10.0f);
    unit->GetTransform()->SetLocalPosition(ahead);
    manager->HitTarget(unit);
    Frame();
    LifebarItem* bar = BarOf(unit);
    ASSERT_TRUE(bar);
    Vec3 screen = cam->WorldToScreenPoint(ahead);
    Vec3 centre = cam->ViewportToScreenPoint({0.5f, 0.5f, 0.0f});
    // Turns screen pixels into interface units. It is read from the bar, so the check tests the
    // placing and not this factor; the 30 is the offset for a unit of 100 life.
    float r = bar->aspectRatio;
    Vec3 at = bar->GetTransform()->LocalPosition();
    EXPECT_NEAR(at.x, (screen.x - centre.x) * r, 1e-3f);
    EXPECT_NEAR(at.y, (screen.y - centre.y) * r + r + 30.0f, 1e-3f);
}

TEST_F(BarsTest, ManaMarkersDivideTheBarIntoCasts)
{
    GameObject* barObject = Add("ManaBar", Vec3(0.0f));
    auto* mana = barObject->AddComponent<ManaBar>();
    GameObject* parent = Add("Markers", Vec3(0.0f), Vec3(1.0f), barObject);
    GameObject* marker = Add("Marker", Vec3(0.0f), {2, 8, 1}, parent); // the first child stays
    mana->markerParent.Reset(parent);
    mana->marker.Reset(marker);
    // Collects the active copies in child order and leaves out the template, which stays in the
    // same parent.
    auto markers = [&]
    {
        std::vector<float> xs;
        for (Transform* child : parent->GetTransform().Children())
            if (child->GetGameObject()->ActiveSelf() && child->GetGameObject() != marker)
                xs.push_back(child->LocalPosition().x);
        return xs;
    };
    struct Case
    {
        int casts;
        bool overTime;
        std::vector<float> at;
    };
    // The bar is 215 wide, so 4 casts put marks every 215 / 4 = 53.75 units, with none at the end:
    // n casts need n - 1 marks. One cast needs none, and a spell that drains over time has no
    // casts to count. Running the cases on one bar also shows that old marks disappear.
    for (const Case& c : {Case{4, false, {53.75f, 107.5f, 161.25f}}, Case{1, false, {}}, Case{4, true, {}},
                          Case{2, false, {107.5f}}})
    {
        mana->SetMarkersForSkill(c.casts, c.overTime);
        EXPECT_EQ(markers(), c.at) << c.casts << (c.overTime ? " over time" : "");
        EXPECT_EQ(parent->GetTransform().GetChild(0)->GetGameObject(), marker);
        EXPECT_FALSE(marker->ActiveSelf());
    }
    // Child 0 is the template, so child 1 is a copy; the last case made one. It must keep the
    // template's size.
    EXPECT_EQ(parent->GetTransform().GetChild(1)->LocalScale(), Vec3(2, 8, 1));
}

TEST_F(BarsTest, ManaBarFollowsTheMana)
{
    auto* mana = Add("ManaBar", Vec3(0.0f))->AddComponent<ManaBar>();
    mana->bar.Reset(AddSprite("Bar", Vec3(0.0f), {215, 6}));
    auto* spells = Add("Hero", Vec3(0.0f))->AddComponent<PlayerSpells>();
    Energy& energy = spells->Mana();
    // Filled before the bar is attached, so the 0.25 below shows that the bar reads the present
    // value and does not wait for a change.
    energy.AddPortion(0.25f);
    mana->AwakeUnit(spells);
    EXPECT_FLOAT_EQ(mana->bar->fillAmount, 0.25f);
    // From here the bar has to follow by itself, as neither a frame nor another call comes before
    // the check.
    energy.SetToFull();
    EXPECT_FLOAT_EQ(mana->bar->fillAmount, 1.0f);

    // A restart: the hero goes first, then the bar follows the new one.
    Destroy(spells->GetGameObject());
    Frame();
    // The new hero starts without mana, so the bar must drop from the full value left by the old
    // one.
    auto* next = Add("Hero", Vec3(0.0f))->AddComponent<PlayerSpells>();
    mana->AwakeUnit(next);
    EXPECT_FLOAT_EQ(mana->bar->fillAmount, 0.0f);
    Destroy(mana->GetGameObject());
    Frame();
    next->Mana().Lose(0.1f); // the destroyed bar left the events
}

TEST_F(BarsTest, ExperienceBarShowsProgressAndLevel)
{
    GameObject* o = Add("ExperienceBar", Vec3(0.0f));
    auto* xp = o->AddComponent<ExperienceBar>();
    xp->bar.Reset(AddSprite("Bar", Vec3(0.0f), {215, 4}));
    xp->levelText.Reset(Add("Level", Vec3(0.0f), Vec3(12.0f))->AddComponent<UiLabel>());
    // Declared here so that it outlives the bar, which is destroyed before the last change.
    CharacterLevel level;
    xp->Follow(&level);
    EXPECT_EQ(xp->levelText->Text(), "1");
    // Ten more than the first level needs, so the bar shows level 2 with a little progress and not
    // an empty bar.
    level.Add(CharacterLevel::EXP_FOR_FIRST_LEVEL + 10);
    EXPECT_EQ(xp->levelText->Text(), "2");
    EXPECT_FLOAT_EQ(xp->bar->fillAmount, level.Progress());
    Destroy(o);
    Frame();
    // The level still raises its events, and the destroyed bar must no longer be among the
    // listeners.
    level.Add(10);
}

// Adds a health bar with all its parts to the units and camera of the base fixture. The references
// are set before the frame at the end, because the bar hides its placeholder and outlines while it
// wakes. Tests can therefore use it at once.
class HeroHealthBarTest : public BarsTest
{
protected:
    HeroHealthBarTest()
    {
        GameObject* o = Add("HealthBar", Vec3(0.0f));
        // Its place, (40, -34), is where the row of buff icons begins, and the icon tests count
        // from it.
        placeholder = Add("BuffDisplay", {40, -34, 0}, Vec3(1.0f), o);
        bar = o->AddComponent<HealthBar>();
        bar->bar.Reset(AddSprite("Bar", Vec3(0.0f), {150, 14}, o));
        bar->portraitSprite.Reset(AddSprite("Portrait", Vec3(0.0f), {44, 44}, o));
        bar->buffDisplay.Reset(placeholder);
        // Goes over pointers to the two references, so that each outline gets an object of its
        // own.
        for (Ref<HitOutline>* outline : {&bar->hitOutline, &bar->hitBox})
        {
            GameObject* flash = Add("Outline", Vec3(0.0f), {44, 44, 1}, o);
            flash->AddComponent<UiSprite>()->atlas = atlas;
            outline->Reset(flash->AddComponent<HitOutline>());
        }
        Frame(); // wake and first frame
    }

    HealthBar* bar = nullptr;
    GameObject* placeholder = nullptr;
};

TEST_F(HeroHealthBarTest, ShowsTheTargetsLifeAndPortrait)
{
    EXPECT_FALSE(placeholder->ActiveSelf());
    EXPECT_FALSE(bar->hitOutline->GetGameObject()->ActiveSelf());
    Attackable* hero = Unit(100);
    auto* icon = world.CreateObject("Icon", hero->GetTransform())->AddComponent<SpritePicker>();
    icon->spriteName = "portraitDwarf";
    hero->icon.Reset(icon);
    hero->curLife = 40.0f;
    // Life and portrait are shown at once, without a frame: 40 of 100 gives 0.4.
    bar->SetCurTarget(hero);
    EXPECT_FLOAT_EQ(bar->bar->fillAmount, 0.4f);
    EXPECT_EQ(bar->portraitSprite->spriteName, "portraitDwarf");
    // No event is raised here, so the bar has to read the life again in its own update.
    hero->curLife = 30.0f;
    Frame();
    EXPECT_FLOAT_EQ(bar->bar->fillAmount, 0.3f);

    Attackable* plain = Unit(100);
    // This unit has no icon reference. The bar logs that and leaves the old portrait in place,
    // while the rest of the target still changes.
    bar->SetCurTarget(plain);
    EXPECT_EQ(bar->portraitSprite->spriteName, "portraitDwarf")
        << "a target without an icon keeps the portrait";
    EXPECT_TRUE(log.Contains("no SpritePicker on Unit"));
}

TEST_F(HeroHealthBarTest, AHitFlashesBothOutlinesWhiteAndFadesThem)
{
    // Sets both outlines active at full alpha straight away; the fade starts with the next frames.
    bar->glowHitOutline();
    for (HitOutline* outline : {bar->hitOutline.Get(), bar->hitBox.Get()})
    {
        EXPECT_TRUE(outline->GetGameObject()->ActiveSelf());
        EXPECT_FLOAT_EQ(outline->sprite->Alpha(), 1.0f);
    }
    for (int f = 0; f < 20; ++f)
        Frame();
    EXPECT_NEAR(bar->hitBox->sprite->Alpha(), 0.0f, 1e-3f);
}

TEST_F(HeroHealthBarTest, BuffIconsStandInARowFromThePlaceholder)
{
    UiSprite* a = bar->AddBuffIcon(atlas, "button");
    UiSprite* b = bar->AddBuffIcon(atlas, "button");
    UiSprite* c = bar->AddBuffIcon(atlas, "button");
    // The step is 30 units: 40, 70 and then 100 for the third icon.
    EXPECT_EQ(c->GetTransform()->LocalPosition(), Vec3(100, -34, 0));
    // Taking out the first icon closes the gap, so the others each move 30 to the left.
    bar->RemoveBuffIcon(a);
    EXPECT_EQ(b->GetTransform()->LocalPosition(), Vec3(40, -34, 0));
    EXPECT_EQ(c->GetTransform()->LocalPosition(), Vec3(70, -34, 0));
    // Builds the row anew from the shown unit's buffs. The icons above were added by hand and
    // belong to no buff, so none of them stays.
    bar->actBuffs(); // the hero has no buffs: the row empties
    EXPECT_TRUE(bar->buffIcons.empty());
}

// A level display that is only the health bar.
struct BarOnlyDisplay final : LevelDisplay
{
    // The bar is borrowed and must outlive this display.
    explicit BarOnlyDisplay(HealthBar* bar) : bar(bar) {}
    HealthBar* bar;
    HeroHealthBar& PlayerHealthBar() override { return *bar; }
    EmblemSlot* SpellDisplay() override { return nullptr; }
    void ShowInterface() override {}
    void ShowComboCounter(int, int, const std::string&, float) override {}
    void HideComboCounter() override {}
    void ShowGoldPopup(const Transform&, const std::string&) override {}
    void ShowNotification(const std::string&, const std::string&) override {}
};

TEST_F(HeroHealthBarTest, TheRowShowsTheIconsOfTheShownUnitsRunningBuffs)
{
    // The buffs below name their atlas by text, so it has to be registered before their icons can
    // be found.
    UiAtlas::Register(atlas);
    BarOnlyDisplay display(bar);
    test::TestScope scope(world);
    // The display has to be in place before any buff starts, as this is how the row's bar is
    // reached.
    scope.level.Provide<LevelDisplay>(display);
    Attackable* hero = Unit(100);
    auto* buffs = hero->GetGameObject()->AddComponent<BuffableObject>();
    Attackable* other = Unit(100);
    auto* otherBuffs = other->GetGameObject()->AddComponent<BuffableObject>();
    bar->SetCurTarget(hero);
    GameObject* shrine = world.CreateObject("Shrine");
    auto* carrier = shrine->AddComponent<BuffableObject>();
    for (const char* icon : {"button", "", "hilite"})
    {
        auto d = std::make_shared<SourceBuff>();
        d->triggerType = SourceBuff::BuffTriggerType::TriggerOnUse;
        // The first letter picks the type: "button" gives Frost, "hilite" gives FireWeapon and the
        // empty name gives IceWeapon1, so the three buffs all differ.
        d->type = *icon == 'b' ? BuffType::Frost : *icon ? BuffType::FireWeapon : BuffType::IceWeapon1;
        d->maxLifeTime = 1.0f;
        d->iconAtlas = "Test";
        d->iconName = icon;
        carrier->AddSourceBuff(d);
    }
    // Buffs on another unit leave the row alone.
    carrier->CheckSourceBuffByUse(*otherBuffs);
    EXPECT_TRUE(bar->buffIcons.empty());
    carrier->CheckSourceBuffByUse(*buffs);
    // Three buffs start but two icons show, as the one without an icon name gets no place in the
    // row. The others keep their order.
    ASSERT_EQ(bar->buffIcons.size(), 2u);
    EXPECT_EQ(bar->buffIcons[0]->spriteName, "button");
    EXPECT_EQ(bar->buffIcons[1]->spriteName, "hilite");
    // Makes its own shared pointer first, so the buff stays alive while it is taken out of the
    // list it came from. The first entry is the one shown as "button".
    buffs->RemoveOperatingBuff(std::shared_ptr<Buff>(buffs->ActiveBuffs()[0]));
    Frame();
    ASSERT_EQ(bar->buffIcons.size(), 1u);
    EXPECT_EQ(bar->buffIcons[0]->spriteName, "hilite");
}

} // namespace
} // namespace qg::test
