#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <string>
#include <vector>

namespace qg
{

class UiLabel;
class UiSprite;
class UiWidget;

// The running hit combo: the count, the rage or critical-hit text below it,
// and two decorations that drift apart while the combo window runs out.
// Each counted hit pops the labels; the end of the combo fades it out.
class ComboDisplay : public Component
{
public:
    QG_COMPONENT(ComboDisplay)

    Ref<UiLabel> numberLabel;
    Ref<UiLabel> numberLabelBG;
    Ref<UiLabel> descriptionLabel;
    Ref<UiLabel> descriptionLabelBG;
    Ref<UiSprite> decalUpper;
    Ref<UiSprite> decalLower;
    Ref<GameObject> labelContainer;

    float showTime = 0.4f;
    float hideTime = 0.4f;
    float scaleFactor = 0.2f;
    float decalFadeInOffset = 10.0f;
    float decalFadeOutOffset = 15.0f;
    float decalDecayOffset = 20.0f;

    void Show(int comboCount, bool rageMode, const std::string& ragemodeText, float comboCooldownDuration);
    void hide();
    void ShowText(const std::string& msg);

    bool IsOut() const { return isOut; }
    bool TweenIn() const { return tweenIn; }
    bool TweenOut() const { return tweenOut; }

    void Start() override;
    void Update() override;
    void RemapReferences(const ObjectMap& map) override;

private:
    static void SetWidgetAlpha(float alpha, const std::vector<UiWidget*>& widgets);
    void setDescription(const std::string* text);
    void moveDecal(UiSprite* decal, float dx, const Vec3& home);

    std::vector<UiWidget*> widgets;
    float startTime = 0.0f;
    bool tweenIn = false;
    bool tweenOut = false;
    bool isOut = true;
    float decalDecayDuration = 0.0f;
    Vec3 originalScale{1.0f};
    Vec3 decalUpperPos{0.0f};
    Vec3 decalLowerPos{0.0f};
    std::string displayText;
    bool textDisplay = false;
};

} // namespace qg
