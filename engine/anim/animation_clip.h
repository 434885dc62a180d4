#pragma once

#include "engine/core/maths.h"

#include <string>
#include <vector>

namespace qg
{

struct ClipDefinition;

// How a clip carries on at its end: Once stops and holds its last pose,
// Loop starts over, ClampForever holds the last pose and goes on playing.
enum class WrapMode
{
    Once,
    Loop,
    ClampForever
};

struct AnimationEvent
{
    float time = 0.0f;
    std::string functionName; // handler name on the model's components
    std::string stringParameter;
};

template <class T> struct Keyframe
{
    float time;
    T value;
};

// Keys for one transform below the model, found by its path of child names
// ("" for the model itself); a channel without keys is left alone.
struct TransformCurve
{
    std::string path;
    std::vector<Keyframe<Vec3>> position;
    std::vector<Keyframe<Quat>> rotation;
    std::vector<Keyframe<Vec3>> scale;
};

// Keys for a float property of a component (registered type name) on the
// object at path.
struct FloatCurve
{
    std::string path;
    std::string component;
    std::string property;
    std::vector<Keyframe<float>> keys;
};

// A named clip: length, wrap mode, events in time order and keyframe tracks.
class AnimationClip
{
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);
    // From a template file's clip; an unset wrap mode plays once.
    static AnimationClip FromDefinition(const ClipDefinition& definition);

    std::string name;
    float length = 0.0f;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<TransformCurve> transformCurves;
    std::vector<FloatCurve> floatCurves;

    const std::vector<AnimationEvent>& Events() const { return events; }
    // Keeps the list in time order; events at the same time keep their order.
    void AddEvent(float time, std::string functionName, std::string stringParameter = {});

    // Linear between keys (spherical for rotations), held before the first and after the last.
    static Vec3 Sample(const std::vector<Keyframe<Vec3>>& keys, float time);
    static Quat Sample(const std::vector<Keyframe<Quat>>& keys, float time);
    static float Sample(const std::vector<Keyframe<float>>& keys, float time);

private:
    std::vector<AnimationEvent> events;
};

} // namespace qg
