/*
 * Turns a <Clip> element into a ClipDefinition, checking it as it goes. The helpers parse single
 * attributes and report a bad one through the XmlSource. Read gives up at the first problem, so a
 * caller gets a complete clip or none, never a partial one. Keys and events are put in time order
 * before the clip is handed back.
 */
#include "engine/assets/clip_definition.h"

#include "engine/assets/property_values.h"

#include <algorithm>

namespace qg
{

namespace
{

// Names must match exactly, case included: "loop" gives none, and Read then refuses the whole
// clip.
std::optional<ClipWrapMode> parseWrap(std::string_view text)
{
    static const std::pair<std::string_view, ClipWrapMode> NAMES[] = {
        {"", ClipWrapMode::Default},          {"Default", ClipWrapMode::Default},
        {"Once", ClipWrapMode::Once},         {"Loop", ClipWrapMode::Loop},
        {"PingPong", ClipWrapMode::PingPong}, {"ClampForever", ClipWrapMode::ClampForever},
    };
    for (const auto& [name, mode] : NAMES)
        if (name == text)
            return mode;
    return std::nullopt;
}

// A number attribute that must be there and be at least zero.
bool readTime(const pugi::xml_node& node, const char* attribute, const XmlSource& source, float& out)
{
    std::optional<float> v = ParseFloat(node.attribute(attribute).value());
    if (!v || *v < 0.0f)
    {
        source.Error(node, std::string("<") + node.name() + "> needs a " + attribute + " of 0 or more");
        return false;
    }
    out = *v;
    return true;
}

// Tells "not given" from "given but wrong". A missing attribute returns true and leaves out empty,
// so the key says nothing about that channel. Text that does not parse is reported and returns
// false.
template <class T>
bool readOptional(const pugi::xml_node& node, const char* attribute,
                  std::optional<T> (*parse)(std::string_view), const XmlSource& source, std::optional<T>& out)
{
    pugi::xml_attribute a = node.attribute(attribute);
    if (!a)
        return true;
    out = parse(a.value());
    if (!out)
        source.Error(node, std::string("bad ") + attribute + " \"" + a.value() + "\"");
    return out.has_value();
}

} // namespace

std::optional<ClipDefinition> ClipDefinition::Read(const pugi::xml_node& node, const XmlSource& source)
{
    ClipDefinition clip;
    clip.name = node.attribute("name").value();
    // pugixml gives empty text for a missing attribute, so this one test catches both a missing
    // and an empty name.
    if (clip.name.empty())
    {
        source.Error(node, "<Clip> without a name");
        return std::nullopt;
    }
    if (!readTime(node, "length", source, clip.length))
        return std::nullopt;
    std::optional<ClipWrapMode> wrap = parseWrap(node.attribute("wrap").value());
    if (!wrap)
    {
        source.Error(node, std::string("unknown wrap mode \"") + node.attribute("wrap").value() + "\"");
        return std::nullopt;
    }
    clip.wrap = *wrap;
    for (pugi::xml_node child : node.children())
    {
        // Comments and stray text are children too in pugixml. Without this skip they would end up
        // in the unknown element error below.
        if (child.type() != pugi::node_element)
            continue;
        std::string_view element = child.name();
        if (element == "Track")
        {
            TransformTrack track;
            // No error when the attribute is missing: the empty path means the object that plays
            // the clip.
            track.target = child.attribute("target").value();
            for (pugi::xml_node k : child.children("Key"))
            {
                TransformKey key;
                // The || chain stops at the first bad attribute, so one key reports at most one
                // error.
                if (!readTime(k, "time", source, key.time) ||
                    !readOptional<Vec3>(k, "position", ParseVec3, source, key.position) ||
                    !readOptional<Quat>(k, "rotation", ParseEulerRotation, source, key.rotation) ||
                    !readOptional<Vec3>(k, "scale", ParseVec3, source, key.scale))
                    return std::nullopt;
                track.keys.push_back(key);
            }
            // Keys may stand in any order in the file. The sort is stable, so keys at 0.4, 0 and
            // 0.4 become 0 and then the two 0.4 keys in file order.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const TransformKey& a, const TransformKey& b) { return a.time < b.time; });
            clip.tracks.push_back(std::move(track));
        }
        else if (element == "Event")
        {
            ClipEvent event;
            if (!readTime(child, "time", source, event.time))
                return std::nullopt;
            event.handler = child.attribute("handler").value();
            event.argument = child.attribute("argument").value();
            if (event.handler.empty())
            {
                source.Error(child, "<Event> without a handler");
                return std::nullopt;
            }
            clip.events.push_back(std::move(event));
        }
        else
        {
            source.Error(child, "unknown element <" + std::string(element) + "> in <Clip>");
            return std::nullopt;
        }
    }
    // Events with the same time keep their file order, also when tracks stand between them.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return clip;
}

} // namespace qg
