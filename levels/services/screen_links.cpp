/*
 * Holds the one ScreenLinks instance, built on the first call.
 */
#include "levels/services/screen_links.h"

namespace qg
{

ScreenLinks& ScreenLinks::Links()
{
    static ScreenLinks links;
    return links;
}

} // namespace qg
