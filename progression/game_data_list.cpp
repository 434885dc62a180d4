/*
 * Collects the named entries of one game data list and trims them to the size of the caller's
 * table, logging any mismatch.
 */
#include "progression/game_data_list.h"

#include "engine/core/log.h"

#include <string>

namespace qg
{

std::vector<XpathHelper> GameDataList(XpathHelper& xpath, std::string_view listName,
                                      std::string_view entryName, size_t tableRows)
{
    xpath.Reset();
    xpath.GoToNext({listName});
    std::vector<XpathHelper> nodes = xpath.SelectChildren(entryName);
    // Too few entries are logged but not padded, so callers must use the returned size: 5 entries
    // for 3 rows give 3, while 2 entries give 2.
    if (nodes.size() != tableRows)
        LogError(std::string(listName) + " holds " + std::to_string(nodes.size()) + " " +
                 std::string(entryName) + " elements, the table " + std::to_string(tableRows));
    // Entries beyond the table have no numbers.
    if (nodes.size() > tableRows)
        nodes.erase(nodes.begin() + long(tableRows), nodes.end());
    return nodes;
}

} // namespace qg
