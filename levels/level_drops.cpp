/*
 * Records a level's loot entries and passes each one on to the drop manager when the level's
 * set-up scope has one.
 */
#include "levels/level_drops.h"

#include "core/context/context.h"
#include "core/helpers/asset_library.h"
#include "units/loot/drop_manager.h"
#include "world/definition/level_abstract.h"

namespace qg
{

void LevelDrops::Add(LevelDrop drop)
{
    // The level's drop manager takes the entry too; the set-up normalises
    // the chances once every entry is in.
    const Context* scope = level.SetupScope();
    // Without a scope or a manager the entry is still kept in the list below.
    if (Maybe<DropManager> manager = scope ? scope->Find<DropManager>() : Maybe<DropManager>())
    {
        std::vector<GameTag> tags;
        for (LevelDrop::Tag tag : drop.gameTags)
            tags.push_back(GameTag(int(tag)));
        // An entry without tags applies to all units, as the Nothing entry does.
        if (tags.empty())
            tags.push_back(GameTag::All);
        AssetLibrary* library = drop.dropObject.empty() ? nullptr : AssetLibrary::Current();
        // Type and tag are cast by number, so the enums on both sides must keep matching values.
        manager->Add(DropTemplate(DropType(int(drop.type)), drop.stdChance, drop.increase, std::move(tags),
                                  library ? library->Get(drop.dropObject) : nullptr));
    }
    // Moved last because the code above still reads the entry.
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
