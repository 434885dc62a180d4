/*
 * Holds the game's root: Awake creates the game-wide managers in the order they depend on one
 * another, and Main's static accessors and a context attached to the world make them reachable.
 * One root is live at a time, and a second one destroys itself. The context is built before the
 * managers and looks them up at each request, so it answers null for those not yet made. OnDestroy
 * takes back the event handlers, the instance and the attached context.
 */
#include "game/main.h"

#include "core/context/game_context.h"
#include "core/context/scope.h"
#include "core/data/font_localizer.h"
#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "core/devtools/checkpoint_logger.h"
#include "core/helpers/player_notices.h"
#include "core/records/character_stats_manager.h"
#include "core/records/options.h"
#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "core/records/statistic.h"
#include "core/screens/fading_sequence.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/app_events.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_font.h"
#include "game/game_services.h"
#include "game/screen_manager.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/connect_progression.h"
#include "progression/forge/forge_news.h"
#include "progression/sets/set_collection.h"
#include "progression/sets/set_collection_manager.h"
#include "progression/shop/shop_manager.h"
#include "progression/skills/skill_help.h"
#include "progression/skills/skill_manager.h"
#include "progression/upgrades/upgrade_manager.h"
#include "progression/weapons/weapon.h"
#include "progression/weapons/weapon_manager.h"
#include "units/services/progression_services.h"

