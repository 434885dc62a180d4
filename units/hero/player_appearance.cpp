/*
 * Turns the wardrobe's current outfit into what is seen on the hero: a weapon instance hung on the
 * weapon bone and one body mesh left active with its texture. The two steps are independent, so a
 * weapon that cannot be loaded does not stop the body from being dressed.
 */
#include "units/hero/player_appearance.h"

#include "core/context/scope.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/render/components/renderer.h"
#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/resources/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/services/progression_services.h"

namespace qg
{

void PlayerAppearance::Start()
{
    auto wardrobe = ScopeOf(*this).Find<HeroWardrobe>();
    HeroOutfit outfit = wardrobe ? wardrobe->CurrentOutfit() : HeroOutfit{};
    // The king's axe overrides the armour set. Otherwise a set id of "iron" picks the mesh
    // "model_iron" and the texture path ending in "texture_iron".
    bool king = outfit.weaponType == "kingsaxe";
    dressWeapon(outfit.weaponModel);
    dressBody(king ? "model_king" : "model_" + outfit.setId,
              std::string(TEXTURE_PATH) + (king ? "king" : outfit.setId));
}

void PlayerAppearance::dressWeapon(const std::string& model)
{
    GameObject* bone = weaponBone.Get();
    World* world = GetGameObject()->GetWorld();
    if (!bone || !world)
        return;
    std::shared_ptr<Template> weapon = ResourceStore::Instance().Load<Template>(WEAPON_PATH + model);
    if (!weapon)
        return;
    GameObject* made = world->Instantiate(weapon->Root(), &bone->GetTransform());
    Transform& t = made->GetTransform();
    // The new weapon takes the hero's own local scale, sits at the bone's origin and is turned 270
    // degrees about z, which is the same as a quarter turn back.
    t.SetLocalScale(GetTransform()->LocalScale());
    t.SetLocalPosition(Vec3(0.0f));
    t.SetLocalEulerAngles(Vec3(0.0f, 0.0f, 270.0f));
    // The effect child is optional; without it the reference is empty and WeaponFXTrans returns
    // null.
    Transform* effect = t.Find("WeaponEffect");
    weaponFX.Reset(effect ? effect->GetGameObject() : nullptr);
    if (!isMainMenu)
        return;
    // Only in the main menu: the outline colour is set to fully transparent, and the weapon with
    // all its children moves to the menu character's layer.
    for (Renderer* part : made->GetComponentsInChildren<Renderer>(true))
        if (part->SharedMaterial())
            part->GetMaterial()->SetColor("_OutlineColor", Color(0.0f, 0.0f, 0.0f, 0.0f));
    made->SetLayerRecursively(Layers::NameToLayer("MainMenuCharacter"));
}

void PlayerAppearance::dressBody(const std::string& meshName, const std::string& texturePath)
{
    for (const Ref<SkinnedMeshRenderer>& entry : playerMesh)
    {
        SkinnedMeshRenderer* mesh = entry.Get();
        if (!mesh)
            continue;
        GameObject* object = mesh->GetGameObject();
        // The object's name must equal the wanted mesh name exactly; if none matches, every listed
        // body ends up switched off.
        if (object->Name() != meshName)
        {
            object->SetActive(false);
            continue;
        }
        LogMessage("Loading texture: " + texturePath);
        if (mesh->SharedMaterial())
            mesh->SharedMaterial()->SetMainTexture(ResourceStore::Instance().Load<Texture>(texturePath));
    }
}

Transform* PlayerAppearance::WeaponFXTrans() const
{
    GameObject* effect = weaponFX.Get();
    return effect ? &effect->GetTransform() : nullptr;
}

// Each Ref member has to pass through the map here; one added to the class but left out would keep
// pointing at the old object.
void PlayerAppearance::RemapReferences(const ObjectMap& map)
{
    for (Ref<SkinnedMeshRenderer>& mesh : playerMesh)
        map.Remap(mesh);
    map.Remap(weaponBone);
    map.Remap(weaponFX);
}

} // namespace qg
