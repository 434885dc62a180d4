/*
 * Connects the text names in scene and template files to the interface component types and their
 * members. Field binds a member directly, Reference binds a link to another object, and Property
 * runs a lambda that parses the text and returns whether it was accepted. Settings shared by
 * several types are added by widgetFields and tweenFields, and enum values go through parseEnum.
 * The strings are part of the file format, so changing one breaks the files that use it.
 */
#include "engine/ui/ui_components.h"

#include "engine/assets/component_registry.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_atlas.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_drag_panel_contents.h"
#include "engine/ui/ui_draggable_panel.h"
#include "engine/ui/ui_event_listener.h"
#include "engine/ui/ui_font.h"
#include "engine/ui/ui_image_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_bar.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_spring_panel.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_tweens.h"

#include <array>
#include <utility>

namespace qg
{

namespace
{

// Finds the enum value for a name by exact, case-sensitive comparison: "EaseOut" matches,
// "easeout" does not. On a miss it returns false and leaves out untouched, so the member keeps the
// value it had. E is deduced from both the table and out, so the two must agree on the enum type.
template <class E, size_t N> bool parseEnum(std::string_view text, const std::array<std::pair<const char*, E>, N>& names, E& out)
{
    for (auto& [name, value] : names)
        if (text == name)
        {
            out = value;
            return true;
        }
    return false;
}

// Serves both the widgets' pivot and the anchor's side. The count must match the entries: a larger
// one would leave pairs with a null name, which parseEnum would then compare with the text.
const std::array<std::pair<const char*, UiPivot>, 9> PIVOTS{{{"TopLeft", UiPivot::TopLeft},
                                                              {"Top", UiPivot::Top},
                                                              {"TopRight", UiPivot::TopRight},
                                                              {"Left", UiPivot::Left},
                                                              {"Center", UiPivot::Center},
                                                              {"Right", UiPivot::Right},
                                                              {"BottomLeft", UiPivot::BottomLeft},
                                                              {"Bottom", UiPivot::Bottom},
                                                              {"BottomRight", UiPivot::BottomRight}}};

// A member of a base class as a member of T, which the builder takes.
template <class T, class B, class V> V T::*of(V B::*member)
{
    // A pointer to a base member converts implicitly to one of a derived class, but template
    // deduction does not apply that conversion. Naming T at the call makes it happen here, as in
    // of<T>(&UiWidget::color), where B and V are deduced.
    return member;
}

// Adds the settings sprites and labels share through UiWidget. It takes the builder by non-const
// reference, so callers must hold it in a variable; the temporary returned by Register would not
// bind.
template <class T> void widgetFields(ComponentRegistry::Builder<T>& b)
{
    b.Field("color", of<T>(&UiWidget::color)).Property("pivot", [](T& w, std::string_view t) {
        return parseEnum(t, PIVOTS, w.pivot);
    });
}

// Adds the settings common to the tweens, with T deduced from the builder. The types of from and
// to follow the tween, such as Vec3 for a position and float for an alpha. onFinished is left out
// because a std::function has no text form; a tween set up in a file reports its end through
// eventReceiver and callWhenFinished, which finish uses together.
template <class T> void tweenFields(ComponentRegistry::Builder<T>& b)
{
    // Static storage lets the lambda below use the table without capturing it, and keeps it valid
    // when the lambda runs after this function has returned.
    static const std::array<std::pair<const char*, UiTweenMethod>, 4> methods{{{"Linear", UiTweenMethod::Linear},
                                                                               {"EaseIn", UiTweenMethod::EaseIn},
                                                                               {"EaseOut", UiTweenMethod::EaseOut},
                                                                               {"EaseInOut", UiTweenMethod::EaseInOut}}};
    b.Field("from", &T::from)
        .Field("to", &T::to)
        .Field("duration", of<T>(&UiTweener::duration))
        .Field("delay", of<T>(&UiTweener::delay))
        .Field("ignoreTimeScale", of<T>(&UiTweener::ignoreTimeScale))
        .Field("playOnEnable", of<T>(&UiTweener::playOnEnable))
        .Field("callWhenFinished", of<T>(&UiTweener::callWhenFinished))
        .Reference("eventReceiver", of<T>(&UiTweener::eventReceiver))
        .Property("method", [](T& t, std::string_view s) { return parseEnum(s, methods, t.method); });
}

} // namespace

// Each Register call ties one name to one component type, and the calls chained to it describe
// that type's settings. The lambdas run later, when a value is set, so they must not depend on
// locals of this function.
void RegisterUiComponents(ComponentRegistry& registry)
{
    registry.Register<UiRoot>("UiRoot").Field("manualHeight", &UiRoot::manualHeight);
    registry.Register<UiCamera>("UiCamera")
        .Field("useMouse", &UiCamera::useMouse)
        .Field("useTouch", &UiCamera::useTouch)
        .Field("mouseClickThreshold", &UiCamera::mouseClickThreshold)
        .Field("touchClickThreshold", &UiCamera::touchClickThreshold);
    registry.Register<UiPanel>("UiPanel")
        .Field("alpha", &UiPanel::alpha)
        .Field("clipRange", &UiPanel::clipRange)
        .Field("clipSoftness", &UiPanel::clipSoftness)
        .Property("clipping", [](UiPanel& p, std::string_view t) {
            // Built when the lambda first runs and reused afterwards. A new clipping mode needs an
            // entry here and a larger count before files can name it.
            static const std::array<std::pair<const char*, UiClipping>, 2> names{
                {{"None", UiClipping::None}, {"SoftClip", UiClipping::SoftClip}}};
            return parseEnum(t, names, p.clipping);
        });
    registry.Register<UiAnchor>("UiAnchor")
        .Field("relativeOffset", &UiAnchor::relativeOffset)
        .Field("pixelOffset", &UiAnchor::pixelOffset)
        .Property("side", [](UiAnchor& a, std::string_view t) { return parseEnum(t, PIVOTS, a.side); });

    // Held in a variable so that widgetFields can add the shared settings before the sprite's own.
    auto sprite = registry.Register<UiSprite>("UiSprite");
    widgetFields(sprite);
    sprite.Field("spriteName", &UiSprite::spriteName)
        .Field("fillAmount", &UiSprite::fillAmount)
        .Field("invert", &UiSprite::invert)
        .Property("atlas",
                  [](UiSprite& s, std::string_view t) {
                      // The atlas is looked up when the value is set, so it must have been passed
                      // to UiAtlas::Register under this name beforehand. A miss clears any atlas
                      // the sprite had and returns false. Registering another atlas under the same
                      // name later does not change sprites already set.
                      s.atlas = UiAtlas::Find(std::string(t));
                      return s.atlas != nullptr;
                  })
        .Property("spriteType",
                  [](UiSprite& s, std::string_view t) {
                      static const std::array<std::pair<const char*, UiSpriteType>, 4> names{
                          {{"Simple", UiSpriteType::Simple},
                           {"Sliced", UiSpriteType::Sliced},
                           {"Tiled", UiSpriteType::Tiled},
                           {"Filled", UiSpriteType::Filled}}};
                      return parseEnum(t, names, s.type);
                  })
        .Property("fillDirection", [](UiSprite& s, std::string_view t) {
            static const std::array<std::pair<const char*, UiFillDirection>, 2> names{
                {{"Horizontal", UiFillDirection::Horizontal}, {"Radial360", UiFillDirection::Radial360}}};
            return parseEnum(t, names, s.fillDirection);
        });

    auto label = registry.Register<UiLabel>("UiLabel");
    widgetFields(label);
    label.Field("lineWidth", &UiLabel::lineWidth)
        .Field("supportEncoding", &UiLabel::supportEncoding)
        .Property("text",
                  [](UiLabel& l, std::string_view t) {
                      // Goes through SetText instead of binding a member, and any text is
                      // accepted, including an empty one.
                      l.SetText(std::string(t));
                      return true;
                  })
        .Property("font", [](UiLabel& l, std::string_view t) {
            std::string path(t);
            // The two reference fonts by their paths, any other font directly.
            l.font = path == "Fonts/Roboto" || path == "Fonts/Georgia" ? UiFont::Reference(path) : UiFont::Load(path);
            return true;
        });

    registry.Register<UiBoxCollider>("UiBoxCollider").Field("center", &UiBoxCollider::center).Field("size", &UiBoxCollider::size);
    registry.Register<UiEventListener>("UiEventListener");
    registry.Register<UiImageButton>("UiImageButton")
        .Reference("target", &UiImageButton::target)
        .Field("normalSprite", &UiImageButton::normalSprite)
        .Field("hoverSprite", &UiImageButton::hoverSprite)
        .Field("pressedSprite", &UiImageButton::pressedSprite);
    registry.Register<UiSlider>("UiSlider")
        .Reference("foreground", &UiSlider::foreground)
        .Reference("thumb", &UiSlider::thumb)
        .Field("fullSize", &UiSlider::fullSize)
        .Field("numberOfSteps", &UiSlider::numberOfSteps)
        .Property("direction", [](UiSlider& s, std::string_view t) {
            // Has the same words as the scroll bar's table but a different enum type, so parseEnum
            // could not use one table for both.
            static const std::array<std::pair<const char*, UiSliderDirection>, 2> names{
                {{"Horizontal", UiSliderDirection::Horizontal}, {"Vertical", UiSliderDirection::Vertical}}};
            return parseEnum(t, names, s.direction);
        });
    registry.Register<UiDraggablePanel>("UiDraggablePanel")
        .Field("scale", &UiDraggablePanel::scale)
        .Field("restrictWithinPanel", &UiDraggablePanel::restrictWithinPanel)
        .Field("disableDragIfFits", &UiDraggablePanel::disableDragIfFits)
        .Field("momentumAmount", &UiDraggablePanel::momentumAmount)
        .Field("restrictTopOffset", &UiDraggablePanel::restrictTopOffset)
        .Field("restrictBottomOffset", &UiDraggablePanel::restrictBottomOffset)
        .Reference("horizontalScrollBar", &UiDraggablePanel::horizontalScrollBar)
        .Reference("verticalScrollBar", &UiDraggablePanel::verticalScrollBar)
        .Property("dragEffect", [](UiDraggablePanel& p, std::string_view t) {
            // Names must match in full: "Momentum" does not select MomentumAndSpring, nor the
            // reverse.
            static const std::array<std::pair<const char*, UiDragEffect>, 3> names{
                {{"None", UiDragEffect::None},
                 {"Momentum", UiDragEffect::Momentum},
                 {"MomentumAndSpring", UiDragEffect::MomentumAndSpring}}};
            return parseEnum(t, names, p.dragEffect);
        });
    registry.Register<UiScrollBar>("UiScrollBar")
        .Reference("background", &UiScrollBar::background)
        .Reference("foreground", &UiScrollBar::foreground)
        .Property("direction", [](UiScrollBar& b, std::string_view t) {
            static const std::array<std::pair<const char*, UiScrollBarDirection>, 2> names{
                {{"Horizontal", UiScrollBarDirection::Horizontal}, {"Vertical", UiScrollBarDirection::Vertical}}};
            return parseEnum(t, names, b.direction);
        });
    registry.Register<UiDragPanelContents>("UiDragPanelContents")
        .Reference("draggablePanel", &UiDragPanelContents::draggablePanel);
    registry.Register<UiSpringPanel>("UiSpringPanel").Field("target", &UiSpringPanel::target).Field("strength", &UiSpringPanel::strength);

    // Each tween's builder gets a variable for the same reason as the sprite's, and its type
    // selects the tweenFields instance. These four need nothing beyond the shared settings.
    auto position = registry.Register<UiTweenPosition>("UiTweenPosition");
    tweenFields(position);
    auto scale = registry.Register<UiTweenScale>("UiTweenScale");
    tweenFields(scale);
    auto alpha = registry.Register<UiTweenAlpha>("UiTweenAlpha");
    tweenFields(alpha);
    auto colour = registry.Register<UiTweenColor>("UiTweenColor");
    tweenFields(colour);
}

} // namespace qg
