/*
 * Holds the registry of level definitions and the logic they share: the fixed setup sequence, the
 * random level choice and the quest draws. Definitions are registered by id as maker functions,
 * and GetLevel() turns an id into a new object owned by the caller. SetupIn() or Setup() then
 * fills its inputs through the virtual steps.
 */
#include "world/definition/level_abstract.h"

#include "core/context/context.h"
#include "core/helpers/general_helper.h"
#include "engine/core/log.h"
#include "world/loot/inventory.h"
#include "world/services/level_loot.h"

#include <algorithm>
#include <map>

namespace qg
{

namespace
{

std::map<Level, LevelAbstract::LevelMaker>& levelMakers()
{
    // A function-local static is built on first use, so a level may register itself during the
    // static initialisation of another source file.
    static std::map<Level, LevelAbstract::LevelMaker> makers;
    return makers;
}

bool isKnownLevel(int id)
{
    return id == 0 || (id >= 2 && id <= 13) || id == 100;
}

} // namespace

LevelAbstract::LevelAbstract()
    : allSkeletons{pathSkeletonAxe, pathSkeletonClub},
      allShrines{pathShrineFury, pathShrinePower, pathShrineProtection}, houseSpawns{pathTroll}
{
}

LevelAbstract::~LevelAbstract() = default;

void LevelAbstract::Setup()
{
    setupFog();
    setupTextures();
    setupLiquid();
    setupDrops();
    // A definition set up outside a level has no drop manager.
    if (LevelLoot* loot = setupScope ? setupScope->Find<LevelLoot>().Get() : nullptr)
        loot->RecalculateDropChances();
    setupDoodads();
    hasDoodadGroups = true;
    setupPath();
    setupPerforation();
    setupMusic();
    setupLight();
    setupShape();
}

void LevelAbstract::SetupIn(const Context& scope)
{
    // The scope pointer is set only while Setup() runs and is cleared afterwards, so a definition
    // must not rely on it later.
    setupScope = &scope;
    Setup();
    setupScope = nullptr;
}

std::unique_ptr<LevelAbstract> LevelAbstract::GetLevel(int levelNum)
{
    static constexpr int randomPool[8] = {2, 3, 5, 6, 8, 9, 11, 12};
    int id = levelNum;
    if (levelNum == 15)
    {
        // The draw serves as an index into the eight entries; levels 4, 7, 10 and 13 are not in
        // the pool.
        id = randomPool[Random::Global().Range(0, 8)];
    }
    else if (!isKnownLevel(levelNum))
    {
        LogWarning("Unknown LevelID: " + std::to_string(levelNum));
        id = int(Level::Arena);
    }
    auto it = levelMakers().find(Level(id));
    if (it == levelMakers().end() || !it->second)
    {
        LogError("No level definition for level id " + std::to_string(id));
        return nullptr;
    }
    return it->second();
}

void LevelAbstract::RegisterLevel(Level id, LevelMaker maker)
{
    levelMakers()[id] = std::move(maker);
}

bool LevelAbstract::HasLevel(Level id)
{
    auto it = levelMakers().find(id);
    return it != levelMakers().end() && it->second;
}

std::vector<Level> LevelAbstract::RegisteredLevels()
{
    std::vector<Level> ids;
    for (const auto& [id, maker] : levelMakers())
        if (maker)
            ids.push_back(id);
    return ids;
}

void LevelAbstract::ClearRegisteredLevels()
{
    levelMakers().clear();
}

bool LevelAbstract::random(float chance)
{
    return Random::Global().Value() < chance;
}

std::shared_ptr<items::Key> LevelAbstract::standardKey()
{
    if (!silverKey)
        silverKey = std::make_shared<items::Key>(_KeySilver);
    return silverKey;
}

void LevelAbstract::SetupQuest(QuestType type, float chance)
{
    if (!questSetups)
        questSetups.emplace();
    questSetups->push_back({type, chance});
}

std::vector<int> LevelAbstract::GetRandomAreas(int count, const std::vector<int>& types)
{
    std::vector<int> list = types;
    GeneralHelper::Shuffle(list);
    // A negative count gives an empty list, and a count above the number of types gives them all:
    // asking for 5 out of 3 types returns 3.
    list.resize(std::min(list.size(), size_t(std::max(count, 0))));
    return list;
}

std::vector<LevelAbstract::QuestType> LevelAbstract::GetQuestSetup(int numAreas)
{
    if (!questSetups)
    {
        LogWarning("There are no Quests defined!");
        SetupQuest(QuestType::None, 1.0f);
    }
    const int a = Random::Global().Range(0, numAreas);
    // One entry more than there are areas: 3 areas give four entries. With numAreas at 0 or below
    // there is a single entry, and the clamp below keeps the drawn index on it.
    std::vector<QuestType> entries(size_t(std::max(numAreas, 0) + 1), QuestType::None);
    const int pick = Random::Global().Range(0, int(questSetups->size()));
    entries[size_t(std::clamp(a, 0, int(entries.size()) - 1))] = (*questSetups)[size_t(pick)].questType;
    return entries;
}

} // namespace qg
