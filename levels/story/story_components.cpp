/*
 * Enters the four component types in the registry, each under a string name and with the members
 * that can be set from outside: Reference for links to other parts, Field for plain values.
 * Running state such as the slide and page indices is left out.
 */
#include "levels/story/story_components.h"

#include "engine/anim/clip_player.h"
#include "engine/assets/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_texture.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "levels/story/credits_screen.h"
#include "levels/story/story_cam_controller.h"
#include "levels/story/story_manager.h"
#include "levels/story/story_text_controller.h"

namespace qg
{

void RegisterStoryComponents(ComponentRegistry& registry)
{
    // These are the same references that StoryManager::RemapReferences passes on; a new Ref member
    // needs a line in both places.
    registry.Register<StoryManager>("StoryManager")
        .Reference("storyDisplay", &StoryManager::storyDisplay)
        .Reference("displayText", &StoryManager::displayText)
        .Reference("skipButton", &StoryManager::skipButton);
    registry.Register<StoryCamController>("StoryCamController")
        .Reference("storyDisplay", &StoryCamController::storyDisplay)
        .Reference("storyAnimation", &StoryCamController::storyAnimation)
        .Field("fadeTime", &StoryCamController::fadeTime);
    // Registering fadeVal lets it be driven from outside the class; StoryTextController::Update
    // turns it into the label's alpha.
    registry.Register<StoryTextController>("StoryTextController")
        .Field("fadeVal", &StoryTextController::fadeVal)
        .Reference("textAnimation", &StoryTextController::textAnimation);
    // The header's initial values, such as 8 for waitTime, hold until a field is written.
    registry.Register<CreditsScreen>("CreditsScreen")
        .Reference("labelHeadline", &CreditsScreen::labelHeadline)
        .Reference("labelNames", &CreditsScreen::labelNames)
        .Reference("backgroundIllu", &CreditsScreen::backgroundIllu)
        .Reference("labelContainer", &CreditsScreen::labelContainer)
        .Reference("overlay", &CreditsScreen::overlay)
        .Reference("skipButton", &CreditsScreen::skipButton)
        .Field("minY", &CreditsScreen::minY)
        .Field("maxY", &CreditsScreen::maxY)
        .Field("maxLines", &CreditsScreen::maxLines)
        .Field("waitTime", &CreditsScreen::waitTime)
        .Field("fadeInTime", &CreditsScreen::fadeInTime)
        .Field("fadeOutTime", &CreditsScreen::fadeOutTime);
}

} // namespace qg
