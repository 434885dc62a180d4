#pragma once

#include "engine/assets/xml_source.h"
#include "engine/core/maths.h"

#include <optional>
#include <string>
#include <vector>

namespace qg
{

enum class ClipWrapMode
{
    Default, // what the animation component uses when the clip says nothing
    Once,
    Loop,
    PingPong,
    ClampForever
};

struct TransformKey
{
    float time = 0.0f;
    std::optional<Vec3> position;
    std::optional<Quat> rotation; // from Euler degrees in the file
    std::optional<Vec3> scale;
};

// Keys for one object of the animated tree, named by its path below the
// object that plays the clip ("" for that object itself).
struct TransformTrack
{
    std::string target;
    std::vector<TransformKey> keys; // by time
};

struct ClipEvent
{
    float time = 0.0f;
    std::string handler; // sent as a message to the animated object
    std::string argument;
};

// A named clip as template files define it (data/README.md):
//   <Clip name="Attack" length="0.8" wrap="Once">
//     <Track target="Body/ArmR"><Key time="0" rotation="0 0 0"/><Key time="0.4" rotation="-80 0 0"/></Track>
//     <Event time="0.4" handler="Hit" argument="left"/>
//   </Clip>
struct ClipDefinition
{
    std::string name;
    float length = 0.0f;
    ClipWrapMode wrap = ClipWrapMode::Default;
    std::vector<TransformTrack> tracks;
    std::vector<ClipEvent> events; // by time

    // Reads a <Clip> element; none (with an error at its line) when malformed.
    static std::optional<ClipDefinition> Read(const pugi::xml_node& node, const XmlSource& source);
};

} // namespace qg
