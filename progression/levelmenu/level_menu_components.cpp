/*
 * Ties the level menu's component classes to the names used for them and their fields in scene
 * data. One function makes a registration per class and chains the fields onto it, pairing a
 * string with a pointer to the member it fills. Object handles go through Reference, lists of them
 * through ReferenceList and plain values through Field. A member not listed here keeps its class's
 * initial value until code sets it.
 */
#include "progression/levelmenu/level_menu_components.h"

#include "engine/anim/clip_player.h"
#include "engine/assets/component_registry.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_box_collider.h"
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "progression/levelmenu/level_bonus_button.h"
#include "progression/levelmenu/level_button.h"
#include "progression/levelmenu/level_button_old.h"
#include "progression/levelmenu/level_menu.h"
#include "progression/levelmenu/level_menu_act_button.h"
#include "progression/levelmenu/level_menu_locked.h"
#include "progression/levelmenu/rune_shards.h"
#include "ui/button_fields.h"
#include "ui/button_handler.h"

namespace qg
{

void RegisterLevelMenuComponents(ComponentRegistry& registry)
{
    // The strings are separate from the C++ names, so renaming a member must leave its string
    // alone. Order inside the lists matters: LevelMenu::Start takes the place in actButtons as the
    // act number, and initTexts pairs the level lists with the level nodes one after another.
    // actYPos isn't registered, so the section positions come from the header.
    registry.Register<LevelMenu>("LevelMenu")
        .ReferenceList("actButtons", &LevelMenu::actButtons)
        .Reference("exitButton", &LevelMenu::exitButton)
        .Reference("naviUp", &LevelMenu::naviUp)
        .Reference("naviDown", &LevelMenu::naviDown)
        .Reference("draggablePanel", &LevelMenu::draggablePanel)
        .Reference("prologueLabel", &LevelMenu::prologueLabel)
        .Reference("act1Label", &LevelMenu::act1Label)
        .Reference("act2Label", &LevelMenu::act2Label)
        .Reference("act3Label", &LevelMenu::act3Label)
        .Reference("act4Label", &LevelMenu::act4Label)
        .Reference("bonusLabel", &LevelMenu::bonusLabel)
        .ReferenceList("prologueButtons", &LevelMenu::prologueButtons)
        .ReferenceList("act1Buttons", &LevelMenu::act1Buttons)
        .ReferenceList("act2Buttons", &LevelMenu::act2Buttons)
        .ReferenceList("act3Buttons", &LevelMenu::act3Buttons)
        .ReferenceList("act4Buttons", &LevelMenu::act4Buttons)
        .Reference("randomButton", &LevelMenu::randomButton)
        .Reference("plusmodeButton", &LevelMenu::plusmodeButton)
        .Reference("disableCollider", &LevelMenu::disableCollider);
    // actIndex is left out because Init overwrites it with the button's place in the menu's list.
    registry.Register<LevelMenuActButton>("LevelMenuActButton")
        .Reference("button", &LevelMenuActButton::button);
    registry.Register<LevelButton>("LevelButton")
        .Reference("nameLabel", &LevelButton::nameLabel)
        .Reference("description", &LevelButton::description)
        .Reference("descriptionLabel", &LevelButton::descriptionLabel)
        .Reference("descriptionHolder", &LevelButton::descriptionHolder)
        .Reference("progress", &LevelButton::progress)
        .ReferenceList("progressRunes", &LevelButton::progressRunes)
        .Reference("button", &LevelButton::button);
    // The class declares no fields of its own, so the shared helper adds the button fields to the
    // registration it is handed.
    RegisterButtonFields(registry.Register<LevelButtonOld>("LevelButtonOld"));
    registry.Register<LevelBonusButton>("LevelBonusButton")
        .Reference("nameLabel", &LevelBonusButton::nameLabel)
        .Reference("descriptionLabel", &LevelBonusButton::descriptionLabel)
        .Reference("button", &LevelBonusButton::button);
    // A pointer to an inherited member has the type of the base class that declares it. The casts
    // turn it into a pointer to a member of the derived class, to match the class being
    // registered, and they compile only while LevelBonusButtonRandom derives from
    // LevelBonusButton.
    registry.Register<LevelBonusButtonRandom>("LevelBonusButtonRandom")
        .Reference("nameLabel",
                   static_cast<Ref<UiLabel> LevelBonusButtonRandom::*>(&LevelBonusButton::nameLabel))
        .Reference("descriptionLabel",
                   static_cast<Ref<UiLabel> LevelBonusButtonRandom::*>(&LevelBonusButton::descriptionLabel))
        .Reference("button",
                   static_cast<Ref<ButtonHandler> LevelBonusButtonRandom::*>(&LevelBonusButton::button))
        .Reference("progressBar", &LevelBonusButtonRandom::progressBar)
        .Reference("progressLevelLabel", &LevelBonusButtonRandom::progressLevelLabel);
    // actIndex is a plain number, hence Field. Unlike the act buttons, a lock never assigns its
    // own index, so the scene has to give it.
    registry.Register<LevelMenuLocked>("LevelMenuLocked")
        .Field("actIndex", &LevelMenuLocked::actIndex)
        .Reference("unlockButton", &LevelMenuLocked::unlockButton)
        .Reference("lockAnimation", &LevelMenuLocked::lockAnimation)
        .Reference("unlockAnimation", &LevelMenuLocked::unlockAnimation)
        .Reference("key", &LevelMenuLocked::key)
        .Reference("keyTarget", &LevelMenuLocked::keyTarget)
        .Reference("previewLeft", &LevelMenuLocked::previewLeft)
        .Reference("previewRight", &LevelMenuLocked::previewRight)
        .Reference("lockParticles", &LevelMenuLocked::lockParticles)
        .ReferenceList("unlockParticles", &LevelMenuLocked::unlockParticles)
        .Reference("lockArmature", &LevelMenuLocked::lockArmature)
        .Reference("levelMenu", &LevelMenuLocked::levelMenu);
    registry.Register<LevelMenuPrestige>("LevelMenuPrestige")
        .Reference("prestigeLabel", &LevelMenuPrestige::prestigeLabel)
        .Reference("layerCamera", &LevelMenuPrestige::layerCamera);
    // The order of shards is the order in which they are revealed, since RuneShards counts through
    // the list from the front.
    registry.Register<RuneShards>("RuneShards")
        .ReferenceList("shards", &RuneShards::shards)
        .Reference("moveShard", &RuneShards::moveShard)
        .Reference("animation", &RuneShards::animation)
        .Field("emitIntensity", &RuneShards::emitIntensity);
}

} // namespace qg
