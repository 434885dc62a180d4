/*
 * Reveals one row of the result list and its thumbs, either step by step or at once. Init fills in
 * the texts and hides the row; Show then activates it, and the animated path runs Wait, ShowThumbs
 * and WaitForFinish before raising OnFinished, which the screen uses to start the next row. The
 * immediate path stops the row's routines and raises OnFinished within the same call. Init has to
 * come before Show, since it decides which thumbs take part.
 */
#include "ui/screens/statistic_result.h"

#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "engine/ui/tweens/ui_tweens.h"
#include "ui/button_handler.h"

namespace qg
{

namespace
{
void setShown(Component* c, bool shown)
{
    if (c)
        c->GetGameObject()->SetActive(shown);
}

// Both the zero value and NONE count as silence, so a row without an additional sound plays
// nothing.
void playClip(SoundEffectClip clip)
{
    if (clip != SoundEffectClip(0) && clip != SoundEffectClip::NONE)
        PlayInterfaceSound(clip, StatisticResult::SOUND_VOLUME);
}
} // namespace

// The picture stays off until Show decides between it and the label. The hidden flag is not reset
// here.
void StatisticResultThumb::Init(bool isAchieved, const std::string& requiredStr)
{
    setShown(thumb.Get(), false);
    achieved = isAchieved;
    if (thumbLabel)
        thumbLabel->SetText(requiredStr);
}

// Takes the whole thumb object off the screen; with true, Show later returns early and the object
// stays inactive.
void StatisticResultThumb::Init(bool isHidden)
{
    GetGameObject()->SetActive(false);
    hidden = isHidden;
}

void StatisticResultThumb::Show(bool isAnimated, float showDelay)
{
    if (hidden)
        return;
    GetGameObject()->SetActive(true);
    animated = isAnimated;
    if (animated)
    {
        // Stored in a member before the routine starts, because ShowAnimated reads its wait time
        // from there.
        delay = showDelay;
        StartRoutine(ShowAnimated());
        return;
    }
    // A pending ShowAnimated must not pop the picture in later, so it is stopped before the final
    // state is set directly.
    StopAllRoutines();
    setShown(thumbLabel.Get(), !achieved);
    setShown(thumb.Get(), achieved);
}

Routine StatisticResultThumb::ShowAnimated()
{
    // An unearned medal ends after the wait with its required value still showing.
    co_await WaitForSeconds{delay};
    if (!achieved)
        co_return;
    setShown(thumbLabel.Get(), false);
    if (UiSprite* picture = thumb.Get())
    {
        Transform* t = picture->GetTransform();
        Vec3 p = t->LocalPosition();
        t->SetLocalPosition(Vec3(p.x, p.y, p.z - 5.0f * delay));
        PlayInterfaceSound(SoundEffectClip::GUI_THUMBSUP, StatisticResult::SOUND_VOLUME);
        // The normal scale is read before the picture is tripled, as it is the target the tween
        // shrinks back to; read afterwards, the picture would stay three times too large.
        Vec3 scale = t->LocalScale();
        t->SetLocalScale(scale * 3.0f);
        UiTweenScale* pop = UiTweenScale::Begin(*picture->GetGameObject(), tweenDuration, scale);
        pop->method = UiTweenMethod::EaseIn;
        pop->ignoreTimeScale = false;
        picture->GetGameObject()->SetActive(true);
    }
}

void StatisticResultThumb::RemapReferences(const ObjectMap& map)
{
    map.Remap(thumb);
    map.Remap(thumbLabel);
}

void StatisticResult::Init(const std::string& labelText, const std::string& value, bool withThumbs,
                           const std::vector<Statistic::ScoreResult>& result)
{
    if (label)
        label->SetText(labelText);
    if (labelHiLite)
        labelHiLite->SetText(labelText);
    if (valueLabel)
        valueLabel->SetText(value);
    showThumbs = withThumbs;
    if (GameObject* container = thumbContainer.Get())
    {
        container->SetActive(showThumbs);
        for (size_t i = 0; i < thumbs.size(); ++i)
            if (StatisticResultThumb* thumb = thumbs[i].Get())
            {
                // Thumbs beyond the medal list are hidden: with three thumbs and two results, the
                // one at index 2 gets Init(true).
                if (i < result.size())
                    thumb->Init(result[i].achieved, result[i].requiredStr);
                else
                    thumb->Init(true);
            }
    }
    GetGameObject()->SetActive(false);
}

void StatisticResult::Show(bool isAnimated)
{
    GetGameObject()->SetActive(true);
    if (isAnimated)
    {
        playClip(soundEffect);
        playClip(additionalSound);
        StartRoutine(Wait());
        return;
    }
    // Ends a Wait or WaitForFinish still under way, which would otherwise raise OnFinished a
    // second time. The thumbs stop their own routines in their Show.
    StopAllRoutines();
    ShowThumbs(false);
}

Routine StatisticResult::Wait()
{
    co_await WaitForSeconds{isRunes ? 0.2f : 0.5f};
    ShowThumbs(true);
}

void StatisticResult::ShowThumbs(bool isAnimated)
{
    // Thumbs at index 0, 1 and 2 start after 0, 0.5 and 1.0 seconds; in a rune row they start
    // together.
    if (showThumbs)
        for (size_t i = 0; i < thumbs.size(); ++i)
            if (StatisticResultThumb* thumb = thumbs[i].Get())
                thumb->Show(isAnimated, isRunes ? 0.0f : 0.5f * float(i));
    if (isAnimated)
    {
        // One second matches the start delay of a third thumb (0.5 * 2), so the next row begins
        // about when that thumb pops in.
        timeout = isRunes ? 0.0f : 1.0f;
        StartRoutine(WaitForFinish());
    }
    else
        OnFinished.Raise();
}

Routine StatisticResult::WaitForFinish()
{
    co_await WaitForSeconds{timeout};
    OnFinished.Raise();
}

void StatisticResult::RemapReferences(const ObjectMap& map)
{
    map.Remap(label);
    map.Remap(labelHiLite);
    map.Remap(valueLabel);
    map.Remap(thumbContainer);
    for (Ref<StatisticResultThumb>& t : thumbs)
        map.Remap(t);
}

} // namespace qg
