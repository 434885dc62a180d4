/*
 * Turns a sound set's XML, or just its path, into a list of entries holding clips, and hands those
 * entries out by kind or at random. Load makes sure the store has a loader and then asks it for
 * the set. That loader reads the file through fromSource, the parser it shares with FromXml, and
 * falls back to StandIn when no set comes out. None of these builders fills the index by kind, so
 * Init must run after the entries are in place and before a lookup by kind.
 */
#include "core/sound/sound_scheme.h"

#include "core/helpers/general_helper.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/xml_source.h"
#include "engine/audio/clip_resources.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

#include <pugixml.hpp>

namespace qg
{

// Indexes positions in lists rather than pointers, so the index survives the vector moving its
// storage. Once the index holds something, later calls return at once, and entries appended after
// that are not found by kind.
void SoundScheme::Init()
{
    if (!library.empty())
        return;
    // With entries Hit, Death, Hit the index becomes Hit to 0 and Death to 1, because emplace
    // leaves an existing key alone. Entry 2 can then only come from the random pick or from lists
    // itself.
    for (size_t i = 0; i < lists.size(); ++i)
        library.emplace(lists[i].type, i); // keeps the first of a kind
}

// The result points into lists, so it must not be kept across a change to that vector. An empty
// set returns before the draw, as there is no position to choose.
const SoundItem* SoundScheme::Get() const
{
    if (lists.empty())
        return nullptr;
    return &lists[size_t(Random::Global().Range(0, int(lists.size())))];
}

// Looks in the index alone and does not scan lists, so before Init has run it answers null even
// for a kind that is present.
const SoundItem* SoundScheme::Get(SoundType type) const
{
    auto it = library.find(type);
    return it == library.end() ? nullptr : &lists[it->second];
}

std::shared_ptr<SoundScheme> SoundScheme::FromXml(const std::string& text, const std::string& path)
{
    XmlSource source;
    if (!source.Parse(path, text))
        return nullptr;
    return fromSource(source, path);
}

// A missing root element is the one failure that gives up the whole set. An item of unknown kind
// is skipped with a warning, and an unreadable volume leaves the item's default in place.
std::shared_ptr<SoundScheme> SoundScheme::fromSource(const XmlSource& source, const std::string& path)
{
    pugi::xml_node root = source.Document().child("SoundScheme");
    if (!root)
    {
        source.Error(source.Document().document_element(), "no <SoundScheme> element");
        return nullptr;
    }
    auto scheme = std::make_shared<SoundScheme>();
    scheme->name = path;
    for (pugi::xml_node node : root.children("item"))
    {
        SoundItem item;
        // An item without a type attribute counts as Custom. An attribute that is present but
        // empty does not get that default and is reported as unknown.
        std::optional<SoundType> type = ParseSoundType(node.attribute("type").as_string("Custom"));
        if (!type)
        {
            source.Warning(node,
                           std::string("unknown sound type '") + node.attribute("type").as_string() + "'");
            continue;
        }
        item.type = *type;
        if (pugi::xml_attribute volume = node.attribute("volume"))
        {
            if (std::optional<float> v = GeneralHelper::floatParse(volume.as_string()))
                item.volume = *v;
            else
                source.Warning(node, std::string("volume '") + volume.as_string() + "' is no number");
        }
        // Clips that fail to load are left out, but the item is still listed. An item with no
        // clips therefore still holds its kind's place in the index.
        for (pugi::xml_node clip : node.children("clip"))
            if (ClipPtr loaded = LoadAudioClip(clip.attribute("path").as_string()))
                item.Add(loaded);
        scheme->lists.push_back(std::move(item));
    }
    return scheme;
}

std::shared_ptr<SoundScheme> SoundScheme::StandIn(const std::string& path)
{
    static const SoundType KINDS[] = {SoundType::Custom,
                                      SoundType::Death,
                                      SoundType::Hit,
                                      SoundType::Attack,
                                      SoundType::FrozenDeath,
                                      SoundType::FrozenHit,
                                      SoundType::Spell,
                                      SoundType::SpellEffect,
                                      SoundType::ProjectileHit,
                                      SoundType::AttackRange,
                                      SoundType::FootStep,
                                      SoundType::Hello,
                                      SoundType::Pickup,
                                      SoundType::ItemDrop,
                                      SoundType::Footstep_Concrete,
                                      SoundType::Footstep_Grass,
                                      SoundType::Footstep_Gravel,
                                      SoundType::Footstep_Sand,
                                      SoundType::Footstep_Snow,
                                      SoundType::Dash,
                                      SoundType::SpellUltimate,
                                      SoundType::Enabled,
                                      SoundType::Rewind,
                                      SoundType::Open,
                                      SoundType::Close,
                                      SoundType::Player_HeavyAttack,
                                      SoundType::Player_JumpAttack,
                                      SoundType::Player_CircleAttack,
                                      SoundType::Player_Uppercut,
                                      SoundType::Player_StandardAttack,
                                      SoundType::Player_StandardAttackGroundSlam,
                                      SoundType::Player_Hit_lo,
                                      SoundType::Player_Hit_mid,
                                      SoundType::Player_Hit_hi,
                                      SoundType::Blood_light,
                                      SoundType::Blood_heavy,
                                      SoundType::Blood_fatal,
                                      SoundType::Notify1,
                                      SoundType::Notify2,
                                      SoundType::Notify3,
                                      SoundType::Notify4,
                                      SoundType::Notify5};
    auto scheme = std::make_shared<SoundScheme>();
    scheme->name = path;
    // An ambience set is one loop.
    bool ambience = ClipSynth::KindOf(path) == ClipSynth::Kind::Loop;
    for (SoundType type : KINDS)
    {
        if (ambience && type != SoundType::Custom)
            break;
        SoundItem item;
        // For the path "A/B" the Hit entry asks for "A/B/Hit" and the Custom entry for
        // "A/B/Custom_loop". The entry is added even when no clip comes back.
        item.type = type;
        // Custom serves running and projectile loops.
        std::string clipPath =
            path + "/" + std::string(SoundTypeName(type)) + (type == SoundType::Custom ? "_loop" : "");
        if (ClipPtr clip = LoadAudioClip(clipPath))
            item.Add(clip);
        scheme->lists.push_back(std::move(item));
    }
    return scheme;
}

void SoundScheme::Register(ResourceStore& store)
{
    store.RegisterLoader<SoundScheme>(
        {"sound scheme", "", {".xml"}},
        [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<SoundScheme>
        {
            // A set that cannot be read plays the clips by their own paths,
            // as when there is no file: the unit keeps its sounds.
            XmlSource source;
            // A file that cannot be loaded and one without the right root both end as null here,
            // so the one test below covers both.
            std::shared_ptr<SoundScheme> scheme =
                source.Load(file.string()) ? fromSource(source, path) : nullptr;
            return scheme ? scheme : StandIn(path);
        },
        [](const std::string& path) { return StandIn(path); });
}

std::shared_ptr<SoundScheme> SoundScheme::Load(const std::string& path)
{
    ResourceStore& store = ResourceStore::Instance();
    // Lets a set be loaded even if start-up has not registered the loader, and avoids registering
    // it again when it has.
    if (!store.HasLoader<SoundScheme>())
        Register(store);
    return store.Load<SoundScheme>(path);
}

} // namespace qg
