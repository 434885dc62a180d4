/*
 * Checks the sound template and sound sets as they are read from files, through the component
 * registry and the asset library instead of objects built in code. The first test lends pooled
 * sounds from the library; the others load sets from the shipped data or from files written to a
 * temporary directory. Those files are found through the user asset directory of
 * ResourceStore::Instance(), a setting shared by the whole process, so the tests that set it clear
 * it again before they delete the files.
 */
#include "core/helpers/asset_library.h"
#include "core/sound/audio_handler.h"
#include "core/sound/play_single_sound.h"
#include "core/sound/sound_scheme.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/audio/audio_components.h"
#include "sound_test_fixture.h"
#include "test_paths.h"

#include <filesystem>
#include <fstream>

namespace qg
{
namespace
{

// The level's pooled sounds from the shipped template, as the level driver
// lends them.
class LibrarySoundLevel : public SoundLevel
{
public:
    // Keeps a reference only, so the library must outlive the level.
    explicit LibrarySoundLevel(AssetLibrary& library) : library(library) {}
    PlaySound* LendSound(const Vec3& position, Transform* parent) override
    {
        // Gives null when what the pool hands out is not a PlaySound.
        return dynamic_cast<PlaySound*>(
            library.GetPrefabFromPool(SoundManager::SOUND_TEMPLATE, position, parent));
    }
    // These tests play no music, so there is never a stinger to offer.
    SoundEffectClip GetStinger(SoundEffectClip) override { return SoundEffectClip::UNDEFINED; }
    AssetLibrary& library;
};

class SoundTemplateTest : public test::SoundTest
{
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        // Registration comes before InitLibrary, so the component types are known by the time an
        // object is built from a file that names them.
        RegisterAudioComponents(registry);
        SoundManager::RegisterComponents(registry);
        AssetLibrary::RegisterComponents(registry);
        RegisterAssetTypes(store, registry);
        // Points at the data in the source tree, so the shipped files themselves are under test.
        store.SetDataDir(QG_SOURCE_DATA);
        library = world.CreateObject("Game")->AddComponent<AssetLibrary>();
        library->SetResourceStore(&store);
        library->InitLibrary();
    }

