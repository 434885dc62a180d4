#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qg
{

class GameObject;
class SkinnedMeshRenderer;

// The model's material colours as they were when the unit was created, so the
// hit flash can return to them; a tint that owns the colour blocks the flash.
class MaterialColorData : public Component
{
public:
    QG_COMPONENT(MaterialColorData)

    // The object's colour data, added (and read) when it has none.
    static MaterialColorData& Of(GameObject& object);
    // The first skinned mesh renderer among the object and its children.
    static SkinnedMeshRenderer* ModelRenderer(const GameObject& object);

    // Reads "_Color", "_SpecColor" and "_Emission" from the model's material.
    void Awake() override;

    const Color& MainColor() const { return mainColor; }
    const Color& SpecColor() const { return specColor; }
    const Color& EmissiveColor() const { return emissiveColor; }
    bool BlockColorChange() const { return blockColorChange; }
    void SetBlockColorChange(bool value) { blockColorChange = value; }

    Color mainColor;
    Color specColor;
    Color emissiveColor;
    // While set, hits show no flash.
    bool blockColorChange = false;
};

} // namespace qg
