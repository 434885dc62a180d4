/*
 * Teaches the component registry to fill a ClipPlayer from XML child nodes. A Clip node becomes a
 * new clip, and a FloatTrack node extends a clip that the player already has, so the clip must
 * have been read first. Both readers return false on bad input and add nothing to the player in
 * that case.
 */
#include "engine/anim/animation_components.h"

#include "engine/anim/clip_player.h"
#include "engine/assets/clip_definition.h"
#include "engine/assets/component_registry.h"

#include <algorithm>

namespace qg
{

namespace
{
bool readClip(ClipPlayer& player, const pugi::xml_node& node, const XmlSource& source)
{
    std::optional<ClipDefinition> definition = ClipDefinition::Read(node, source);
    if (!definition)
        return false;
    player.AddClip(std::make_shared<AnimationClip>(AnimationClip::FromDefinition(*definition)));
    return true;
}

bool readFloatTrack(ClipPlayer& player, const pugi::xml_node& node, const XmlSource& source)
{
    const ClipState* state = player.GetState(node.attribute("clip").value());
    if (!state)
    {
        source.Error(node,
                     std::string("<FloatTrack> for unknown clip \"") + node.attribute("clip").value() + "\"");
        return false;
    }
    FloatCurve curve;
    curve.path = node.attribute("target").value();
    curve.component = node.attribute("component").value();
    curve.property = node.attribute("property").value();
    if (curve.component.empty() || curve.property.empty())
    {
        source.Error(node, "<FloatTrack> needs a component and a property");
        return false;
    }
    for (pugi::xml_node key : node.children("Key"))
    {
        std::optional<float> time = ParseFloat(key.attribute("time").value());
        std::optional<float> value = ParseFloat(key.attribute("value").value());
        // One bad key rejects the whole track, since the curve reaches the player only after the
        // loop.
        if (!time || *time < 0.0f || !value)
        {
            source.Error(key, "<Key> needs a time of 0 or more and a value");
            return false;
        }
        curve.keys.push_back({*time, *value});
    }
    // Sampling needs time order, which the file need not keep. The stable sort leaves keys of
    // equal time as written, so a jump in value keeps its direction.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const Keyframe<float>& a, const Keyframe<float>& b) { return a.time < b.time; });
    // The state is const here, so the curve goes into a copy of the clip, which is then added
    // under the same name. Curves from earlier FloatTrack nodes are carried along in the copy.
    auto clip = std::make_shared<AnimationClip>(state->Clip());
    clip->floatCurves.push_back(std::move(curve));
    player.AddClip(std::move(clip));
    return true;
}
} // namespace

void RegisterAnimationComponents(ComponentRegistry& registry)
{
    registry.Register<ClipPlayer>("ClipPlayer").Node("Clip", readClip).Node("FloatTrack", readFloatTrack);
}

} // namespace qg
