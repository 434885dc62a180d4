#include "game/main.h"

#include "core/data/font_localizer.h"
#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "core/devtools/checkpoint_logger.h"
#include "core/helpers/service.h"
#include "core/records/character_stats_manager.h"
#include "core/records/options.h"
#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "core/records/statistic.h"
#include "core/sound/sound_manager.h"
#include "core/screens/fading_sequence.h"
#include "game/screen_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_font.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/connect_progression.h"
#include "progression/forge/forge_news.h"
#include "progression/sets/set_collection.h"
#include "progression/sets/set_collection_manager.h"
#include "progression/shop/shop_manager.h"
#include "progression/skills/skill_manager.h"
#include "progression/upgrades/upgrade_manager.h"
#include "progression/weapons/weapon.h"
#include "progression/weapons/weapon_manager.h"
#include "ui/exclamation.h"
#include "units/services/progression_services.h"

namespace qg
{

struct Main::Managers
{
    std::unique_ptr<qg::SaveGame> saveGame;
    std::unique_ptr<qg::ScreenManager> screenManager;
    std::unique_ptr<XpathHelper> xpath;
    std::unique_ptr<qg::Options> options;
    std::unique_ptr<qg::PlayerStats> playerStats;
    std::unique_ptr<qg::UpgradeManager> upgradeManager;
    std::unique_ptr<qg::SetCollectionManager> setCollectionManager;
    std::unique_ptr<qg::CharacterStatsManager> characterStatsManager;
    std::unique_ptr<qg::WeaponManager> weaponManager;
    std::unique_ptr<qg::SkillManager> skillManager;
    std::unique_ptr<qg::ShopManager> shopManager;
    std::unique_ptr<Statistic> globalStatistic;
    std::unique_ptr<qg::AchievementManager> achievementManager;
    qg::SoundManager* soundManager = nullptr;
    qg::FadingSequence* fadingSequence = nullptr;
};

namespace
{
Ref<Main> liveInstance;
std::string saveFolderOverride;
} // namespace

Main::Main() = default;
Main::Main(const Main& other) : Component(other) {}
Main::~Main() = default;

void Main::SetSaveFolderOverride(std::string folder)
{
    saveFolderOverride = std::move(folder);
}

Main* Main::Instance()
{
    return liveInstance.Get();
}

void Main::Awake()
{
    World* world = GetGameObject()->GetWorld();
    // 1. A second root leaves at once; the first keeps everything.
    if (liveInstance)
    {
        world->DestroyImmediate(GetGameObject());
        return;
    }
    // 2.
    liveInstance.Reset(this);
    provideServices();
    world->DontDestroyOnLoad(GetGameObject());
    // 3.-5.
    Time::SetTargetFrameRate(30);
    ScreenManager::EnsureAndroidFullscreen();
    LogMessage("I'm an Android!");

    managers = std::make_unique<Managers>();
    Managers& m = *managers;
    // 6.-8.
    m.saveGame = std::make_unique<qg::SaveGame>();
    if (!saveFolderOverride.empty())
        m.saveGame->SetFolder(saveFolderOverride);
    m.screenManager = std::make_unique<qg::ScreenManager>(*world, nullptr);
    m.xpath = std::make_unique<XpathHelper>("gamesettings");
    // 9. Saved records register themselves as they are made.
    m.options = std::make_unique<qg::Options>(*m.saveGame);
    m.playerStats = std::make_unique<qg::PlayerStats>(*m.saveGame);
    m.upgradeManager = std::make_unique<qg::UpgradeManager>(*m.xpath);
    m.setCollectionManager =
        std::make_unique<qg::SetCollectionManager>(*m.saveGame, *m.xpath, *m.upgradeManager);
    m.characterStatsManager =
        std::make_unique<qg::CharacterStatsManager>(*m.saveGame, *m.xpath, *m.playerStats);
    m.weaponManager = std::make_unique<qg::WeaponManager>(*m.saveGame, *m.xpath, *m.characterStatsManager);
    m.skillManager = std::make_unique<qg::SkillManager>(*m.saveGame, *m.xpath);
    m.shopManager = std::make_unique<qg::ShopManager>(*m.xpath, *m.playerStats);
    m.globalStatistic = std::make_unique<Statistic>();
    m.achievementManager = std::make_unique<qg::AchievementManager>(*m.saveGame, *m.playerStats);
    ConnectProgression(*m.playerStats, *m.characterStatsManager, *m.upgradeManager, *m.weaponManager,
                       *m.skillManager, *m.achievementManager);
    Exclamation::ForgeNews = ForgeNewsSources;
    m.saveGame->ReviewModeActive = [stats = m.playerStats.get()] { return stats->cheatModeActive; };
    // 10.
    m.soundManager = qg::SoundManager::Instance();
    if (m.soundManager)
        m.soundManager->SetOptions(m.options.get());
    // 11.
    m.fadingSequence = GetComponent<qg::FadingSequence>();
    if (!m.fadingSequence)
        m.fadingSequence = GetGameObject()->AddComponent<qg::FadingSequence>();
    m.fadingSequence->Init();
    m.screenManager->SetFader(m.fadingSequence);
    // 12. The language setter refreshes the managers' texts, so it follows 9.
    m.options->RefreshDescriptions = [&m]
    {
        m.characterStatsManager->UpdateDescriptions();
        m.weaponManager->UpdateDescriptions();
        m.skillManager->UpdateDescriptions();
        m.setCollectionManager->UpdateDescriptions();
    };
    // The screens' reference fonts follow the language.
    FontLocalizer* fonts = GetComponent<FontLocalizer>();
    if (!fonts)
        fonts = GetGameObject()->AddComponent<FontLocalizer>();
    fonts->ReplaceFont = &UiFont::ReplaceReference;
    m.options->UpdateFonts = [ref = Ref<FontLocalizer>(fonts)]
    {
        if (FontLocalizer* f = ref.Get())
            f->UpdateFonts();
    };
    m.options->SetLanguage(Props::DEFAULT_LANG());
    // 13.-15.
    m.saveGame->AddToSaves(*m.globalStatistic);
    m.saveGame->Load();
    m.options->ApplyQualityLevel(false);
    // 16.
    CheckpointLogger::OnStart();
}

void Main::OnDestroy()
{
    if (liveInstance.Get() == this)
        liveInstance.Reset();
}

void Main::OnApplicationPause(bool paused)
{
    if (!paused)
        ScreenManager::EnsureAndroidFullscreen();
}

qg::SaveGame& Main::SaveGame()
{
    return *Instance()->managers->saveGame;
}
qg::ScreenManager& Main::ScreenManager()
{
    return *Instance()->managers->screenManager;
}
XpathHelper& Main::XPath()
{
    return *Instance()->managers->xpath;
}
qg::Options& Main::Options()
{
    return *Instance()->managers->options;
}
qg::PlayerStats& Main::PlayerStats()
{
    return *Instance()->managers->playerStats;
}
qg::UpgradeManager& Main::UpgradeManager()
{
    return *Instance()->managers->upgradeManager;
}
qg::SetCollectionManager& Main::SetCollectionManager()
{
    return *Instance()->managers->setCollectionManager;
}
qg::CharacterStatsManager& Main::CharacterStatsManager()
{
    return *Instance()->managers->characterStatsManager;
}
qg::WeaponManager& Main::WeaponManager()
{
    return *Instance()->managers->weaponManager;
}
qg::SkillManager& Main::SkillManager()
{
    return *Instance()->managers->skillManager;
}
qg::ShopManager& Main::ShopManager()
{
    return *Instance()->managers->shopManager;
}
Statistic& Main::GlobalStatistic()
{
    return *Instance()->managers->globalStatistic;
}
qg::AchievementManager& Main::AchievementManager()
{
    return *Instance()->managers->achievementManager;
}
qg::SoundManager& Main::SoundManager()
{
    return *Instance()->managers->soundManager;
}
qg::FadingSequence& Main::FadingSequence()
{
    return *Instance()->managers->fadingSequence;
}

namespace
{
template <class T> T* rawPointer(const std::unique_ptr<T>& owner)
{
    return owner.get();
}
template <class T> T* rawPointer(T* pointer)
{
    return pointer;
}

// What the hero wears, from the set and weapon managers.
class EquippedOutfit final : public HeroWardrobe
{
public:
    HeroOutfit CurrentOutfit() const override
    {
        HeroOutfit outfit;
        if (const SetCollection* set = Main::SetCollectionManager().CurrentSet())
            outfit.setId = set->id;
        if (const Weapon* weapon = Main::WeaponManager().CurrentWeapon())
        {
            outfit.weaponType = weapon->Type();
            outfit.weaponModel = weapon->Model();
        }
        return outfit;
    }
};
} // namespace

// Each lookup reads null once the root is gone.
#define QG_ROOT_SERVICE(Type, field)                                                                         \
    Service<Type>::Provide(                                                                                  \
        []() -> Type*                                                                                        \
        {                                                                                                    \
            Main* root = Instance();                                                                         \
            return root && root->managers ? rawPointer(root->managers->field) : nullptr;                     \
        })

void Main::provideServices()
{
    QG_ROOT_SERVICE(qg::SaveGame, saveGame);
    QG_ROOT_SERVICE(ScreenFlow, screenManager);
    QG_ROOT_SERVICE(XpathHelper, xpath);
    QG_ROOT_SERVICE(qg::Options, options);
    QG_ROOT_SERVICE(qg::PlayerStats, playerStats);
    QG_ROOT_SERVICE(HeroUpgrades, upgradeManager);
    QG_ROOT_SERVICE(qg::SetCollectionManager, setCollectionManager);
    QG_ROOT_SERVICE(qg::CharacterStatsManager, characterStatsManager);
    QG_ROOT_SERVICE(qg::WeaponManager, weaponManager);
    QG_ROOT_SERVICE(qg::SkillManager, skillManager);
    QG_ROOT_SERVICE(EmblemSkills, skillManager);
    QG_ROOT_SERVICE(HeroBoosts, shopManager);
    // The game-wide statistic; the running level's own is the level driver's.
    QG_ROOT_SERVICE(Statistic, globalStatistic);
    QG_ROOT_SERVICE(qg::AchievementManager, achievementManager);
    QG_ROOT_SERVICE(AchievementCounters, achievementManager);
    QG_ROOT_SERVICE(qg::SoundManager, soundManager);
    QG_ROOT_SERVICE(ScreenFader, fadingSequence);
    Service<HeroWardrobe>::Provide(
        []() -> HeroWardrobe*
        {
            static EquippedOutfit outfit;
            Main* root = Instance();
            return root && root->managers ? &outfit : nullptr;
        });
}
#undef QG_ROOT_SERVICE

} // namespace qg
