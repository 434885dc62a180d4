#include "core/data/game_data_source.h"

#include "engine/assets/resource_store.h"

namespace qg
{

std::optional<std::string> LoadGameDataText(const std::string& resourcePath)
{
    return ResourceStore::Instance().ReadText(resourcePath);
}

} // namespace qg
