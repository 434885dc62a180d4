/*
 * Reports a quest's success to its listeners, at most once.
 */
#include "levels/quest.h"

namespace qg
{

void Quest::Succeed()
{
    if (hasSucceeded)
        return;
    // Set before the event, so a handler that calls Succeed again returns at once.
    hasSucceeded = true;
    succeeded.Raise(*this);
}

} // namespace qg
