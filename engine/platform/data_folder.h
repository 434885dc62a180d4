#pragma once

#include <filesystem>

namespace qg
{

// The folder that holds the player's files: the override when one is set
// (--data-dir), else $XDG_DATA_HOME/quellgrim, else ~/.local/share/quellgrim.
// The folder is not created here.
class DataFolder
{
public:
    static std::filesystem::path Path();
    static void SetOverride(std::filesystem::path dir);
    static void ClearOverride();

    // The XDG lookup alone, from the given environment values (either may be
    // null or empty).
    static std::filesystem::path FromEnvironment(const char* xdgDataHome, const char* home);
};

} // namespace qg
