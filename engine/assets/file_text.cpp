/*
 * Reads a file whole in binary mode, so no line-ending translation can change the bytes of a
 * picture.
 */
#include "engine/assets/file_text.h"

#include <fstream>
#include <sstream>

namespace qg
{

std::optional<std::string> ReadFileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace qg
