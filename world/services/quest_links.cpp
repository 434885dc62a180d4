/*
 * Provides one process-wide set of quest links, built on first use.
 */
#include "world/services/quest_links.h"

namespace qg
{

QuestLinks& QuestLinks::Links()
{
    static QuestLinks links;
    return links;
}

} // namespace qg
