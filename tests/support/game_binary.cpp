/*
 * Hands tests the game path compiled in through QG_GAME_BINARY, and a file's bytes unchanged.
 */
#include "support/game_binary.h"

#include <fstream>
#include <sstream>

const char* GameBinary()
{
    return QG_GAME_BINARY;
}

std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
