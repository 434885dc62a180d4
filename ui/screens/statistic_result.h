#pragma once

#include "core/records/statistic.h"
#include "core/sound/sound_effect_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <string>
#include <vector>

namespace qg
{

class GameObject;
class UiLabel;
class UiSprite;

// One medal thumb of the statistic screen: the thumb picture pops in when
// the medal was earned, else the value it needs stays shown.
class StatisticResultThumb : public Component
{
public:
    QG_COMPONENT(StatisticResultThumb)

    Ref<UiSprite> thumb;
    Ref<UiLabel> thumbLabel;
    float tweenDuration = 0.2f;
    bool achieved = false;
    bool animated = false;
    bool hidden = false;
    float delay = 0.0f;

    void Init(bool isAchieved, const std::string& requiredStr);
    // A thumb without a medal: hidden for good.
    void Init(bool isHidden);
    void Show(bool isAnimated, float showDelay);
    Routine ShowAnimated();
    bool Achieved() const { return achieved; }

    void RemapReferences(const ObjectMap& map) override;
};

// One result row of the statistic screen; reveals itself with a sound and
// its thumbs, then tells OnFinished.
class StatisticResult : public Component
{
public:
    QG_COMPONENT(StatisticResult)

    Event<> OnFinished;
    Ref<UiLabel> label;
    Ref<UiLabel> labelHiLite;
    Ref<UiLabel> valueLabel;
    Ref<GameObject> thumbContainer;
    std::vector<Ref<StatisticResultThumb>> thumbs;
    SoundEffectClip soundEffect = SoundEffectClip::GUI_FORGEUPGRADE;
    SoundEffectClip additionalSound = SoundEffectClip::NONE;
    bool isRunes = false;
    bool showThumbs = false;
    float timeout = 0.0f;

    static constexpr float SOUND_VOLUME = 0.8f;

    void Init(const std::string& labelText, const std::string& value, bool withThumbs,
              const std::vector<Statistic::ScoreResult>& result);
    void Show(bool isAnimated);
    void ShowThumbs(bool isAnimated);
    Routine Wait();
    Routine WaitForFinish();

    void RemapReferences(const ObjectMap& map) override;
};

} // namespace qg
