#pragma once

#include "engine/anim/animation_clip.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace qg
{

class ClipPlayer;
class GameObject;
class Transform;

// The playback of one clip on one player.
class ClipState
{
public:
    explicit ClipState(std::shared_ptr<const AnimationClip> clip);

    const std::string& Name() const { return clip->name; }
    const AnimationClip& Clip() const { return *clip; }
    float Length() const { return clip->length; }

    // Seconds into the clip; a loop's time stays within one cycle. Setting
    // the time raises no events.
    float Time() const { return time; }
    void SetTime(float seconds);
    float NormalizedTime() const { return clip->length > 0.0f ? time / clip->length : 0.0f; }
    void SetNormalizedTime(float value) { SetTime(value * clip->length); }
    // Negative plays backwards.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    WrapMode GetWrapMode() const { return wrapMode; }
    void SetWrapMode(WrapMode mode) { wrapMode = mode; }
    // Blend weight, 0 to 1.
    float Weight() const { return weight; }
    bool IsPlaying() const { return playing; }

private:
    friend class ClipPlayer;
    struct Binding
    {
        Ref<GameObject> object;
        Ref<Component> component; // float tracks only
    };
    float startTime() const { return speed < 0.0f ? clip->length : 0.0f; }
    void rewind();
    void begin();
    void stop();
    float sampleTime() const;

    std::shared_ptr<const AnimationClip> clip;
    float time = 0.0f;
    float speed = 1.0f;
    WrapMode wrapMode;
    float weight = 0.0f;
    float fadeRate = 0.0f; // weight per second, towards fadeTarget
    float fadeTarget = 0.0f;
    bool playing = false;
    bool finished = false; // reached its end by playback
    bool fresh = false;    // started at its start: the first step includes it
    bool endedNow = false; // a once clip reached its end in this step
    bool bound = false;
    std::vector<Binding> transformBindings;
    std::vector<Binding> floatBindings;
};

// Plays named clips on its object (a unit's model): one at a time with Play,
// blended with CrossFade. Each frame's animation phase moves the playing
// clips on by the scaled frame time, applies their keyframes, and then calls
// the handlers that the model's components registered under the names of the
// events the playback passed (fading clips included), each once per pass.
//
// Play and CrossFade start a clip that does not loop from its start (its end
// when it plays backwards), so its events come again; a loop goes on from its
// time.
class ClipPlayer : public Component
{
public:
    QG_COMPONENT(ClipPlayer)
    ClipPlayer() = default;
    ClipPlayer(const ClipPlayer& other);

    // Adds a clip at the end of the list; a clip of the same name is replaced.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    const std::vector<ClipState>& Clips() const { return states; }
    ClipState* GetState(std::string_view name);
    const ClipState* GetState(std::string_view name) const;

    // False when there is no clip of that name.
    bool Play(std::string_view name);
    bool CrossFade(std::string_view name, float fadeSeconds = 0.3f);
    // Stops and rewinds.
    void Stop(std::string_view name);
    void Stop();
    // Stops every clip where it is.
    void Pause();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // A named transform below the model (weapon and effect points).
    Transform* FindBone(std::string_view name) const;

    // One step of the frame: times, fades, poses, then events.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct PendingEvent
    {
        std::string name;
        std::string argument;
    };
    bool start(std::string_view name, float fadeSeconds);
    void advanceState(ClipState& state, float seconds, std::vector<PendingEvent>& events);
    void collectEvents(const ClipState& state, float from, float to, bool includeFrom,
                       std::vector<PendingEvent>& events) const;
    void bind(ClipState& state);
    void applyPoses();
    void sendEvents(const std::vector<PendingEvent>& events);

    struct TransformSum
    {
        Transform* transform;
        Vec3 position{0.0f};
        float positionWeight = 0.0f;
        Quat firstRotation{1, 0, 0, 0};
        Vec4 rotation{0.0f};
        float rotationWeight = 0.0f;
        Vec3 scale{0.0f};
        float scaleWeight = 0.0f;
    };
    struct FloatSum
    {
        Component* component;
        const FloatCurve* track;
        float value = 0.0f;
        float weight = 0.0f;
    };

    std::vector<ClipState> states;
    std::unordered_set<std::string> unanswered; // events warned about
    std::vector<TransformSum> transformSums;    // scratch of applyPoses
    std::vector<FloatSum> floatSums;
};

} // namespace qg
