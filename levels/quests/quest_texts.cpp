#include "levels/quests/quest_texts.h"

#include "core/data/xpath_helper.h"
#include "core/helpers/service.h"
#include "units/services/ui_services.h"

namespace qg
{

std::string QuestTexts::Text(const std::string& key)
{
    XpathHelper* texts = Service<XpathHelper>::Get();
    return texts ? texts->GetLangRoot("ingameGui/notifications/" + key) : "";
}

void QuestTexts::Notify(const std::string& headline, const std::string& message)
{
    if (LevelDisplay* display = Service<LevelDisplay>::Get())
        display->ShowNotification(headline, message);
}

} // namespace qg
