/*
 * Holds one process-wide set of links, created on first use.
 */
#include "core/devtools/developer_links.h"

namespace qg
{

DeveloperLinks& DeveloperLinks::Links()
{
    static DeveloperLinks links;
    return links;
}

} // namespace qg
