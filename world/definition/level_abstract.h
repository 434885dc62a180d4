#pragma once

#include "core/helpers/range.h"
#include "core/sound/sound_effect_clip.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "world/definition/level.h"
#include "world/definition/map_block_material.h"
#include "world/definition/path_options.h"
#include "world/grid/grid_array.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qg
{

class Context;
class DoodadGroup;
class DoodadTemplate;
class GameObject;
class LevelSection;
struct MapCell;
class MonsterTemplate;
class PerforationOptions;
class Quest;
class QuestItemManager;
class TerrainNode;
class TerrainTexture;
namespace items
{
class Key;
}

// Base of every level definition. Its setup operations fill the generator's
// inputs; the build writes its outputs (cells, nodes, path, start position,
// props, monsters) back into the same object, which lives for the whole level.
class LevelAbstract
{
public:
    enum class LevelLength : int32_t
    {
        SHORT = 0,
        LONG = 1
    };

    enum class QuestType : int32_t
    {
        None = 0,
        Key = 1,
        Button = 2,
        Lever = 3,
        Forest_Village = 4,
        Stronghold_Bridge = 5,
        Stronghold_Cage = 6,
        Iceworld_Bridge = 7,
        Iceworld_Cage = 8
    };

    struct QuestSetup
    {
        QuestType questType = QuestType::None;
        float chance = 0.0f; // stored, never read
    };

    using LevelMaker = std::function<std::unique_ptr<LevelAbstract>()>;

    LevelAbstract();
    virtual ~LevelAbstract();

    // Runs the setup operations in their fixed order. Overrides call the base
    // first and then set their own values.
    virtual void Setup();
    // Setup for the level whose context is given: the drops and the liquid
    // reach the level's drop manager and stand-ins through it.
    void SetupIn(const Context& scope);
    // The level's context during SetupIn; null for a definition set up
    // outside a level.
    const Context* SetupScope() const { return setupScope; }

    // A new definition for a level id: 15 picks one of eight story levels (one
    // draw), an unknown id gives a warning and the arena. Null when no
    // definition is registered for the resulting id.
    static std::unique_ptr<LevelAbstract> GetLevel(int levelNum);
    // The level definitions make themselves known here.
    static void RegisterLevel(Level id, LevelMaker maker);
    static void ClearRegisteredLevels();
    static bool HasLevel(Level id);
    // The ids with a registered definition, in id order.
    static std::vector<Level> RegisteredLevels();

    // The level's silver key, made on first use and the same on every call.
    std::shared_ptr<items::Key> standardKey();

    static constexpr int numOfWorlds = 4;
    static constexpr int levelPerWorld = 2;
    static constexpr const char* pathBanditSword = "Units/Enemys/Bandits/BanditMeleeSword";
    static constexpr const char* pathBanditAxe = "Units/Enemys/Bandits/BanditMeleeAxe";
    static constexpr const char* pathBanditSpear = "Units/Enemys/Bandits/BanditSpear";
    static constexpr const char* pathBanditBoss = "Units/Enemys/Bandits/BanditBoss";
    static constexpr const char* pathSkeletonAxe = "Units/Enemys/Skeletons/skeletonAxe";
    static constexpr const char* pathSkeletonClub = "Units/Enemys/Skeletons/skeletonClub";
    static constexpr const char* pathShrineFury = "Gameitems/Shrines/ShrineFury";
    static constexpr const char* pathShrinePower = "Gameitems/Shrines/ShrinePower";
    static constexpr const char* pathShrineProtection = "Gameitems/Shrines/ShrineProtection";
    static constexpr const char* pathDoor = "Gameitems/Doors/Door/Door";
    static constexpr const char* pathSpikeDoor = "Gameitems/Doors/SpikeDoor/SpikeDoor";
    static constexpr const char* _IceworldGate = "Gameitems/Doors/Iceworld/DarkGate";
    static constexpr const char* _CloseGate = "Gameitems/Doors/CloseGate";
    static constexpr const char* _Door = "Gameitems/Doors/Door/Door";
    static constexpr const char* _DesertGate = "Gameitems/Doors/DesertGate/DesertGate";
    static constexpr const char* _ForestGate = "Gameitems/Doors/ForestGate/ForestGate";
    static constexpr const char* _StrongholdGate = "Gameitems/Doors/Stronghold/StoneGate";
    static constexpr const char* pathButton = "Gameitems/Buttons/Button";
    static constexpr const char* pathSpawner = "Gameitems/Spawner";
    static constexpr const char* _KeySilver = "Gameitems/Keys/KeySilver";
    static constexpr const char* pathHouse = "Units/Enemys/Trolls/TrollHut";
    static constexpr const char* pathTroll = "Units/Enemys/Trolls/Troll";
    static constexpr const char* pathTrollDruid = "Units/Enemys/Trolls/TrollDruid";
    static constexpr const char* pathWarTroll = "Units/Enemys/Trolls/Wartroll";
    static constexpr const char* pathSatyrClawFighter = "Units/Enemys/Satyrs/SatyrClawfighter";
    static constexpr const char* pathSatyrMage = "Units/Enemys/Satyrs/SatyrMage";
    static constexpr const char* pathSatyrRager = "Units/Enemys/Satyrs/SatyrRager";
    static constexpr const char* pathDwarfRifle = "Units/Enemys/Dwarfs/MadRifleman";
    static constexpr const char* pathDwarfMechanic = "Units/Enemys/Dwarfs/MadMechanic";
    static constexpr const char* pathDwarfMortar = "Units/Enemys/Dwarfs/MadMortar";
    static constexpr const char* pathSnakeWarrior = "Units/Enemys/Snakes/SnakeWarrior";
    static constexpr const char* pathSnakeDrake = "Units/Enemys/Snakes/SnakeDrake";
    static constexpr const char* pathOgreClub = "Units/Enemys/Ogres/OgerClub";
    static constexpr const char* pathOgreLord = "Units/Enemys/Ogres/OgerLord";
    static constexpr const char* pathOgreSlave = "Units/Enemys/Ogres/OgerSlave";
    static constexpr const char* pathLichMage = "Units/Enemys/Lichs/LichMage";

    LevelLength levelLength = LevelLength::SHORT;
    std::vector<std::string> allSkeletons;
    std::vector<std::string> allShrines;
    std::vector<std::string> houseSpawns;
    std::vector<QuestType> questType;
    std::optional<std::vector<QuestSetup>> questSetups;
    int32_t id = 0;
    std::optional<int32_t> seed;
    std::string materialName;
    std::string terrainName;
    std::shared_ptr<TerrainTexture> pathTextureManmade;
    std::shared_ptr<TerrainTexture> pathTextureNatural;
    std::shared_ptr<TerrainTexture> baseTexture;
    std::shared_ptr<TerrainTexture> chestGroundTexture;
    std::vector<std::shared_ptr<TerrainTexture>> naturalTextures;
    std::vector<std::shared_ptr<TerrainTexture>> manmadeTextures;
    MapBlockMaterial railMaterial = MapBlockMaterial::Natural;
    bool texturedEmpty = false;
    GameObject* liquidModel = nullptr; // an object template, not owned
    float liquidSpawnChance = 0.0f;
    // The terrain's node field (a TerrainNodeGrid).
    std::shared_ptr<GridArray<TerrainNode>> nodes;
    std::vector<std::shared_ptr<DoodadTemplate>> doodads;
    std::vector<std::shared_ptr<LevelSection>> sections;
    float heightFactor = 0.0f;
    float heightPersistence = 0.0f;
    std::string globalLight;
    std::string playerLight;
    // The layout's cells (a MapGrid).
    std::shared_ptr<GridArray<MapCell>> map;
    Vec2 startPosition{0.0f};
    std::shared_ptr<LevelSection> chestSection;
    std::string chestModel = "Gameitems/Chests/BasicChest";
    std::vector<Vec2> path;
    std::vector<std::shared_ptr<DoodadGroup>> doodadGroups;
    // Set once the definition has given its scenery rules, even none (the
    // arena); the scenery placer reports a definition that gave no list.
    bool hasDoodadGroups = false;
    Range goldDrop{0.0f, 0.0f};
    bool dropsSecretKey = true;
    std::vector<std::shared_ptr<Quest>> quests;
    std::vector<std::shared_ptr<MonsterTemplate>> monsterTemplates;
    float monsterSpread = 11.0f;
    float monsterSpreadThreshold = 2.0f;
    std::shared_ptr<QuestItemManager> questItemManager;
    std::shared_ptr<PerforationOptions> perforateOptions; // unset: no perforation
    PathOptions pathOptions;
    std::array<int32_t, 3> minComboPointsForMedal{0, 200, 300};
    std::string ambientSound;
    SoundEffectClip music = SoundEffectClip::UNDEFINED;
    SoundEffectClip music_stingerWin = SoundEffectClip::UNDEFINED;
    SoundEffectClip music_stingerDeath = SoundEffectClip::UNDEFINED;
    std::string musicEventPath;
    std::string reverbZonePath;
    bool isEndBossLevel = false;
    // The end-boss level's set piece (a template path below "Models/"): its
    // cutscenes and fight objects, placed where the boss stands. Empty: none.
    std::string setPiece;
    // The set piece stands at the centre of the boss's block instead.
    bool setPieceAtBossBlock = false;

protected:
    virtual void setupFog() = 0;
    virtual void setupTextures() = 0;
    virtual void setupLiquid() {}
    virtual void setupDrops() = 0;
    virtual void setupDoodads() = 0;
    virtual void setupPath() = 0;
    virtual void setupPerforation() {}
    virtual void setupLight() = 0;
    virtual void setupMusic() = 0;
    virtual void setupShape() = 0;

    // Scales every group's count by origSize / targetSize, rounded up (in
    // single precision); a target size that is not positive changes nothing.
    // Defined with DoodadGroup, in the scenery.
    static void adaptGroupSize(const std::vector<std::shared_ptr<DoodadGroup>>& groups, int origSize,
                               int targetSize);

    // The element at a random index (one draw); the items must not be empty.
    template <typename T> const T& pickRandom(const std::vector<T>& items)
    {
        return items[size_t(Random::Global().Range(0, int(items.size())))];
    }
    // One draw in [0, 1], true when below chance.
    bool random(float chance);
    void SetupQuest(QuestType type, float chance);
    std::vector<int> GetRandomAreas(int count, const std::vector<int>& types);
    // numAreas + 1 entries, None but at one drawn index (two draws).
    std::vector<QuestType> GetQuestSetup(int numAreas);

private:
    const Context* setupScope = nullptr;
    std::shared_ptr<items::Key> silverKey;
};

} // namespace qg
