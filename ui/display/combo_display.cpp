/*
 * Runs the combo display as a small state machine on game time. Show fills the labels and begins
 * the pop-in, hide begins the fade-out, and Update carries the running one to its end, both
 * measuring from the shared startTime. The decals drift as well until isOut is set. Start has to
 * run before the first Show, because it records the rest positions and scale and gathers the
 * widgets whose alpha changes.
 */
#include "ui/display/combo_display.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"

#include <cmath>
#include <numbers>

namespace qg
{

void ComboDisplay::Start()
{
    if (GameObject* labels = labelContainer.Get())
        originalScale = labels->GetTransform().LocalScale();
    if (decalUpper)
        decalUpperPos = decalUpper->GetTransform()->LocalPosition();
    if (decalLower)
        decalLowerPos = decalLower->GetTransform()->LocalPosition();
    widgets = GetGameObject()->GetComponentsInChildren<UiWidget>();
    SetWidgetAlpha(0.0f, widgets);
}

void ComboDisplay::Show(int comboCount, bool rageMode, const std::string& ragemodeText,
                        float comboCooldownDuration)
{
    // A count below 1 leaves the display as it is; it does not hide it.
    if (comboCount < 1)
        return;
    std::string count = std::to_string(comboCount) + "x";
    for (UiLabel* label : {numberLabelBG.Get(), numberLabel.Get()})
        if (label)
            label->SetText(count);
    // A text left by ShowText is used for one Show and takes precedence over the rage text, which
    // can return with the next hit.
    if (textDisplay)
    {
        setDescription(&displayText);
        textDisplay = false;
    }
    else
        setDescription(rageMode ? &ragemodeText : nullptr);
    tweenIn = true;
    // A hit during the fade-out cancels it and starts the pop-in afresh at full alpha.
    tweenOut = false;
    isOut = false;
    startTime = float(Time::GameTime());
    decalDecayDuration = comboCooldownDuration;
    SetWidgetAlpha(1.0f, widgets);
}

void ComboDisplay::setDescription(const std::string* text)
{
    for (UiLabel* label : {descriptionLabelBG.Get(), descriptionLabel.Get()})
        if (label)
        {
            if (text)
                label->SetText(*text);
            // With no text the labels are switched off and their old wording stays in them unseen.
            label->GetGameObject()->SetActive(text != nullptr);
        }
}

void ComboDisplay::ShowText(const std::string& msg)
{
    displayText = msg;
    textDisplay = true;
}

void ComboDisplay::hide()
{
    // Repeated calls return here, so they do not restart a fade that is running or done.
    if (tweenOut || isOut)
        return;
    tweenIn = false;
    tweenOut = true;
    startTime = float(Time::GameTime());
}

void ComboDisplay::moveDecal(UiSprite* decal, float dx, const Vec3& home)
{
    if (!decal)
        return;
    // The step is added to the present x so that drift builds up, while y and z are reset to the
    // rest position.
    Vec3 at = decal->GetTransform()->LocalPosition();
    decal->GetTransform()->SetLocalPosition({at.x + dx, home.y, home.z});
}

void ComboDisplay::Update()
{
    float now = float(Time::GameTime());
    if (tweenIn)
    {
        // With a showTime of 0.4, 0.1 seconds gives 0.25, and a fade-in offset of 10 leaves the
        // decals 7.5 from rest. A time of 0 finishes at once.
        float a = showTime > 0.0f ? (now - startTime) / showTime : 1.0f;
        if (a > 1.0f)
        {
            tweenIn = false;
            a = 1.0f;
        }
        float e = 1.0f - a;
        if (decalUpper)
            decalUpper->GetTransform()->SetLocalPosition(
                {decalUpperPos.x + decalFadeInOffset * e, decalUpperPos.y, decalUpperPos.z});
        if (decalLower)
            decalLower->GetTransform()->SetLocalPosition(
                {decalLowerPos.x - decalFadeInOffset * e, decalLowerPos.y, decalLowerPos.z});
        if (GameObject* labels = labelContainer.Get())
        {
            // The sine is 0 at both ends and 1 halfway, so a factor of 0.2 swells the labels to
            // 1.2 times their size and brings them back exactly.
            float grow = 1.0f + scaleFactor * std::sin(a * std::numbers::pi_v<float>);
            labels->GetTransform().SetLocalScale(
                {originalScale.x * grow, originalScale.y * grow, originalScale.z});
        }
    }
    else if (tweenOut)
    {
        float a = hideTime > 0.0f ? (now - startTime) / hideTime : 1.0f;
        if (a > 1.0f)
        {
            tweenOut = false;
            isOut = true;
            a = 1.0f;
        }
        SetWidgetAlpha(1.0f - a, widgets);
        // The step grows with the fade and is added each frame, so the decals speed up as they
        // part.
        float step = Time::TimeScale() * decalFadeOutOffset * a;
        moveDecal(decalUpper.Get(), -step, decalUpperPos);
        moveDecal(decalLower.Get(), step, decalLowerPos);
    }
    // A combo window of 0 gives no drift rather than a division by zero.
    if (!isOut && decalDecayDuration > 0.0f)
    {
        // An offset of 20 over a 2 second window is 10 units per second. During the pop-in the
        // positions are set afresh each frame, so this drift builds up only afterwards.
        float c = Time::DeltaTime() * decalDecayOffset / decalDecayDuration;
        moveDecal(decalUpper.Get(), -c, decalUpperPos);
        moveDecal(decalLower.Get(), c, decalLowerPos);
    }
}

void ComboDisplay::SetWidgetAlpha(float alpha, const std::vector<UiWidget*>& widgets)
{
    for (UiWidget* widget : widgets)
        widget->SetAlpha(alpha);
}

void ComboDisplay::RemapReferences(const ObjectMap& map)
{
    map.Remap(numberLabel);
    map.Remap(numberLabelBG);
    map.Remap(descriptionLabel);
    map.Remap(descriptionLabelBG);
    map.Remap(decalUpper);
    map.Remap(decalLower);
    map.Remap(labelContainer);
}

} // namespace qg
