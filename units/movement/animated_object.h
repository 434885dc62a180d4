#pragma once

#include "engine/scene/component.h"
#include "units/parts/mono_holder.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qg
{

class ClipPlayer;
class ClipState;
class MonoHolder;

// The animation part of a unit: the model's clips under their short names
// (the text after the first underscore of the clip's name), playback, the
// speeds of running and attack clips, and an attack clip held on its last
// frame until the next one starts.
class AnimatedObject : public Component, public HeldPart
{
public:
    static constexpr float stdCrossfadeDuration = 0.15f;

    QG_COMPONENT(AnimatedObject)
    void TakeSlot(MonoHolder& table) override;

    virtual void AwakeUnit();
    // Builds the clip index from the model's clip player.
    virtual void StartUnit();
    // Holds the current attack clip at 99 %.
    void UpdateUnit();

    // Null, false and 0 for a short name without clip.
    ClipState* GetAni(std::string_view name) const;
    bool AniExists(std::string_view name) const { return GetAni(name) != nullptr; }
    float GetLength(std::string_view name) const;

    // A short name without clip logs a warning and plays nothing.
    void Play(std::string_view animationName);
    void CrossFade(std::string_view animationName, float fadingTime);
    void Stop(std::string_view animationName);
    void PlayBackwards(std::string_view animationName);
    void Pause();
    void showRandomAttackAni();
    void showAttackAni(std::string_view attackAniName);

    virtual float AttackAnimationSpeed() const { return attackAnimationSpeed; }
    virtual void SetAttackAnimationSpeed(float value);
    float MovementAnimationSpeed() const { return movementAnimationSpeed; }
    void SetMovementAnimationSpeed(float value);
    // The current attack clip's length over its speed; 0 without attack clips.
    float CurrentAttackingClipLength() const;
    bool IsPlaying() const;
    bool IsAnimationComplete(std::string_view name, float tolerance) const;

    const std::vector<std::string>& AttackClips() const { return attack; }
    int CurAttackIndex() const { return curAttackIndex; }
    ClipPlayer* AnimatedModel() const { return animatedModel; }

    MonoHolder* monoHolder = nullptr;
    float attackAnimationSpeed = 1.0f;
    float movementAnimationSpeed = 1.0f;

protected:
    // One dash clip lasts exactly one dash of the moving part.
    void fitDashClip();
    // The clip of a short name, warning when there is none.
    ClipState* clipToPlay(std::string_view name) const;
    void startAttackClip(int index);

    // Short name to the clip's full name.
    std::map<std::string, std::string, std::less<>> anis;
    std::vector<std::string> attack;
    int curAttackIndex = 0;
    ClipPlayer* animatedModel = nullptr;
};

} // namespace qg
