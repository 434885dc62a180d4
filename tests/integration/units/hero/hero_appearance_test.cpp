/*
 * Checks which body mesh, set texture and weapon a hero model shows for the equipped set and
 * weapon. One test inspects the hero that the running level has built; the other equips sets and
 * weapons through their managers and then creates fresh models from the hero's template. Equipment
 * is chosen before a model is created, and the result is read after the model has had time to
 * start. The helpers reduce a model to the names of its shown bodies and the single object on its
 * weapon bone.
 */
#include "integration/units/level_scene_fixture.h"

#include "core/context/scope.h"
#include "core/helpers/asset_library.h"
#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/render/components/weapon_trail.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/resources/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "progression/sets/set_collection.h"
#include "progression/sets/set_collection_manager.h"
#include "progression/weapons/weapon_manager.h"
#include "units/combat/material_color_data.h"
#include "units/hero/player.h"
#include "units/hero/player_appearance.h"
#include "units/movement/animation_handler.h"
#include "units/parts/unit_manager.h"

#include <string>
#include <vector>

namespace qg::test
{
namespace
{

class HeroAppearance : public LevelScene
{
protected:
    void SetUp() override
    {
        // The set's texture is served once a renderer has started (an
        // earlier level may have stored its atlas without one).
        RegisterRenderResources(ResourceStore::Instance());
        LevelScene::SetUp();
    }
    // The names of the body meshes still switched on below the model.
    static std::vector<std::string> shownBodies(const GameObject& model)
    {
        std::vector<std::string> names;
        // Called without the flag for inactive objects, the search passes over bodies that are
        // switched off, so a second body left on makes the list differ from the one expected name.
        for (SkinnedMeshRenderer* mesh : model.GetComponentsInChildren<SkinnedMeshRenderer>())
            names.push_back(mesh->GetGameObject()->Name());
        return names;
    }
    // Null means a missing bone, an empty one or one with several children, so an old weapon left
    // beside the new one fails the caller's check.
    static const GameObject* weaponIn(const GameObject& model)
    {
        Transform* bone = model.GetTransform().Find("Body/ArmR/WeaponBone");
        return bone && bone->Children().size() == 1 ? bone->Children()[0]->GetGameObject() : nullptr;
    }
};

TEST_F(HeroAppearance, TheLevelsHeroWearsTheStartingAxeAndSet)
{
    ASSERT_TRUE(Game::IsRunning());
    ASSERT_NE(ScopeOf(world.get()).Get<UnitManager>()->Hero(), nullptr);
    GameObject& hero = *ScopeOf(world.get()).Get<UnitManager>()->Hero()->GetGameObject();
    ASSERT_NE(hero.GetTransform().Find("Model"), nullptr);
    GameObject& model = *hero.GetTransform().Find("Model")->GetGameObject();
    EXPECT_EQ(shownBodies(model), std::vector<std::string>{"model_grimbard"});
    ASSERT_NE(MaterialColorData::ModelRenderer(hero), nullptr);
    EXPECT_EQ(MaterialColorData::ModelRenderer(hero)->GetGameObject()->Name(), "model_grimbard")
        << "the hit flash takes the body that is shown";
    const std::string texture = "Models/Units/Player/Dwarf/Textures/texture_grimbard";
    std::shared_ptr<Texture> worn = MaterialColorData::ModelRenderer(hero)->SharedMaterial()->MainTexture();
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->Name(), texture);
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Loading texture: " + texture));

    const GameObject* weapon = weaponIn(model);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Name(), "grimbard");
    ASSERT_NE(model.GetComponent<PlayerAppearance>(), nullptr);
    PlayerAppearance& appearance = *model.GetComponent<PlayerAppearance>();
    ASSERT_NE(appearance.WeaponFXTrans(), nullptr);
    EXPECT_EQ(appearance.WeaponFXTrans()->GetGameObject()->Name(), "WeaponEffect");
    ASSERT_NE(model.GetComponent<PlayerAnimationHandler>(), nullptr);
    // The trail sits below the weapon object, so the handler's reference has to match the weapon
    // that was put on the bone.
    EXPECT_EQ(model.GetComponent<PlayerAnimationHandler>()->Trail(),
              weapon->GetComponentInChildren<WeaponTrail>());
}

TEST_F(HeroAppearance, TheSetPicksTheBodyAndTheKingsAxeTheKingsOutfit)
{
    ASSERT_TRUE(Game::IsRunning());
    const GameObject* hero = ScopeOf(world.get()).Get<AssetLibrary>()->Get("Units/Player/Dwarf/Dwarf");
    ASSERT_NE(hero, nullptr);
    // Taking just the Model child of the template gives a body to dress without creating a second
    // whole hero.
    const GameObject& modelTemplate = *hero->GetTransform().Find("Model")->GetGameObject();
    SetCollectionManager& sets = *ScopeOf(world.get()).Get<SetCollectionManager>();
    WeaponManager& weapons = *ScopeOf(world.get()).Get<WeaponManager>();
    struct Case
    {
        const char* set;
        int weapon;
        const char* body;
        const char* weaponModel;
    };
    // The third case wears the knight set like the first, yet weapon 12 turns the body into
    // model_king: there the weapon overrides the set.
    const Case cases[] = {
        {"knight", 0, "model_knight", "grimbard"},
        {"barbarian", 4, "model_barbarian", "bloodaxe"},
        {"knight", 12, "model_king", "kingsaxe"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body);
        // An id that matches no collection equips nothing and leaves the previous case's set on,
        // so the ids in the table must exist.
        for (SetCollection* set : sets.Collections())
            if (set->id == c.set)
                sets.Equip(*set);
        weapons.EquipWeapon(c.weapon);
        GameObject* model = world->Instantiate(modelTemplate);
        // The short run lets the new model start and dress itself before it is inspected.
        seconds(0.1f);
        EXPECT_EQ(shownBodies(*model), std::vector<std::string>{c.body});
        const GameObject* weapon = weaponIn(*model);
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->Name(), c.weaponModel);
        Destroy(model);
    }
}

} // namespace
} // namespace qg::test
