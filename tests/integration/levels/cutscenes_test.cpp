/*
 * Plays cutscenes and chest sequences on the camera rig and checks that the game carries on
 * afterwards. The tests put a scene or a chest in the world, hand it the rig's fader, start it
 * through the rig and step time to just before and just after the moments that matter. Callbacks
 * added in SetUp count the ends, and ExpectPlayable compares time scale, fog, fader and cameras
 * with what normal play needs. Tests that play several cases set the counter they check back to 0
 * before each one.
 */
#include "enemies/bosses/fountain_quest.h"
#include "enemies/chest_quest.h"
#include "enemies/props/thorns.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "engine/assets/template_file.h"
#include "engine/render/backend/render_types.h"
#include "engine/render/components/particle_system.h"
#include "game/game_boot.h"
#include "game/game_components.h"
#include "game/game_services.h"
#include "levels/cutscenes/act_iv_cutscenes.h"
#include "levels/cutscenes/boss_intros.h"
#include "levels/cutscenes/boss_outros.h"
#include "levels/cutscenes/cutscene_chest.h"
#include "support/test_scope.h"
#include "test_paths.h"
#include "units/camera_rig_fixture.h"
#include "units/combat/attackable.h"
#include "world/definition/level_abstract.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qg::test
{
namespace
{

constexpr float LEVEL_FOG_END = 60.0f;

// The camera rig of the level scene with the shipped set pieces and chests
// placed in its world; each cutscene fades on the rig's fader.
class Cutscenes : public CameraRig
{
protected:
    void SetUp() override
    {
        ProvideGameServices(scope.game);
        CameraRig::SetUp();
        if (!registry.Has("Camera"))
            RegisterRenderComponents(registry);
        RegisterGameComponents(registry);
        // Set pieces are made of shipped templates: gates, switches and thorn plants.
        RegisterAssetTypes(store, registry);
        store.SetDataDir(std::filesystem::path(QG_SOURCE_DATA));
        start();
        frames(1);
        // The render settings are shared, not part of one scene. The fog end is set after the
        // level has started, so that ExpectPlayable can tell whether a cutscene that raised it to
        // MIN_FOG_END or more put 60 back.
        RenderSettings::Current().fogEndDistance = LEVEL_FOG_END;
        // These count ends rather than noting one, so that an end reported twice shows as 2.
        rig->FinishedCutscene.Add([this] { ++finished; });
        rig->FinishedChestSequence.Add([this] { ++chestFinished; });
    }
    void TearDown() override
    {
        loaded.clear();
        CameraRig::TearDown();
    }

public:
    // The shipped template below "Models/", placed at the origin.
    GameObject* Place(const std::string& path)
    {
        auto made = TemplateFile::Load(std::string(QG_SOURCE_DATA) + "/templates/Models/" + path + ".xml",
                                       "Models/" + path, store, registry);
        EXPECT_TRUE(made) << path;
        if (!made)
            return nullptr;
        loaded.push_back(made);
        return world.Instantiate(made->Root(), Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    template <class T> T* Scene(const std::string& setPiece)
    {
        // placed is set even when the wanted component is missing, so RemovePlaced can still clear
        // the model; the caller then gets null.
        placed = Place(setPiece);
        T* scene = placed ? placed->GetComponentInChildren<T>(true) : nullptr;
        EXPECT_NE(scene, nullptr);
        if (scene)
            scene->fader = fader;
        return scene;
    }
    // The wyrm scene as a scene would lay it out.
    // The wyrm scene as a level scene would lay it out; it wakes with its
    // settings made.
    CutsceneActIV_SpawnWyrm* Wyrm()
    {
        GameObject* object = placed = world.CreateObject("Wyrm");
        object->SetActive(false);
        GameObject* cam = world.CreateObject("Cam", &object->GetTransform());
        auto* scene = object->AddComponent<CutsceneActIV_SpawnWyrm>();
        scene->cutsceneCam = cam->AddComponent<Camera>();
        scene->summonCircle = world.CreateObject("Circle", &object->GetTransform());
        scene->summonFlameFX =
            world.CreateObject("Flames", &object->GetTransform())->AddComponent<ParticleSystem>();
        scene->fader = fader;
        object->SetActive(true);
        return scene;
    }
    CutsceneActIV_Salvation* Salvation()
    {
        GameObject* object = placed = world.CreateObject("Salvation");
        object->SetActive(false);
        auto* scene = object->AddComponent<CutsceneActIV_Salvation>();
        scene->cutsceneCam = world.CreateObject("Cam", &object->GetTransform())->AddComponent<Camera>();
        scene->fader = fader;
        object->SetActive(true);
        return scene;
    }
    void Skip()
    {
        // Both calls come in the same frame, with no step between them; the tests treat the pair
        // as one skip.
        rig->SkipCutscene();
        rig->SkipCutscene();
    }
    // After the cutscene the game plays on as before.
    void ExpectPlayable(const Cutscene& scene, const std::string& label)
    {
        EXPECT_FALSE(rig->IsInCutScene()) << label;
        EXPECT_FALSE(scene.IsPlaying()) << label;
        EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f) << label;
        EXPECT_FLOAT_EQ(RenderSettings::Current().fogEndDistance, LEVEL_FOG_END) << label;
        EXPECT_FLOAT_EQ(fader->targetValue, 0.0f) << label << ": the screen fades in";
        EXPECT_EQ(rig->Target(), &hero->GetTransform()) << label << ": the camera follows the hero";
        // Exactly one end is expected, so a test that plays several cases has to set finished to 0
        // before each.
        EXPECT_EQ(finished, 1) << label;
        // A cutscene camera counts as out of the way when it is disabled or its object is
        // inactive; only the rig's own camera may still show.
        for (Camera* cam : world.FindObjectsOfType<Camera>())
            EXPECT_TRUE(cam == camera || !cam->GetGameObject()->ActiveInHierarchy() || !cam->Enabled())
                << label << ": " << cam->GetGameObject()->Name() << " still shows";
    }

    // Goes after each case.
    void RemovePlaced()
    {
        // Removal is immediate so that the next case's searches through the world, such as the one
        // for cameras, find nothing of this one. Clearing the pointer makes a second call
        // harmless.
        if (placed)
            world.DestroyImmediate(placed);
        placed = nullptr;
    }

    ComponentRegistry registry;
    ResourceStore store;
    GameObject* placed = nullptr;
    std::vector<std::shared_ptr<Template>> loaded;
    TestScope scope{world};
    int finished = 0;
    int chestFinished = 0;
};

struct SceneCase
{
    const char* name;
    std::function<Cutscene*(Cutscenes&)> make;
    // Seconds from the rig's request to the cutscene's end (1 s of black
    // fade before it plays).
    float length;
};

std::vector<SceneCase> scenesPlayedByTheRig()
{
    // TheMagicFountain and SecretInTheDeep each hold both an intro and an outro, so the type asked
    // for picks the scene.
    return {
        // Without a boss, a greeting has no "hello" clip: its wait of -1 s
        // ends at once, then 1 s of fade to black.
        {"act I intro",
         [](Cutscenes& t) { return t.Scene<CutsceneActI_Intro>("Levels/SetPieces/LibraryOfStones"); }, 2.0f},
        {"act II intro",
         [](Cutscenes& t) { return t.Scene<CutsceneActII_Intro>("Levels/SetPieces/TheMagicFountain"); },
         7.0f},
        {"act III intro",
         [](Cutscenes& t) { return t.Scene<CutsceneActIII_Intro>("Levels/SetPieces/SecretInTheDeep"); },
         2.0f},
        {"act II outro",
         [](Cutscenes& t) { return t.Scene<CutsceneActII_Outro>("Levels/SetPieces/TheMagicFountain"); },
         8.0f},
        {"act III outro",
         [](Cutscenes& t) { return t.Scene<CutsceneActIII_Outro>("Levels/SetPieces/SecretInTheDeep"); },
         6.0f},
        {"wyrm", [](Cutscenes& t) { return t.Wyrm(); }, 15.0f},
    };
}

TEST_F(Cutscenes, EachPlaysToItsEndAndLeavesTheGamePlayable)
{
    for (const SceneCase& c : scenesPlayedByTheRig())
    {
        SCOPED_TRACE(c.name);
        finished = 0;
        Cutscene* scene = c.make(*this);
        ASSERT_NE(scene, nullptr);
        rig->PlayCutscene(scene);
        // The checks sit at 1.1 s, 0.2 s before the end and 0.2 s after it, then 0.6 s later for
        // the fade in. For a length of 2 s that is 1.1, 1.8, 2.2 and 2.8 s.
        seconds(1.1f);
        EXPECT_TRUE(scene->IsPlaying());
        EXPECT_GE(RenderSettings::Current().fogEndDistance, Cutscene::MIN_FOG_END) << "the fog is raised";
        seconds(c.length - 1.3f);
        EXPECT_EQ(finished, 0) << "still running shortly before its end";
        seconds(0.4f);
        EXPECT_EQ(finished, 1);
        seconds(0.6f);
        ExpectPlayable(*scene, c.name);
        RemovePlaced();
    }
}

TEST_F(Cutscenes, ASkipAtAnyMomentLeavesTheGamePlayableAndRunsNoLaterStep)
{
    // The skips fall in the black fade, just after the scene starts, at 3 s and 0.6 s before the
    // end. In a 2 s scene the skip at 3 s comes after the end and has to change nothing.
    for (const SceneCase& c : scenesPlayedByTheRig())
        for (float at : {0.5f, 1.2f, 3.0f, c.length - 0.6f})
        {
            std::string label = std::string(c.name) + " skipped at " + std::to_string(at);
            SCOPED_TRACE(label);
            finished = 0;
            Cutscene* scene = c.make(*this);
            ASSERT_NE(scene, nullptr);
            scene->isSkippable = true;
            rig->PlayCutscene(scene);
            seconds(at);
            Skip();
            // A skip during the black fade before the cutscene plays is
            // ignored: the cutscene plays on to its end.
            bool beforePlay = at < 1.0f;
            EXPECT_EQ(rig->IsInCutScene(), beforePlay);
            // A skip at 0.5 s leaves the scene running, so a full length more is waited, which
            // stops 0.5 s past its own end; after a skip that works, 1 s is enough.
            seconds(beforePlay ? c.length : 1.0f);
            ExpectPlayable(*scene, label);
            // Nothing of its sequence follows later: no fountain, no second end.
            seconds(c.length);
            EXPECT_EQ(finished, 1);
            // The fountain returns 3 s into this outro, 4 s after the request. Skips at 1.2 and 3
            // s come before that and must leave it at 0; the one at 7.4 s comes after, so it is
            // not checked.
            if (auto* outro = dynamic_cast<CutsceneActII_Outro*>(scene); outro && !beforePlay && at < 4.0f)
            {
                EXPECT_FLOAT_EQ(outro->fountain->Progress(), 0.0f);
            }
            RemovePlaced();
        }
}

TEST_F(Cutscenes, TheActTwoEndingCannotBeSkippedAndRestoresTheFountainThreeSecondsIn)
{
    auto* outro = Scene<CutsceneActII_Outro>("Levels/SetPieces/TheMagicFountain");
    FountainQuest* fountain = outro->fountain.Get();
    ASSERT_NE(fountain, nullptr);
    rig->PlayCutsceneBossDefeat(outro);
    EXPECT_FALSE(outro->isSkippable);
    seconds(1.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.25f) << "the boss falls in slow motion";
    // The scene has then played for 0.1 s. The steps of 2.8 and 0.3 s below bring it to 2.9 and
    // 3.2 s, on either side of the fountain's return at 3 s.
    seconds(3.1f); // 3 s of slow motion and 1 s of black fade
    ASSERT_TRUE(outro->IsPlaying());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    Skip();
    EXPECT_TRUE(outro->IsPlaying());
    seconds(2.8f);
    EXPECT_FLOAT_EQ(fountain->Progress(), 0.0f);
    std::vector<Thorns*> plants = world.FindObjectsOfType<Thorns>();
    ASSERT_EQ(plants.size(), 6u);
    // Each plant's expected state follows from its own link: one with a fountainPole is dead by
    // now, one without lives until the fountain returns.
    for (Thorns* plant : plants)
        EXPECT_EQ(plant->GetComponent<Attackable>()->IsDead(), bool(plant->fountainPole))
            << "the poles' plants wither as the ending begins, the fountain's with the fountain";
    seconds(0.3f);
    EXPECT_GT(fountain->Progress(), 0.0f);
    for (Thorns* plant : plants)
        EXPECT_TRUE(plant->GetComponent<Attackable>()->IsDead())
            << "the thorns wither as the fountain returns";
    EXPECT_TRUE(outro->fountain->questCollider->ActiveSelf()) << "the fountain's quest item shows";
    // This reaches 8.2 s of play, past the 7 s the scene lasts once its black fade is over.
    seconds(5.0f);
    EXPECT_FLOAT_EQ(fountain->Progress(), 1.0f);
    ExpectPlayable(*outro, "act II outro");
}

TEST_F(Cutscenes, TheActFourOpeningHandsBackThroughTheZoomOutStart)
{
    // The same intro is played three times without being removed, so a run must leave nothing
    // behind that spoils the next.
    auto* intro = world.CreateObject("Intro")->AddComponent<CutsceneActIV_Intro>();
    intro->fader = fader;
    rig->levelId = 13;
    // A value of -1 stands for no skip. This scene plays at once, with no black fade before it, so
    // a skip at 0.3 s already falls inside it.
    for (float skipAt : {-1.0f, 0.3f, 1.5f})
    {
        SCOPED_TRACE(skipAt);
        finished = 0;
        rig->CutsceneIntro();
        EXPECT_TRUE(intro->IsPlaying());
        EXPECT_FLOAT_EQ(fader->targetValue, 0.0f) << "a slow fade in";
        if (skipAt >= 0.0f)
        {
            seconds(skipAt);
            Skip();
        }
        seconds(4.5f);
        ExpectPlayable(*intro, "act IV intro");
    }
}

TEST_F(Cutscenes, TheWyrmComesBehindAWhiteFlash)
{
    CutsceneActIV_SpawnWyrm* wyrm = Wyrm();
    rig->PlayCutscene(wyrm);
    // The 1 s of black fade comes first, so this is 2.45 s into the scene, just before the flames
    // start at 2.5 s; the next steps reach 2.55 s and 6.65 s.
    seconds(1.0f + 2.45f);
    EXPECT_EQ(fader->FadeColor(), Color::White());
    EXPECT_FLOAT_EQ(fader->targetValue, 1.0f);
    EXPECT_FALSE(wyrm->summonFlameFX->GetGameObject()->ActiveSelf());
    seconds(0.1f);
    EXPECT_TRUE(wyrm->summonFlameFX->IsEmitting()) << "the flames at 2.5 s";
    EXPECT_FLOAT_EQ(fader->targetValue, 0.0f);
    seconds(4.1f);
    EXPECT_FALSE(wyrm->summonFlameFX->IsEmitting()) << "out again at 6.5 s";
}

TEST_F(Cutscenes, TheSalvationRunsUntilSkippedAndASkipStillEndsIt)
{
    CutsceneActIV_Salvation* salvation = Salvation();
    rig->PlayCutscene(salvation);
    // The scene does not end by itself in these 30 s, so it has no length to give the table of
    // timed scenes.
    seconds(30.0f);
    EXPECT_TRUE(salvation->IsPlaying());
    EXPECT_EQ(finished, 0);
    Skip();
    seconds(1.0f);
    ExpectPlayable(*salvation, "salvation");
}

// Every chest model a registered level places.
std::set<std::string> levelChestModels()
{
    RegisterGameLevels();
    std::set<std::string> models;
    for (Level id : LevelAbstract::RegisteredLevels())
    {
        std::unique_ptr<LevelAbstract> level = LevelAbstract::GetLevel(int(id));
        if (!level)
            continue;
        // Setup runs before the model is read. The set folds levels that share a model into one
        // entry, so each chest is played once.
        level->Setup();
        models.insert(level->chestModel);
    }
    return models;
}

TEST_F(Cutscenes, EveryLevelChestSparklesAndFliesTheCameraToItsPoseThenOnInFrontOfTheLid)
{
    const std::set<std::string> models = levelChestModels();
    ASSERT_GE(models.size(), 4u) << "one chest per act";
    for (const std::string& model : models)
    {
        SCOPED_TRACE(model);
        chestFinished = 0;
        placed = Place(model);
        ASSERT_NE(placed, nullptr);
        auto* quest = placed->GetComponent<ChestQuest>();
        ASSERT_NE(quest, nullptr);
        EXPECT_NE(quest->sparkles.Get(), nullptr) << "it shines while it may be opened";
        auto* chest = placed->GetComponentInChildren<CutsceneChest>(true);
        ASSERT_NE(chest, nullptr) << "it opens with a camera flight";
        EXPECT_NE(chest->chest.Get(), nullptr) << "the lid opens";
        EXPECT_NE(chest->chestSparkle.Get(), nullptr) << "it sparkles as it opens";
        chest->fader = fader;
        Camera* chestCam = chest->chestCam.Get();
        ASSERT_NE(chestCam, nullptr);
        EXPECT_FALSE(chestCam->Enabled());
        // The pose is read before the sequence starts, because starting it moves the chest camera
        // to the gameplay camera.
        Vec3 pose = chestCam->GetTransform()->Position();

        rig->PlayChestSequence();
        EXPECT_TRUE(chestCam->Enabled());
        EXPECT_NEAR(glm::length(chestCam->GetTransform()->Position() - camera->GetTransform()->Position()),
                    0.0f, 1e-4f)
            << "it starts at the gameplay camera";
        EXPECT_NEAR(glm::length(chest->TargetPosition() - pose), 0.0f, 1e-4f);
        Vec3 second = chest->SecondTargetPosition();
        float switchedAt = -1.0f;
        int frame = 0;
        // The wait is at most 300 frames, or 10 s. The frame in which the target changes is
        // counted too, so the counter tells how many have run.
        for (; frame < 30 * 10 && switchedAt < 0.0f; ++frame)
        {
            float before = glm::length(chestCam->GetTransform()->Position() - pose);
            frames(1);
            if (glm::length(chest->TargetPosition() - second) < 1e-4f)
            {
                switchedAt = before;
                EXPECT_LT(glm::length(chestCam->GetTransform()->Position() - pose),
                          CutsceneChest::NEXT_TARGET_DISTANCE);
            }
        }
        EXPECT_GE(switchedAt, 0.0f) << "it heads for the second pose";
        EXPECT_EQ(chestFinished, 0);
        // The total comes to 135 + 1 = 136 frames from the start, whenever the switch came: after
        // 40 frames, 96 more are run.
        frames(int(4.5f * 30.0f) + 1 - frame);
        EXPECT_EQ(chestFinished, 1) << "the sequence ended 4.5 s after the lid opened";
        EXPECT_FLOAT_EQ(fader->FadeColor().r, 1.0f);
        RemovePlaced();
    }
}

} // namespace
} // namespace qg::test
