#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <memory>

namespace qg
{

class GameContext;

class AchievementManager;
class CharacterStatsManager;
class FadingSequence;
class Options;
class PlayerStats;
class SaveGame;
class ScreenManager;
class SetCollectionManager;
class ShopManager;
class SkillManager;
class SoundManager;
class Statistic;
class UpgradeManager;
class WeaponManager;
class XpathHelper;

// The persistent root of the running game. It wakes once, creates every
// game-wide manager in a fixed order, loads the save file into them and
// hands them out for the whole run. A second root destroys itself.
class Main : public Component
{
public:
    QG_COMPONENT(Main)

    Main();
    Main(const Main& other);
    ~Main() override;

    static Main* Instance();
    static qg::SaveGame& SaveGame();
    static qg::ScreenManager& ScreenManager();
    static XpathHelper& XPath();
    static qg::Options& Options();
    static qg::PlayerStats& PlayerStats();
    static qg::UpgradeManager& UpgradeManager();
    static qg::SetCollectionManager& SetCollectionManager();
    static qg::CharacterStatsManager& CharacterStatsManager();
    static qg::WeaponManager& WeaponManager();
    static qg::SkillManager& SkillManager();
    static qg::ShopManager& ShopManager();
    static Statistic& GlobalStatistic();
    static qg::AchievementManager& AchievementManager();
    static qg::SoundManager& SoundManager();
    static qg::FadingSequence& FadingSequence();

    void Awake() override;
    void OnDestroy() override;
    // Resuming from pause restores full screen.
    void OnApplicationPause(bool paused);

    // Where the save file lives; empty for the platform's data folder.
    static void SetSaveFolderOverride(std::string folder);

private:
    HandlerId pauseHandler = 0;
    HandlerId closingHandler = 0;

    // What the earlier parts of the game reach of the managers above.
    void buildContext();

    struct Managers;
    std::unique_ptr<Managers> managers;
    std::unique_ptr<GameContext> context;
};

} // namespace qg
