/*
 * Registers the interface components under text names, each with the members that can be set by
 * name. Plain members are bound directly, and enums go through name tables and parseEnum. Atlases,
 * textures, fonts and label text go through small functions that turn text into a value and return
 * whether it was accepted. widgetFields and tweenFields add members that several components
 * inherit. RegisterUiComponents has to run before the registry is asked for these names, and a
 * name changed here must change in the data that uses it.
 */
#include "engine/ui/registry/ui_components.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/render/gpu/texture.h"
#include "engine/ui/base/ui_anchor.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/base/ui_box_collider.h"
#include "engine/ui/base/ui_camera.h"
#include "engine/ui/widgets/ui_drag_panel_contents.h"
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/base/ui_event_listener.h"
#include "engine/ui/base/ui_font.h"
#include "engine/ui/widgets/ui_image_button.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/base/ui_panel.h"
#include "engine/ui/base/ui_resources.h"
#include "engine/ui/base/ui_root.h"
#include "engine/ui/widgets/ui_scroll_bar.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/ui/widgets/ui_spring_panel.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "engine/ui/base/ui_texture.h"
#include "engine/ui/tweens/ui_tweens.h"

#include <array>
#include <utility>

namespace qg
{

namespace
{

// N must equal the number of entries given. A larger N would leave pairs with a null name, and
// comparing text with null in parseEnum is undefined behaviour.
template <class E, size_t N> using Names = std::array<std::pair<const char*, E>, N>;

// The match is exact and case-sensitive: "Top" is found in PIVOTS, "top" is not. On failure out is
// not written, so the component keeps the value it had.
template <class E, size_t N> bool parseEnum(std::string_view text, const Names<E, N>& names, E& out)
{
    for (auto& [name, value] : names)
        if (text == name)
        {
            out = value;
            return true;
        }
    return false;
}

// A property read by name from a table of enum values.
template <class T, class E, size_t N>
ComponentRegistry::Builder<T>& enumProperty(ComponentRegistry::Builder<T>& b, const std::string& name,
                                            E T::*member, const Names<E, N>& names)
{
    // The member pointer is copied into the function, but the table is held by reference and must
    // outlive every use of the property. The tables below are namespace constants; one local to a
    // function would dangle.
    return b.Property(name,
                      [member, &names](T& c, std::string_view t) { return parseEnum(t, names, c.*member); });
}

// A member of a base class as a member of T, which the builder takes.
template <class T, class B, class V> V T::*of(V B::*member)
{
    // The conversion from a base member to a derived one is implicit. The caller names T, while B
    // and V are deduced; without it &UiWidget::color would stay a member of UiWidget and not match
    // a builder for T.
    return member;
}

// Serves both the pivot of widgets and the side of UiAnchor, so an entry changed here changes
// both.
const Names<UiPivot, 9> PIVOTS{{{"TopLeft", UiPivot::TopLeft},
                                {"Top", UiPivot::Top},
                                {"TopRight", UiPivot::TopRight},
                                {"Left", UiPivot::Left},
                                {"Center", UiPivot::Center},
                                {"Right", UiPivot::Right},
                                {"BottomLeft", UiPivot::BottomLeft},
                                {"Bottom", UiPivot::Bottom},
                                {"BottomRight", UiPivot::BottomRight}}};
// A method added to the enum needs an entry here and a larger N; until then parseEnum rejects its
// name.
const Names<UiTweenMethod, 4> METHODS{{{"Linear", UiTweenMethod::Linear},
                                       {"EaseIn", UiTweenMethod::EaseIn},
                                       {"EaseOut", UiTweenMethod::EaseOut},
                                       {"EaseInOut", UiTweenMethod::EaseInOut}}};
const Names<UiClipping, 2> CLIPPINGS{{{"None", UiClipping::None}, {"SoftClip", UiClipping::SoftClip}}};
const Names<UiSpriteType, 4> SPRITE_TYPES{{{"Simple", UiSpriteType::Simple},
                                           {"Sliced", UiSpriteType::Sliced},
                                           {"Tiled", UiSpriteType::Tiled},
                                           {"Filled", UiSpriteType::Filled}}};
const Names<UiFillDirection, 2> FILL_DIRECTIONS{
    {{"Horizontal", UiFillDirection::Horizontal}, {"Radial360", UiFillDirection::Radial360}}};
// Has the same words as the scroll bar table, but the enums are distinct types, and enumProperty
// needs member and table to agree on E.
const Names<UiSliderDirection, 2> SLIDER_DIRECTIONS{
    {{"Horizontal", UiSliderDirection::Horizontal}, {"Vertical", UiSliderDirection::Vertical}}};
const Names<UiScrollBarDirection, 2> BAR_DIRECTIONS{
    {{"Horizontal", UiScrollBarDirection::Horizontal}, {"Vertical", UiScrollBarDirection::Vertical}}};
const Names<UiDragEffect, 3> DRAG_EFFECTS{{{"None", UiDragEffect::None},
                                           {"Momentum", UiDragEffect::Momentum},
                                           {"MomentumAndSpring", UiDragEffect::MomentumAndSpring}}};

// T must derive from UiWidget. The builder is taken and returned by reference, so callers pass a
// named one and can go on chaining on the result.
template <class T> ComponentRegistry::Builder<T>& widgetFields(ComponentRegistry::Builder<T>& b)
{
    b.Field("color", of<T>(&UiWidget::color));
    return enumProperty(b, "pivot", of<T>(&UiWidget::pivot), PIVOTS);
}

// Takes the builder by value, so the result of Register can be passed straight in. from and to are
// looked up through T, which lets each tween have its own value type; the other members come from
// UiTweener.
template <class T> void tweenFields(ComponentRegistry::Builder<T> b)
{
    b.Field("from", of<T>(&T::from))
        .Field("to", of<T>(&T::to))
        .Field("duration", of<T>(&UiTweener::duration))
        .Field("delay", of<T>(&UiTweener::delay))
        .Field("ignoreTimeScale", of<T>(&UiTweener::ignoreTimeScale))
        .Field("playOnEnable", of<T>(&UiTweener::playOnEnable))
        .Field("callWhenFinished", of<T>(&UiTweener::callWhenFinished))
        .Reference("eventReceiver", of<T>(&UiTweener::eventReceiver));
    enumProperty(b, "method", of<T>(&UiTweener::method), METHODS);
}

} // namespace

void RegisterUiComponents(ComponentRegistry& registry)
{
    // Setting this member does not change the scale by itself; ApplyScale derives it, 2 / 320 =
    // 0.00625 for the default.
    registry.Register<UiRoot>("UiRoot").Field("manualHeight", &UiRoot::manualHeight);
    registry.Register<UiCamera>("UiCamera")
        .Field("useMouse", &UiCamera::useMouse)
        .Field("useTouch", &UiCamera::useTouch)
        .Field("mouseClickThreshold", &UiCamera::mouseClickThreshold)
        .Field("touchClickThreshold", &UiCamera::touchClickThreshold)
        .Field("sendPointerEvents", &UiCamera::sendPointerEvents);
    // Kept in a named variable, as enumProperty takes the builder by non-const reference and is
    // called apart from the chain.
    auto panel = registry.Register<UiPanel>("UiPanel");
    panel.Field("alpha", &UiPanel::alpha)
        .Field("clipRange", &UiPanel::clipRange)
        .Field("clipSoftness", &UiPanel::clipSoftness);
    enumProperty(panel, "clipping", &UiPanel::clipping, CLIPPINGS);
    auto anchor = registry.Register<UiAnchor>("UiAnchor");
    anchor.Field("relativeOffset", &UiAnchor::relativeOffset).Field("pixelOffset", &UiAnchor::pixelOffset);
    enumProperty(anchor, "side", &UiAnchor::side, PIVOTS);

    auto sprite = registry.Register<UiSprite>("UiSprite");
    widgetFields(sprite)
        .Field("spriteName", &UiSprite::spriteName)
        .Field("fillAmount", &UiSprite::fillAmount)
        .Field("invert", &UiSprite::invert)
        .Property("atlas",
                  [](UiSprite& s, std::string_view t)
                  {
                      // The atlas is replaced before the test, so a failed load leaves the sprite
                      // with none and returns false.
                      s.atlas = LoadAtlas(std::string(t));
                      return s.atlas != nullptr;
                  });
    // The registered name is spriteType although the member is type, so data has to use the longer
    // one.
    enumProperty(sprite, "spriteType", &UiSprite::type, SPRITE_TYPES);
    enumProperty(sprite, "fillDirection", &UiSprite::fillDirection, FILL_DIRECTIONS);

    auto texture = registry.Register<UiTexture>("UiTexture");
    widgetFields(texture).Property("texture",
                                   [](UiTexture& w, std::string_view t)
                                   {
                                       // A failed load leaves mainTexture null, which
                                       // UiTexture::Fill draws as a plain rectangle of the
                                       // widget's colour; the false result reports the failure.
                                       w.mainTexture = ResourceStore::Instance().Load<Texture>(std::string(t));
                                       return w.mainTexture != nullptr;
                                   });

    auto label = registry.Register<UiLabel>("UiLabel");
    widgetFields(label)
        .Field("lineWidth", &UiLabel::lineWidth)
        .Field("supportEncoding", &UiLabel::supportEncoding)
        .Property("text",
                  [](UiLabel& l, std::string_view t)
                  {
                      // Goes through SetText instead of binding a member, and accepts whatever
                      // text it gets, an empty one included.
                      l.SetText(std::string(t));
                      return true;
                  })
        .Property("font",
                  [](UiLabel& l, std::string_view t)
                  {
                      // The whole path is compared, so "Roboto" without its folder goes to
                      // UiFont::Load.
                      std::string path(t);
                      // The two reference fonts by their paths, any other font directly.
                      l.font = path == "Fonts/Roboto" || path == "Fonts/Georgia" ? UiFont::Reference(path)
                                                                                 : UiFont::Load(path);
                      return true;
                  });

    registry.Register<UiBoxCollider>("UiBoxCollider")
        .Field("center", &UiBoxCollider::center)
        .Field("size", &UiBoxCollider::size);
    // Has no members to set here; registering makes the type known by its name.
    registry.Register<UiEventListener>("UiEventListener");
    registry.Register<UiImageButton>("UiImageButton")
        .Reference("target", &UiImageButton::target)
        .Field("normalSprite", &UiImageButton::normalSprite)
        .Field("hoverSprite", &UiImageButton::hoverSprite)
        .Field("pressedSprite", &UiImageButton::pressedSprite);
    auto slider = registry.Register<UiSlider>("UiSlider");
    slider.Reference("foreground", &UiSlider::foreground)
        .Reference("thumb", &UiSlider::thumb)
        .Field("fullSize", &UiSlider::fullSize)
        .Field("numberOfSteps", &UiSlider::numberOfSteps);
    enumProperty(slider, "direction", &UiSlider::direction, SLIDER_DIRECTIONS);
    auto view = registry.Register<UiDraggablePanel>("UiDraggablePanel");
    view.Field("scale", &UiDraggablePanel::scale)
        .Field("restrictWithinPanel", &UiDraggablePanel::restrictWithinPanel)
        .Field("disableDragIfFits", &UiDraggablePanel::disableDragIfFits)
        .Field("momentumAmount", &UiDraggablePanel::momentumAmount)
        .Field("restrictTopOffset", &UiDraggablePanel::restrictTopOffset)
        .Field("restrictBottomOffset", &UiDraggablePanel::restrictBottomOffset)
        .Reference("horizontalScrollBar", &UiDraggablePanel::horizontalScrollBar)
        .Reference("verticalScrollBar", &UiDraggablePanel::verticalScrollBar);
    // Accepts None, Momentum or MomentumAndSpring; another word returns false and leaves
    // dragEffect as it was.
    enumProperty(view, "dragEffect", &UiDraggablePanel::dragEffect, DRAG_EFFECTS);
    auto bar = registry.Register<UiScrollBar>("UiScrollBar");
    bar.Reference("background", &UiScrollBar::background).Reference("foreground", &UiScrollBar::foreground);
    enumProperty(bar, "direction", &UiScrollBar::direction, BAR_DIRECTIONS);
    registry.Register<UiDragPanelContents>("UiDragPanelContents")
        .Reference("draggablePanel", &UiDragPanelContents::draggablePanel);
    registry.Register<UiSpringPanel>("UiSpringPanel")
        .Field("target", &UiSpringPanel::target)
        .Field("strength", &UiSpringPanel::strength);

    // Each call builds tweenFields for one type. A tween added here needs from and to members and
    // UiTweener as a base, or it does not compile.
    tweenFields(registry.Register<UiTweenPosition>("UiTweenPosition"));
    tweenFields(registry.Register<UiTweenScale>("UiTweenScale"));
    tweenFields(registry.Register<UiTweenAlpha>("UiTweenAlpha"));
    tweenFields(registry.Register<UiTweenColor>("UiTweenColor"));
}

} // namespace qg
