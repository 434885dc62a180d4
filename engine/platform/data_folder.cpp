/*
 * Works out the folder for the player's files afresh at each Path call, so a changed override or
 * environment counts from the next call.
 */
#include "engine/platform/data_folder.h"

#include <cstdlib>
#include <optional>

namespace qg
{

namespace
{
std::optional<std::filesystem::path>& overrideDir()
{
    static std::optional<std::filesystem::path> dir;
    return dir;
}
} // namespace

std::filesystem::path DataFolder::FromEnvironment(const char* xdgDataHome, const char* home)
{
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "quellgrim";
    // A relative XDG_DATA_HOME such as "data" also ends here: with HOME "/home/u" the result is
    // "/home/u/.local/share/quellgrim".
    if (home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "quellgrim";
    // Without a home the path is relative and so depends on the working directory.
    return std::filesystem::path(".local") / "share" / "quellgrim";
}

std::filesystem::path DataFolder::Path()
{
    if (overrideDir())
        return *overrideDir();
    return FromEnvironment(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

void DataFolder::SetOverride(std::filesystem::path dir)
{
    overrideDir() = std::move(dir);
}

void DataFolder::ClearOverride()
{
    overrideDir().reset();
}

} // namespace qg
