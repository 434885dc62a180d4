#include "game/game_services.h"

#include "core/devtools/developer_links.h"
#include "game/game.h"
#include "enemies/mini_boss_config.h"
#include "enemies/variants/ogre_slave_behaviour.h"
#include "enemies/variants/spawned_enemy_behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "levels/cutscenes/scene_cutscenes.h"
#include "levels/quests/quest_item_generator.h"
#include "levels/quests/quest_manager.h"
#include "ui/ingame_gui.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/combat/hit_effect_links.h"
#include "units/hero/dwarf_attacking_object.h"
#include "units/parts/mono_holder.h"
#include "units/services/enemy_services.h"
#include "units/services/level_services.h"
#include "world/build/level_abstract.h"
#include "world/services/quest_links.h"

namespace qg
{

namespace
{
void provideDeveloperLinks()
{
    DeveloperLinks& links = DeveloperLinks::Links();
    links.restartLevel = []
    {
        if (Game* game = Game::Instance())
            game->Restart();
    };
    links.applyCameraPreset = []
    {
        if (GameplayCam* cam = Game::GameplayCam())
            cam->ApplyCameraPreset();
    };
    links.updateOnScreenControls = [](bool show)
    {
        if (IngameGui* gui = Game::IngameGui())
            gui->UpdateOnScreenControls(show);
    };
}

void provideQuestLinks()
{
    QuestLinks& links = QuestLinks::Links();
    links.placeQuestItems = &QuestItemGenerator::PlaceQuestItems;
    links.blockQuestItemAreas = &QuestItemGenerator::BlockQuestItemAreas;
    links.spawnQuestItems = &QuestItemGenerator::SpawnQuestItems;
    links.initQuests = [](LevelAbstract& level)
    {
        if (QuestManager* quests = Game::QuestManager())
            quests->InitQuests(level.quests);
    };
}
} // namespace

void ProvideGameServices()
{
    ProvideHitEffectLinks();
    EnemyServices::Links().addMiniBossConfig = [](GameObject& enemy) -> MiniBossPart*
    { return enemy.AddComponent<MiniBossConfig>(); };
    // A chained ogre breaking free plays no hit reaction.
    Attackable::Links().holdsHitReaction = [](const Attackable& unit)
    {
        const auto* ogre = unit.GetGameObject()->GetComponent<OgreSlaveBehaviour>();
        return ogre && ogre->isBirthState;
    };
    DwarfAttackingObject::StrikeLinks().isSummonedEnemy = [](const MonoHolder& target) {
        return target.trans &&
               target.trans->GetGameObject()->GetComponent<SpawnedEnemyBehaviour>() != nullptr;
    };
    LevelServices::Links().findCutscene = &FindSceneCutscene;
    provideQuestLinks();
    provideDeveloperLinks();
}

} // namespace qg
