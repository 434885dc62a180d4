#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"
#include "engine/ui/base/ui_event_receiver.h"

#include <string>
#include <vector>

namespace qg
{

class UiSprite;

// One tab of a group: the tabs under the same parent, of which one at a
// time is active and shows its pressed sprite.
class UITabButton : public Component, public UiEventReceiver
{
public:
    QG_COMPONENT(UITabButton)

    Ref<UiSprite> target; // the first sprite in the children unless set
    std::string normalSprite;
    std::string pressedSprite;

    void Awake() override;
    void OnEnable() override;
    void OnPress(bool pressed) override;

    bool TabActivated() const { return tabActivated; }
    void SetTabActivated(bool value);
    void deactivate();

    void RemapReferences(const ObjectMap& map) override;

private:
    void show(const std::string& sprite);

    bool tabActivated = false;
    std::vector<Ref<UITabButton>> buttonGroup;
};

} // namespace qg
