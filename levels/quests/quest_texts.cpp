/*
 * Looks up notice texts in the game data and passes notices to the level display.
 */
#include "levels/quests/quest_texts.h"

#include "core/context/context.h"
#include "core/data/xpath_helper.h"
#include "units/services/ui_services.h"

namespace qg
{

std::string QuestTexts::Text(const Context& scope, const std::string& key)
{
    Maybe<XpathHelper> texts = scope.Find<XpathHelper>();
    return texts ? texts->GetLangRoot("ingameGui/notifications/" + key) : "";
}

void QuestTexts::Notify(const Context& scope, const std::string& headline, const std::string& message)
{
    // Without a level display the notice is dropped silently.
    if (LevelDisplay* display = scope.Get<LevelDisplay>())
        display->ShowNotification(headline, message);
}

} // namespace qg
