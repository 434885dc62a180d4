#pragma once

#include "core/data/xpath_helper.h"

#include <string_view>
#include <vector>

namespace qg
{

// The entry elements of the first list element of that name in the game
// data, at most one per table row; a count other than the table's is logged.
std::vector<XpathHelper> GameDataList(XpathHelper& xpath, std::string_view listName,
                                      std::string_view entryName, size_t tableRows);

} // namespace qg
