/*
 * Reads the paint table from XML and answers lookups by sprite name, texture path and act. Load
 * reads the text and passes it to Parse, which fills acts, sprites and pictures and returns the
 * table as const. Bad input costs a warning and a default, not a failure: both functions return a
 * table, possibly empty. Lookups return pointers or references into the table, so callers must
 * keep it alive while using them.
 */
#include "engine/paint/paint_table.h"

#include "engine/assets/file_text.h"
#include "engine/core/log.h"

#include <pugixml.hpp>

namespace qg
{

namespace
{
// A missing attribute takes the fallback silently; one that is present but malformed takes it with
// a warning.
Color colourOf(const pugi::xml_node& n, const char* attribute, Color fallback, const std::string& source)
{
    pugi::xml_attribute a = n.attribute(attribute);
    if (!a)
        return fallback;
    Color c;
    if (Color::FromHex(a.as_string(), c))
        return c;
    LogWarning(source + ": " + attribute + " \"" + a.as_string() + "\" is not a colour");
    return fallback;
}

float sizeOf(const pugi::xml_node& n, const char* attribute, float fallback, const std::string& source)
{
    // Text that is not a number reads as 0 and so fails the range test below, as does NaN. Both
    // end up as the fallback.
    float v = n.attribute(attribute).as_float(fallback);
    if (v > 0.0f && v <= 4096.0f)
        return v;
    LogWarning(source + ": " + attribute + " of " + n.attribute("name").as_string() + " is out of range");
    return fallback;
}

// Starts from PaintStyle's defaults and replaces only what the node supplies, so a sprite entry
// may list just its differences.
PaintStyle styleOf(const pugi::xml_node& n, const std::string& source)
{
    PaintStyle s;
    s.kind = n.attribute("kind").as_string(s.kind.c_str());
    s.face = n.attribute("face").as_string(s.face.c_str());
    s.icon = n.attribute("icon").as_string();
    s.variant = n.attribute("variant").as_string();
    s.subject = n.attribute("subject").as_string();
    s.tint = colourOf(n, "tint", s.tint, source);
    s.width = sizeOf(n, "width", s.width, source);
    s.height = sizeOf(n, "height", s.height, source);
    // The cap applies after the range check: a scale of 10 silently becomes 4, while 0 or 5000 is
    // refused with a warning and becomes the default 2.
    s.scale = std::min(sizeOf(n, "scale", s.scale, source), 4.0f);
    return s;
}
} // namespace

std::shared_ptr<const PaintTable> PaintTable::Load(const std::string& file)
{
    std::optional<std::string> text = ReadFileText(file);
    if (!text)
    {
        LogWarning("The paint table " + file + " cannot be read: sprites are painted as plain faces");
        return std::make_shared<PaintTable>();
    }
    return Parse(*text, file);
}

std::shared_ptr<const PaintTable> PaintTable::Parse(const std::string& text, const std::string& source)
{
    auto table = std::make_shared<PaintTable>();
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_string(text.c_str());
    if (!parsed)
    {
        LogWarning("The paint table " + source + " is not readable XML (" + parsed.description() +
                   "): sprites are painted as plain faces");
        return table;
    }
    // Without a "paint" root this is a null node with no children, so the loops below do nothing
    // and the table stays empty.
    pugi::xml_node root = doc.child("paint");
    for (pugi::xml_node n : root.children("act"))
    {
        ActScheme a;
        a.name = n.attribute("name").as_string();
        a.land = n.attribute("land").as_string(a.land.c_str());
        a.skyTop = colourOf(n, "skyTop", a.skyTop, source);
        a.skyBottom = colourOf(n, "skyBottom", a.skyBottom, source);
        a.light = colourOf(n, "light", a.light, source);
        a.far = colourOf(n, "far", a.far, source);
        a.near = colourOf(n, "near", a.near, source);
        // Remembers the first named act in file order, which the sorted map would lose; Act falls
        // back to it.
        if (table->firstAct.empty())
            table->firstAct = a.name;
        // A repeated act name replaces the earlier scheme, unlike sprites, where the first entry
        // stands.
        table->acts[a.name] = a;
    }
    for (pugi::xml_node n : root.children("sprite"))
    {
        std::string name = n.attribute("name").as_string();
        if (name.empty())
            LogWarning(source + ": a sprite without a name is left out");
        else if (!table->sprites.emplace(name, styleOf(n, source)).second)
            LogWarning(source + ": sprite " + name + " is listed twice; the first stands");
    }
    for (pugi::xml_node n : root.children("picture"))
    {
        std::string path = n.attribute("path").as_string();
        PaintStyle s = styleOf(n, source);
        // Overrides whatever kind and variant styleOf read: a picture entry has a fixed kind, and
        // its variant carries the act's name.
        s.kind = "picture";
        s.variant = n.attribute("act").as_string();
        std::string prefix = n.attribute("prefix").as_string();
        // A path takes precedence when both attributes are given. For a repeated path the first
        // entry stands.
        if (!path.empty())
            table->pictures.emplace(path, s);
        else if (!prefix.empty())
            table->prefixes.emplace_back(prefix, s);
        else
            LogWarning(source + ": a picture without a path or prefix is left out");
    }
    return table;
}

const PaintStyle* PaintTable::Sprite(const std::string& name) const
{
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : &it->second;
}

// Gathers names from sprites, exact pictures and prefix pictures alike; the set removes repeats
// and empty names are skipped.
std::set<std::string> PaintTable::IconNames() const
{
    std::set<std::string> names;
    auto add = [&names](const PaintStyle& style)
    {
        for (const std::string* name : {&style.icon, &style.subject})
            if (!name->empty())
                names.insert(*name);
    };
    for (const auto& [name, style] : sprites)
        add(style);
    for (const auto& [path, style] : pictures)
        add(style);
    for (const auto& [prefix, style] : prefixes)
        add(style);
    return names;
}

// An exact path beats any prefix. With prefixes "ui/" and "ui/map/", the path "ui/map/a" takes the
// second, whichever is listed first.
const PaintStyle* PaintTable::Picture(const std::string& path) const
{
    auto it = pictures.find(path);
    if (it != pictures.end())
        return &it->second;
    const PaintStyle* best = nullptr;
    // The strict comparison with this length means that of two identical prefixes the first listed
    // wins.
    size_t longest = 0;
    for (const auto& [prefix, style] : prefixes)
        if (prefix.size() > longest && path.compare(0, prefix.size(), prefix) == 0)
        {
            best = &style;
            longest = prefix.size();
        }
    return best;
}

const ActScheme& PaintTable::Act(const std::string& name) const
{
    // Static, so the returned reference stays valid even when the table has no acts.
    static const ActScheme neutral;
    auto it = acts.find(name);
    if (it == acts.end())
        it = acts.find(firstAct);
    return it == acts.end() ? neutral : it->second;
}

} // namespace qg
