#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"
#include "ui/ingame_gui.h"

#include <string>

namespace qg
{

class Camera;
class UiLabel;

// A text that rises from a point of the level and fades out, as for picked-up gold.
class TextPopup : public Component, public PopupText
{
public:
    QG_COMPONENT(TextPopup)

    static constexpr float yPopupOffset = 50.0f;

    float lifeTime = 1.0f;
    float screenSpace = 0.1f; // rise over the whole life, as a share of the screen height
    float curLifeTime = 0.0f;

    void showText(const std::string& text, Transform& container, const Vec3& worldPosition, Camera* camera,
                  float aspectRatio) override;

    void LateUpdate() override;
    void RemapReferences(const ObjectMap& map) override;

private:
    Ref<UiLabel> label;
    Ref<Camera> mainCamera;
    Vec3 targetPosition{0.0f};
    float aspectRatio = 1.0f;
};

} // namespace qg
