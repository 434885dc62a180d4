/*
 * Ties template attributes to the fields of the buff components and turns each SourceBuff element
 * into a shared definition on its BuffableObject. Plain members are bound directly, while
 * definitions go through readSourceBuff, which hands its attributes one by one to readAttribute.
 * The parsers report failure by returning false, and a single failure drops that whole definition
 * while the template goes on loading.
 */
#include "units/buffs/buff_components.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/property_values.h"
#include "engine/core/text.h"
#include "engine/scene/layers.h"
#include "units/buffs/buff_area.h"
#include "units/buffs/buff_visualisation.h"
#include "units/buffs/buffable_object.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace qg
{

namespace
{

// "inf" or "permanent" for a buff that never ends.
bool readLifeTime(std::string_view text, float& out)
{
    // The words match in exactly these spellings once the blanks are trimmed; other text has to
    // parse as a number.
    std::string s(TrimSpace(text));
    if (s == "inf" || s == "Infinity" || s == "permanent")
    {
        out = SourceBuff::PERMANENT;
        return true;
    }
    return ParseInto(text, out);
}

// A number (decimal or 0x hex) or a list of layer names.
bool readLayerMask(std::string_view text, unsigned& out)
{
    std::string s(TrimSpace(text));
    char* end = nullptr;
    // Text counts as a number only if strtoul consumes it to its end: "0x30" gives 48, while "8,9"
    // stops at the comma and is then tried as layer names.
    unsigned long number = std::strtoul(s.c_str(), &end, 0);
    if (!s.empty() && end && *end == '\0')
    {
        out = unsigned(number);
        return true;
    }
    // Names combine bit by bit: layers 3 and 5 give 8 + 32 = 40. One unknown name rejects the
    // list, and out is written only once all of them are resolved.
    unsigned mask = 0;
    for (const std::string& name : SplitList(text))
    {
        int layer = Layers::NameToLayer(name);
        if (layer < 0)
            return false;
        mask |= 1u << layer;
    }
    out = mask;
    return true;
}

// False means either an unreadable value or a name that is not listed here, so a misspelt
// attribute also costs the whole definition. A new definition field needs a branch here before
// templates can set it.
bool readAttribute(SourceBuff& d, std::string_view name, std::string_view text)
{
    if (name == "triggerType")
    {
        auto trigger = SourceBuff::ParseTrigger(text);
        if (trigger)
            d.triggerType = *trigger;
        return trigger.has_value();
    }
    if (name == "type")
    {
        auto type = ParseBuffType(text);
        if (type)
            d.type = *type;
        return type.has_value();
    }
    if (name == "maxLifeTime")
        return readLifeTime(text, d.maxLifeTime);
    if (name == "layerMask")
        return readLayerMask(text, d.layerMask);
    if (name == "isTransportBuff")
        return ParseInto(text, d.isTransportBuff);
    if (name == "tickInterval")
        return ParseInto(text, d.tickInterval);
    if (name == "areaRange")
        return ParseInto(text, d.areaRange);
    if (name == "value")
        return ParseInto(text, d.value);
    if (name == "resetStatsOnEnd")
        return ParseInto(text, d.resetStatsOnEnd);
    if (name == "buffProjection")
        return ParseInto(text, d.buffProjection);
    if (name == "iconAtlas")
        return ParseInto(text, d.iconAtlas);
    if (name == "iconName")
        return ParseInto(text, d.iconName);
    if (name == "transportBuffIndex")
        return ParseInto(text, d.transportBuffIndex);
    if (name == "isContinuous")
        return ParseInto(text, d.isContinuous);
    if (name == "useHitEffect")
        return ParseInto(text, d.useHitEffect);
    return false;
}

// One <SourceBuff> element; a definition with a value that cannot be read is
// logged and left out.
bool readSourceBuff(BuffableObject& buffs, const pugi::xml_node& node, const XmlSource& source)
{
    auto definition = std::make_shared<SourceBuff>();
    for (const pugi::xml_attribute& a : node.attributes())
        if (!readAttribute(*definition, a.name(), a.value()))
        {
            source.Error(node, std::string("buff definition with unreadable ") + a.name() + "=\"" +
                                   a.value() + "\" left out");
            return true; // the rest of the template still loads
        }
    // Only accepted definitions take a place, and transportBuffIndex counts those places: if the
    // second of three is left out, the third sits at index 1.
    buffs.sourceBuffs.push_back(definition);
    // A transport index may point at a definition read later: link them all again.
    for (const auto& d : buffs.sourceBuffs)
        if (d->isTransportBuff && d->transportBuffIndex >= 0 &&
            d->transportBuffIndex < int(buffs.sourceBuffs.size()))
            d->transportBuff = buffs.sourceBuffs[size_t(d->transportBuffIndex)];
    return true;
}

} // namespace

void RegisterBuffComponents(ComponentRegistry& registry)
{
    registry.Register<BuffableObject>("BuffableObject")
        .Field("shrineDurationFactor", &BuffableObject::shrineDurationFactor)
        .Node("SourceBuff", readSourceBuff);
    // The link to the BuffableObject is not a template value; BuffArea::Awake looks it up on the
    // same game object.
    registry.Register<BuffArea>("BuffArea")
        .Field("doTick", &BuffArea::doTick)
        .Field("tickTime", &BuffArea::tickTime);
    registry.Register<StatusBuffVisualisation>("StatusBuffVisualisation");
    registry.Register<EffectDotVisualisation>("EffectDotVisualisation")
        .Field("materialColoration", &EffectDotVisualisation::materialColoration)
        .Field("colorTweenDuration", &EffectDotVisualisation::colorTweenDuration);
    registry.Register<WeaponBuffVisualisation>("WeaponBuffVisualisation")
        .Field("changeLight", &WeaponBuffVisualisation::changeLight)
        .Field("lightColor", &WeaponBuffVisualisation::lightColor);
}

} // namespace qg
