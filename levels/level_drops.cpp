#include "levels/level_drops.h"

#include "core/context/scope.h"
#include "core/helpers/asset_library.h"
#include "engine/scene/world.h"
#include "units/loot/drop_manager.h"

namespace qg
{

void LevelDrops::Add(LevelDrop drop)
{
    // The level's drop manager takes the entry too; the set-up normalises
    // the chances once every entry is in. A definition is set up by the level
    // driver before any part of the level exists, so the running world is the
    // only way to it; a definition set up outside a level has none.
    if (Maybe<DropManager> manager = ScopeOf(World::Current()).Find<DropManager>())
    {
        std::vector<GameTag> tags;
        for (LevelDrop::Tag tag : drop.gameTags)
            tags.push_back(GameTag(int(tag)));
        if (tags.empty())
            tags.push_back(GameTag::All);
        AssetLibrary* library = drop.dropObject.empty() ? nullptr : AssetLibrary::Current();
        manager->Add(DropTemplate(DropType(int(drop.type)), drop.stdChance, drop.increase, std::move(tags),
                                  library ? library->Get(drop.dropObject) : nullptr));
    }
    entries.push_back(std::move(drop));
}

void LevelDrops::AddStandardDropItems()
{
    using T = LevelDrop::Type;
    using G = LevelDrop::Tag;
    Add({T::Nothing, 1.0f, 0.0f, {}, ""});
    Add({T::Gold, 0.3f, 0.0f, {G::Enemy, G::Destructible}, coinSpawner});
    Add({T::Health, 0.2f, 0.05f, {G::Enemy}, healthGlobe});
    Add({T::Mana, 0.3f, 0.05f, {G::Enemy}, manaGlobe});
}

} // namespace qg
