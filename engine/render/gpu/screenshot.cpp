/*
 * Checks a pixel buffer against its stated size and hands it to stb_image_write, whose
 * implementation is compiled here with static linkage.
 */
#include "engine/render/gpu/screenshot.h"

#include "engine/core/log.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace qg
{

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height)
{
    // stb is given no buffer length, so a short buffer would be read past its end. A 2 by 2
    // picture needs 16 bytes; extra bytes are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4)
    {
        LogError("Cannot write screenshot " + path + ": no picture");
        return false;
    }
    // The last argument is the row stride in bytes: rows follow each other without padding.
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
    {
        LogError("Cannot write screenshot " + path);
        return false;
    }
    LogMessage("Screenshot written: " + path);
    return true;
}

} // namespace qg
