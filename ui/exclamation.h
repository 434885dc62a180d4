#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"
#include "engine/ui/base/ui_camera.h"
#include "ui/viewable.h"

#include <vector>

namespace qg
{

class GameObject;

// The new-item marker of a button or row: lit while one of its viewables
// holds unseen news. Once the marker shows inside the visible band of the
// screen, the news count as seen and the marker fades.
class Exclamation : public Component
{
public:
    QG_COMPONENT(Exclamation)

    Ref<GameObject> exclamationMarker;
    std::vector<IViewable*> viewable; // not owned
    Ref<UiCamera> uiCam;
    bool viewed = false;

    void Init(std::vector<IViewable*> viewables);
    void UpdateMarker(bool instant);
    void HideMarker();

    void Start() override;
    void Update() override;

    // Whether a viewport point lies in the band where news count as seen.
    static bool InViewBand(const Vec2& viewport)
    {
        return viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.1f && viewport.y < 0.8f;
    }

    void RemapReferences(const ObjectMap& map) override
    {
        map.Remap(exclamationMarker);
        map.Remap(uiCam);
    }

private:
    bool unseen() const;
};

} // namespace qg
