/*
 * Resolves a resource path to an .xml or .txt file and reads it whole. A missing file and an
 * unreadable one each log their own warning, but both give nullopt, so callers handle one kind of
 * failure.
 */
#include "core/data/game_data_source.h"

#include "engine/assets/file_text.h"
#include "engine/assets/resource_store.h"
#include "engine/core/log.h"

namespace qg
{

std::optional<GameDataText> LoadGameDataText(const std::string& resourcePath)
{
    std::optional<std::filesystem::path> file =
        ResourceStore::Instance().ResolveFile(resourcePath, {".xml", ".txt"});
    if (!file)
    {
        LogWarning("No text resource found at " + resourcePath);
        return std::nullopt;
    }
    std::optional<std::string> text = ReadFileText(*file);
    if (!text)
    {
        LogWarning("Cannot read " + file->string());
        return std::nullopt;
    }
    return GameDataText{std::move(*text), file->string()};
}

} // namespace qg
