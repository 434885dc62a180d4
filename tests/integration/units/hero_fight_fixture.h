#pragma once

#include "game/game.h"
#include "enemies/enemy.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "level_scene_fixture.h"
#include "units/camera/camera_shaker.h"
#include "units/combat/attackable.h"
#include "units/combat/combo_counter.h"
#include "units/hero/dwarf_attacking_object.h"
#include "units/hero/player.h"
#include "units/hero/player_moving_object.h"
#include "units/movement/moving_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"

#include <memory>
#include <string>
#include <vector>

namespace qg::test
{

// A standing enemy that can be struck and pushed: its owner drives only the body.
class TargetDummy : public Component
{
public:
    QG_COMPONENT(TargetDummy)
    void Awake() override { GetComponent<MovingObject>()->AwakeUnit(); }
    void Start() override { GetComponent<MovingObject>()->StartUnit(); }
    void Update() override { GetComponent<MovingObject>()->UpdateUnit(); }
};

// The level scene with the shipped hero after its intro, a few target dummies
// placed around it and a scripted input fed from the next frame on.
class HeroFight : public LevelScene
{
protected:
    void SetUp() override
    {
        LevelScene::SetUp();
        ASSERT_TRUE(Game::IsRunning());
        seconds(2.0f); // the intro cutscene
        hero = Game::UnitManager()->Hero();
        ASSERT_NE(hero, nullptr);
        attacker = hero->GetGameObject()->GetComponent<DwarfAttackingObject>();
        ASSERT_NE(attacker, nullptr);
        attacker->critChance = 0.0f; // no dice in the damage
        combo = hero->GetGameObject()->GetComponent<ComboCounter>();
        shaker = Game::CameraShaker();
        ahead = hero->movingObj->LookDirection();
        ahead.y = 0.0f;
        ahead = glm::normalize(ahead);
    }

    void TearDown() override
    {
        input.reset(); // before the world it hooks into
        LevelScene::TearDown();
    }

    // A dummy at the given distance ahead of the hero (negative: behind it).
    Attackable* placeDummy(float distance)
    {
        GameObject* dummy = world->CreateObject("Dummy");
        dummy->GetTransform().SetPosition(hero->GetTransform()->Position() + ahead * distance);
        dummy->SetLayer(Layers::NameToLayer("Enemys"));
        dummy->AddComponent<InteractiveObject>();
        dummy->AddComponent<CharacterController>()->SetRadius(0.4f);
        auto* body = dummy->AddComponent<MovingObject>();
        body->blockRotation = true;
        dummy->AddComponent<Enemy>();
        auto* life = dummy->AddComponent<Attackable>();
        life->maxLife = 100000.0f;
        life->curLife = life->maxLife;
        MonoHolder::Of(*dummy)->Fill();
        dummy->AddComponent<TargetDummy>();
        dummies.push_back(life);
        return life;
    }

    void play(const std::string& script)
    {
        inputScript = InputScript::Parse(script, "fight");
        input = std::make_unique<InputSystem>(*world, Input::Global(), &inputScript);
    }

    void Step() { world->Step(1.0f / 30.0f); }
    std::string comboState() const { return attacker->CurComboStateName(); }

    Player* hero = nullptr;
    DwarfAttackingObject* attacker = nullptr;
    ComboCounter* combo = nullptr;
    CameraShaker* shaker = nullptr;
    Vec3 ahead{0.0f, 0.0f, 1.0f};
    std::vector<Attackable*> dummies;
    InputScript inputScript;
    std::unique_ptr<InputSystem> input;
};

} // namespace qg::test