    ComponentRegistry registry;
    ResourceStore store;
    AssetLibrary* library = nullptr;
};

TEST_F(SoundTemplateTest, ShippedSoundTemplateServesThePool)
{
    LibrarySoundLevel lib(*library);
    manager->SetLevel(&lib);
    PlaySound* sound = manager->PlayClip(SoundEffectClip::LIFEGLOBE, Vec3(2, 0, 2), 1.0f);
    ASSERT_NE(sound, nullptr);
    // The parent that the manager passes to LendSound has to survive the trip through the
    // library's pool.
    EXPECT_EQ(sound->GetTransform()->Parent(), manager->SoundContainer());
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_FLOAT_EQ(sound->Source()->SpatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(sound->Source()->MinDistance(), 10.0f);
    EXPECT_FLOAT_EQ(sound->Source()->MaxDistance(), 40.0f);
    EXPECT_EQ(backend->PlaysOf("HealthGlobe").size(), 1u);
    // The level is a local that ends before TearDown runs, so the manager has to let go of it
    // here.
    manager->SetLevel(nullptr);
}

TEST_F(SoundTemplateTest, SoundPartsReadTheirPropertiesFromFiles)
{
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "qg_sound_template_set";
    fs::create_directories(dir / "Sounds/Sets");
    // Covers three readings at once: a volume with a decimal comma, where 0,7 becomes 0.7, an item
    // without a volume, and an item of unknown type. The last is dropped with a warning, which
    // leaves two of the three items.
    std::ofstream(dir / "Sounds/Sets/Troll.xml") << R"(<SoundScheme>
  <item type="Hit" volume="0,7"><clip path="Sounds/Enemies/Trolls/troll1"/></item>
  <item type="Death"><clip path="Sounds/Enemies/Trolls/troll2"/><clip path="Sounds/Enemies/Trolls/troll3"/></item>
  <item type="Nonsense"/>
</SoundScheme>)";
    ResourceStore::Instance().SetUserAssetDir(dir);
    GameObject* troll = world.CreateObject("Troll");
    auto* handler = troll->AddComponent<AudioHandler>();
    auto* single = troll->AddComponent<PlaySingleSound>();
    {
        LogCapture log;
        EXPECT_TRUE(registry.SetValue(*handler, "AudioHandler", "sounds", "Sounds/Sets/Troll"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown sound type 'Nonsense'"));
    }
    EXPECT_TRUE(registry.SetValue(*handler, "AudioHandler", "force2DSound", "true"));
    EXPECT_TRUE(registry.SetValue(*single, "PlaySingleSound", "clip", "GUI_BUTTON_CLICK"));
    // An unknown name is refused and leaves the field alone: the check at the end still finds
    // GUI_BUTTON_CLICK.
    EXPECT_FALSE(registry.SetValue(*single, "PlaySingleSound", "clip", "NO_SUCH_CLIP"));
    // The set was read during SetValue, so the files can go before the checks. Without the reset,
    // later tests would search a deleted directory.
    ResourceStore::Instance().SetUserAssetDir({});
    fs::remove_all(dir);

    ASSERT_NE(handler->sounds, nullptr);
    ASSERT_EQ(handler->sounds->lists.size(), 2u);
    EXPECT_FLOAT_EQ(handler->sounds->Get(SoundType::Hit)->Volume(), 0.7f);
    EXPECT_EQ(handler->sounds->Get(SoundType::Death)->sounds.size(), 2u);
    EXPECT_TRUE(handler->force2DSound);
    EXPECT_EQ(single->clip, SoundEffectClip::GUI_BUTTON_CLICK);
}

// A sound set file that is no sound set plays the clips by their own paths,
// as when there is no file, so the unit that names it keeps its sounds.
TEST_F(SoundTemplateTest, ABrokenSoundSetFileFallsBackToTheClipsByTheirOwnPaths)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "qg_sound_template_broken";
    struct Case
    {
        const char* name;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"truncated", "<SoundScheme>\n  <item type=\"Hit\">", "Broken.xml:2:"},
        {"garbage", "\x01\x02 not xml", "Broken.xml:1:"},
        {"another root", "<Sounds/>", "Broken.xml:1: no <SoundScheme> element"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::create_directories(dir / "Sounds/Sets");
        std::ofstream(dir / "Sounds/Sets/Broken.xml") << c.text;
        ResourceStore::Instance().SetUserAssetDir(dir);
        // A new unit for each case, so a set left from the case before can't satisfy the checks.
        GameObject* unit = world.CreateObject("Unit");
        auto* handler = unit->AddComponent<AudioHandler>();
        LogCapture log;
        // Setting the property succeeds even though the file is broken; the log alone tells of the
        // failure.
        EXPECT_TRUE(registry.SetValue(*handler, "AudioHandler", "sounds", "Sounds/Sets/Broken"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message))
            << (log.Lines().empty() ? "" : log.Lines()[0].text);
        // Exactly one error: falling back to the clips must not add another.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        ResourceStore::Instance().SetUserAssetDir({});
        fs::remove_all(dir);
        ASSERT_NE(handler->sounds, nullptr);
        const SoundItem* hit = handler->sounds->Get(SoundType::Hit);
        ASSERT_NE(hit, nullptr);
        // An entry alone would not be enough; the fallback has to lead to a clip that was really
        // found.
        ASSERT_NE(hit->Clip(), nullptr);
    }
}

TEST_F(SoundTemplateTest, StandInSetsHaveEveryKindAndAmbienceOneLoop)
{
    auto unitSet = SoundScheme::Load("Sounds/Sets/StandInUnit");
    ASSERT_NE(unitSet, nullptr);
    unitSet->Init();
    // Units look up these kinds by type, and the message names the one that is absent from the
    // set.
    for (SoundType type : {SoundType::Hit, SoundType::Death, SoundType::Player_Hit_hi, SoundType::Custom})
        ASSERT_NE(unitSet->Get(type), nullptr) << SoundTypeName(type);
    // Different clips let a listener tell a hit from a death.
    EXPECT_NE(unitSet->Get(SoundType::Hit)->Clip()->Name(), unitSet->Get(SoundType::Death)->Clip()->Name());

    auto ambience = SoundScheme::Load("Sounds/Sfx/Atmos/DustyPaths");
    ASSERT_NE(ambience, nullptr);
    ASSERT_EQ(ambience->lists.size(), 1u);
    // The scene loop test also plays its ambience from a Custom entry, so a set filed under
    // another kind would not fit that use.
    EXPECT_EQ(ambience->lists[0].type, SoundType::Custom);
    EXPECT_EQ(ambience->lists[0].Clip()->Channels(), 2);
    EXPECT_GE(ambience->lists[0].Clip()->Length(), 6.0f);
}

} // namespace
} // namespace qg
