#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace qg
{

class GameObject;
class SkinnedMeshRenderer;
class Transform;

// Dresses the hero's model on its first frame: the equipped weapon in the
// weapon bone, and the body mesh of the current armour set (the king's with
// the king's axe) with its texture; every other body mesh is switched off.
class PlayerAppearance : public Component
{
public:
    QG_COMPONENT(PlayerAppearance)

    static constexpr const char* WEAPON_PATH = "Models/Units/Player/Weapons/";
    static constexpr const char* TEXTURE_PATH = "Models/Units/Player/Dwarf/Textures/texture_";

    void Start() override;
    void RemapReferences(const ObjectMap& map) override;

    // Where weapon effects attach; null without a weapon.
    Transform* WeaponFXTrans() const;

    std::vector<Ref<SkinnedMeshRenderer>> playerMesh;
    Ref<GameObject> weaponBone;
    bool isMainMenu = false;

private:
    void dressWeapon(const std::string& model);
    void dressBody(const std::string& meshName, const std::string& texturePath);

    Ref<GameObject> weaponFX;
};

} // namespace qg
