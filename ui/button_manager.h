#pragma once

#include "core/records/options.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <vector>

namespace qg
{

class ButtonHandler;
class GamepadDevice;
class GameObject;
class UiDraggablePanel;
class UiSprite;

// Focus navigation: a gamepad or the keyboard moves a highlight over up to
// four columns of buttons and presses the focused one. Switches itself off
// on its first frame unless controller navigation is on.
class ButtonManager : public Component
{
public:
    QG_COMPONENT(ButtonManager)

    using Column = std::vector<Ref<ButtonHandler>>;

    Ref<ButtonHandler> currentButton;
    Column buttonCol1;
    Column buttonCol2;
    Column buttonCol3;
    Column buttonCol4;
    Ref<UiSprite> buttonHiLite;
    Ref<UiSprite> frameHiLite; // sliced
    bool cycleX = false;
    bool cycleY = false;
    bool scollY = false; // vertical input scrolls scrollPanel instead
    Ref<UiDraggablePanel> scrollPanel;
    // The build switch; a manager may be given its own value (tests).
    bool useController = Options::UseController;

    static constexpr float GAMEPAD_THRESHOLD = 0.7f;

    ButtonManager() = default;
    ButtonManager(const ButtonManager& other);
    ~ButtonManager() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void BuildButtonList();
    void SetFocus(bool manual);
    void ActivateButton(int buttonNum);
    void ClearFocus() { hasFocus = false; }
    // One step of the focus in a grid direction (x columns, y rows; -1 is up).
    void MoveFocus(const Vec2& direction);
    void UpdatePosition();

    bool HasFocus() const { return hasFocus; }
    ButtonHandler* PreviousButton() const { return previousButton.Get(); }
    const std::vector<Column>& ButtonList() const { return buttonList; }

    void RemapReferences(const ObjectMap& map) override;

private:
    struct Cell
    {
        int column = 0;
        int row = 0;
    };
    Cell findCurrentPosition() const;
    void moveFocusCycle(const Cell& from, const Vec2& direction);
    void moveFocusNoCycle(const Cell& from, const Vec2& direction);
    void changeTo(ButtonHandler* target);
    static void setShown(UiSprite* sprite, bool shown);

    Ref<ButtonHandler> previousButton;
    std::vector<Column> buttonList;
    bool hasFocus = false;
    // The objects whose transforms the highlight and the frame follow.
    Ref<GameObject> targetTransform;
    Ref<GameObject> targetFrameTransform;
    HandlerId attachedHandler = 0;
    bool subscribed = false;
};

} // namespace qg