namespace qg
{

// Members are destroyed in reverse order, so a manager goes before those it was built from:
// weaponManager, for instance, before characterStatsManager, xpath and saveGame. Keep a new member
// below everything its constructor takes.
struct Main::Managers
{
    // The qg:: is needed because inside Main a plain SaveGame finds the accessor function of that
    // name. XpathHelper and Statistic share no name with an accessor and can go without it.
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
    std::unique_ptr<ForgeNewsSources> forgeNews;
    std::unique_ptr<SkillHelp> skillHelp;
    // Not owned here: the sound manager comes from its own Instance() and the fader is a component
    // on the root's object. Both stay null until Awake fills them in.
    qg::SoundManager* soundManager = nullptr;
    qg::FadingSequence* fadingSequence = nullptr;
};

namespace
{
Ref<Main> liveInstance;
std::string saveFolderOverride;
} // namespace

// Constructors and destructor are defined here, below Managers, because a unique_ptr can delete
// its object only where the type is complete.
Main::Main() = default;
// Copies the component base alone. The copy starts without managers or context, which are held by
// a single owner and cannot be shared.
Main::Main(const Main& other) : Component(other) {}
Main::~Main() = default;

// Read once, in the root's Awake, so it has to be set before the scene with the root is loaded; a
// later call does not move a running game's saves.
void Main::SetSaveFolderOverride(std::string folder)
{
    saveFolderOverride = std::move(folder);
}

// Null before the first root wakes and after it is destroyed. Code that may run without a root has
// to test this before using the accessors below.
Main* Main::Instance()
{
    return liveInstance.Get();
}

void Main::Awake()
{
    World* world = GetGameObject()->GetWorld();
    // A second root leaves at once; the first keeps everything.
    if (liveInstance)
    {
        // This destroys the very object whose Awake is running, so nothing of it may be touched
        // afterwards. Its OnDestroy sees that it is not the live root and leaves the first one's
        // setup alone.
        world->DestroyImmediate(GetGameObject());
        return;
    }
    // This root stays: it hands out its context.
    liveInstance.Reset(this);
    // Works although managers is still null: the entries are lookups, and each begins to answer
    // once its manager is assigned below.
    buildContext();
    AttachGameContext(*world, context.get());
    // Keeps the root, and with it the managers and their records, alive when another scene is
    // loaded.
    world->DontDestroyOnLoad(GetGameObject());
    AppEvents& app = AppEvents::Global();
    // This handler and the next one capture this, so their ids are kept for OnDestroy to remove
    // them.
    pauseHandler = app.PauseChanged.Add([this](bool paused) { OnApplicationPause(paused); });
    // Closing the window saves, as leaving a level does.
    closingHandler = app.Closing.Add([this] { managers->saveGame->Save(); });
    // The frame rate, full screen and the platform greeting.
    Time::SetTargetFrameRate(30);
    ScreenManager::EnsureAndroidFullscreen();
    LogMessage("I'm an Android!");

    managers = std::make_unique<Managers>();
    // The reference names the heap object, not a local, so the lambda that captures m below stays
    // valid after Awake returns, for as long as managers keeps that object.
    Managers& m = *managers;
    // The save file, the screen flow and the game data.
    m.saveGame = std::make_unique<qg::SaveGame>();
    if (!saveFolderOverride.empty())
        m.saveGame->SetFolder(saveFolderOverride);
    // The fader is not known yet, so null is passed here and SetFader supplies it further down.
    m.screenManager = std::make_unique<qg::ScreenManager>(*world, nullptr);
    m.xpath = std::make_unique<XpathHelper>("gamesettings");
    // Unreadable game data does not stop the start: the player gets a notice, and the managers
    // below are still built on a helper without a document.
    if (!m.xpath->HasDocument())
        PlayerNotices::Post("The game data cannot be read: weapons, skills and sets keep what was saved");
    // Saved records register themselves as they are made.
    m.options = std::make_unique<qg::Options>(*m.saveGame);
    // From here the order follows the constructors. Each takes references to managers made above,
    // as WeaponManager does to the character stats; moved ahead of them, it would dereference an
    // empty pointer.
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
    // Needs all six managers to exist, so it comes after the last of them is made.
    ConnectProgression(*m.playerStats, *m.characterStatsManager, *m.upgradeManager, *m.weaponManager,
                       *m.skillManager, *m.achievementManager);
    m.forgeNews = std::make_unique<ForgeNewsSources>(*m.playerStats, *m.weaponManager, *m.skillManager,
                                                     *m.setCollectionManager);
    m.skillHelp = std::make_unique<SkillHelp>(*m.skillManager);
    // The flag is read at each call rather than copied, so a change to cheatModeActive takes
    // effect without further wiring.
    m.saveGame->ReviewModeActive = [stats = m.playerStats.get()] { return stats->cheatModeActive; };
    // The sound manager follows the volumes of the options.
    m.soundManager = qg::SoundManager::Instance();
    if (m.soundManager)
        m.soundManager->SetOptions(m.options.get());
    // The screen fader lives on the root.
    m.fadingSequence = GetComponent<qg::FadingSequence>();
    // A fader from the scene keeps the values set in its data; otherwise one with default values
    // is added. From here on the pointer is set.
    if (!m.fadingSequence)
        m.fadingSequence = GetGameObject()->AddComponent<qg::FadingSequence>();
    // Initialised before the screen manager receives it, so no screen change can use an unprepared
    // fader.
    m.fadingSequence->Init();
    m.screenManager->SetFader(m.fadingSequence);
    // The language setter refreshes the managers' texts, so it is set once they exist.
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
    // The font hooks have to be in place before SetLanguage below, or the first language would be
    // set without them.
    fonts->ReplaceFont = &UiFont::ReplaceReference;
    // Holds a Ref instead of a pointer, because the component belongs to the root's object and the
    // options belong to managers; the Ref is tested at each call.
    m.options->UpdateFonts = [ref = Ref<FontLocalizer>(fonts)]
    {
        if (FontLocalizer* f = ref.Get())
            f->UpdateFonts();
    };
    // The default language is set before the file is loaded, so saved options can still replace
    // it.
    m.options->SetLanguage(Props::DEFAULT_LANG());
    // The game-wide statistic joins the saves; the file is read and its quality applied.
    m.saveGame->AddToSaves(*m.globalStatistic);
    // Comes after every saved record has joined. One added later would miss this load and keep its
    // starting values.
    m.saveGame->Load();
    m.options->ApplyQualityLevel(false);
    // The checkpoint log begins.
    CheckpointLogger::OnStart();
}

void Main::OnDestroy()
{
    // A second root passes through here too when it destroys itself in Awake. Without this test it
    // would clear the live root's instance and detach its context.
    if (liveInstance.Get() != this)
        return;
    AppEvents::Global().PauseChanged.Remove(pauseHandler);
    AppEvents::Global().Closing.Remove(closingHandler);
    liveInstance.Reset();
    // The world was given a plain pointer to the context, so it is cleared before this object and
    // its context go away.
    AttachGameContext(*GetGameObject()->GetWorld(), nullptr);
}

void Main::OnApplicationPause(bool paused)
{
    // Full screen is applied again when the app comes back; going into the pause does nothing
    // here.
    if (!paused)
        ScreenManager::EnsureAndroidFullscreen();
}

// Like the accessors that follow, this dereferences the root and the manager without a test. It
// may be called only while a root is live and Awake has already made the manager in question.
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
// The totals over the whole game. The running level has its own statistic in Game, which
// LevelManager adds to this one when the level ends.
Statistic& Main::GlobalStatistic()
{
    return *Instance()->managers->globalStatistic;
}
qg::AchievementManager& Main::AchievementManager()
{
    return *Instance()->managers->achievementManager;
}
// Requires that SoundManager::Instance() returned an object when the root woke, since Awake
// accepts a missing one.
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
// The two overloads let the entry macro treat owned managers and the two plain pointers alike.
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
    // A missing set or weapon leaves its part of the outfit at the default values. The managers
    // are asked at each call, so a change of equipment shows the next time.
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

// Each entry reads null once the root's managers are gone.
#define QG_ROOT_ENTRY(Type, field)                                                                           \
    game.ProvideBy<Type>([this]() -> Type* { return managers ? rawPointer(managers->field) : nullptr; })

// Each entry registers a lookup under the type that callers ask for. Where that type differs from
// the manager's own, as with ScreenFlow for the screen manager, the lambda's return type converts
// the pointer, and callers need not know the concrete class.
void Main::buildContext()
{
    context = std::make_unique<GameContext>();
    GameContext& game = *context;
    QG_ROOT_ENTRY(qg::SaveGame, saveGame);
    QG_ROOT_ENTRY(ScreenFlow, screenManager);
    QG_ROOT_ENTRY(XpathHelper, xpath);
    QG_ROOT_ENTRY(qg::Options, options);
    QG_ROOT_ENTRY(qg::PlayerStats, playerStats);
    QG_ROOT_ENTRY(HeroUpgrades, upgradeManager);
    QG_ROOT_ENTRY(qg::SetCollectionManager, setCollectionManager);
    QG_ROOT_ENTRY(qg::CharacterStatsManager, characterStatsManager);
    QG_ROOT_ENTRY(qg::WeaponManager, weaponManager);
    QG_ROOT_ENTRY(qg::SkillManager, skillManager);
    // The same skill manager under a second type; both entries give the one object, as the two
    // achievement entries below do.
    QG_ROOT_ENTRY(EmblemSkills, skillManager);
    QG_ROOT_ENTRY(HeroBoosts, shopManager);
    // The game-wide statistic; the running level's own is the level driver's.
    QG_ROOT_ENTRY(Statistic, globalStatistic);
    QG_ROOT_ENTRY(qg::AchievementManager, achievementManager);
    QG_ROOT_ENTRY(AchievementCounters, achievementManager);
    QG_ROOT_ENTRY(qg::SoundManager, soundManager);
    QG_ROOT_ENTRY(ScreenFader, fadingSequence);
    QG_ROOT_ENTRY(ForgeNews, forgeNews);
    QG_ROOT_ENTRY(HelpSkills, skillHelp);
    // Static because the context is given a reference to it, which has to stay valid after this
    // function returns.
    static EquippedOutfit outfit; // reads the managers above; holds nothing
    game.Provide<HeroWardrobe>(outfit);
    ProvideGameServices(game);
}
#undef QG_ROOT_ENTRY

} // namespace qg
