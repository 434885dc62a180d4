/*
 * Builds clips from their definitions and reads values out of keyframe tracks. FromDefinition
 * splits each track's keys into separate position, rotation and scale channels and passes the
 * events through AddEvent, which sorts them. The Sample overloads share one search and differ in
 * how they blend two neighbouring keys.
 */
#include "engine/anim/animation_clip.h"

#include "engine/assets/clip_definition.h"
#include "engine/core/log.h"

#include <algorithm>

namespace qg
{

namespace
{
// Keys must be in time order, as both the end checks and the binary search rely on it. Keys of 10
// at time 1 and 20 at time 3, sampled at 1.5, give f = 0.25 and so 12.5.
template <class T, class Mix> T sampleKeys(const std::vector<Keyframe<T>>& keys, float time, Mix mix)
{
    if (keys.empty())
        return T{};
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The checks above ensure that a key lies on either side, so next - 1 is valid. Of several
    // keys at one time inside the track, the last counts from that time on.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe<T>& k) { return t < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float f = span > 0.0f ? (time - prev->time) / span : 1.0f;
    return mix(prev->value, next->value, f);
}
} // namespace

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name(std::move(name)), length(std::max(0.0f, length)), wrapMode(wrapMode)
{
}

AnimationClip AnimationClip::FromDefinition(const ClipDefinition& definition)
{
    WrapMode mode = WrapMode::Once;
    switch (definition.wrap)
    {
    case ClipWrapMode::Loop:
        mode = WrapMode::Loop;
        break;
    case ClipWrapMode::PingPong:
        LogWarning("Clip " + definition.name + " asks for PingPong, which plays as Loop");
        mode = WrapMode::Loop;
        break;
    case ClipWrapMode::ClampForever:
        mode = WrapMode::ClampForever;
        break;
    case ClipWrapMode::Default:
    case ClipWrapMode::Once:
        break;
    }
    AnimationClip clip(definition.name, definition.length, mode);
    for (const auto& track : definition.tracks)
    {
        TransformCurve curve;
        curve.path = track.target;
        for (const TransformKey& key : track.keys)
        {
            // A key may set only some channels. A rotation-only key at 1 adds no position key, so
            // position blends straight across it from 0 to 2.
            if (key.position)
                curve.position.push_back({key.time, *key.position});
            if (key.rotation)
                curve.rotation.push_back({key.time, *key.rotation});
            if (key.scale)
                curve.scale.push_back({key.time, *key.scale});
        }
        clip.transformCurves.push_back(std::move(curve));
    }
    for (const ClipEvent& e : definition.events)
        clip.AddEvent(e.time, e.handler, e.argument);
    return clip;
}

void AnimationClip::AddEvent(float time, std::string functionName, std::string stringParameter)
{
    // Searching for the first later event places a new one behind its equals: with events at 1, 2
    // and 2, another at 2 comes fourth.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, AnimationEvent{time, std::move(functionName), std::move(stringParameter)});
}

Vec3 AnimationClip::Sample(const std::vector<Keyframe<Vec3>>& keys, float time)
{
    return sampleKeys(keys, time, [](const Vec3& a, const Vec3& b, float f) { return glm::mix(a, b, f); });
}

Quat AnimationClip::Sample(const std::vector<Keyframe<Quat>>& keys, float time)
{
    // The identity, with w first, is returned here instead of the T{} that sampleKeys gives for an
    // empty track.
    if (keys.empty())
        return Quat(1, 0, 0, 0);
    // glm::slerp takes the shorter arc, so neighbouring keys of opposite sign cause no detour.
    return sampleKeys(keys, time, [](const Quat& a, const Quat& b, float f) { return glm::slerp(a, b, f); });
}

float AnimationClip::Sample(const std::vector<Keyframe<float>>& keys, float time)
{
    return sampleKeys(keys, time, [](float a, float b, float f) { return a + (b - a) * f; });
}

} // namespace qg
