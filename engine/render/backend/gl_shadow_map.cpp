#include "engine/render/backend/gl_shadow_map.h"

#include <algorithm>
#include <cmath>

namespace qg
{

namespace
{

// Past this share of the map's texels under moving casters, copying them
// aside and back would cost about what drawing the still casters does.
constexpr int MOST_SAVED_SHARE = 4; // a quarter
constexpr int STORE_ROW = 256;      // the store's least width

void allocateDepth(GLuint texture, int width, int height, bool compared)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    // Sixteen bits part the depths the light sees finely enough for
    // shadows, at half the memory of a wider depth.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, width, height, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    const GLint filter = compared ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Receivers sample only inside the part of the map their view needs,
    // which lies inside the map, so its edge needs no border test.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (compared)
    {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
}

void attachDepth(GLuint framebuffer, GLuint texture)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

void copyDepth(GLuint from, const GlShadowMap::Rect& a, GLuint to, int x, int y, bool back)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    if (back)
        glBlitFramebuffer(x, y, x + a.width, y + a.height, a.x, a.y, a.x + a.width, a.y + a.height,
                          GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    else
        glBlitFramebuffer(a.x, a.y, a.x + a.width, a.y + a.height, x, y, x + a.width, y + a.height,
                          GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

} // namespace

GlShadowMap::~GlShadowMap()
{
    if (!texture)
        return; // never made: there may be no context
    const GLuint framebuffers[] = {fbo, storeFbo}, textures[] = {texture, storeTexture};
    glDeleteFramebuffers(2, framebuffers);
    glDeleteTextures(2, textures);
}

void GlShadowMap::Begin(int wanted)
{
    wanted = std::max(1, wanted);
    if (!texture)
    {
        glGenTextures(1, &texture);
        glGenFramebuffers(1, &fbo);
    }
    if (wanted != size)
    {
        allocateDepth(texture, wanted, wanted, true);
        attachDepth(fbo, texture);
        size = wanted;
        heldKey = 0;
        saved.clear();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, size, size);
}

void GlShadowMap::Clear()
{
    glClear(GL_DEPTH_BUFFER_BIT);
    heldKey = 0;
    saved.clear();
}

void GlShadowMap::Restore()
{
    glDisable(GL_SCISSOR_TEST);
    for (const Saved& s : saved)
        copyDepth(storeFbo, s.at, fbo, s.x, s.y, true);
    saved.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
}

GlShadowMap::Uncovered GlShadowMap::Shift(int dx, int dy)
{
    saved.clear();
    if ((dx == 0 && dy == 0) || std::abs(dx) >= size || std::abs(dy) >= size)
    {
        heldKey = 0;
        return {};
    }
    glDisable(GL_SCISSOR_TEST);
    const int width = size - std::abs(dx), height = size - std::abs(dy);
    // Within the map, in bands no thicker than the move so that none lands
    // on itself, the one nearest the way it moves first.
    if (std::abs(dy) >= std::abs(dx))
        for (int done = 0; done < height; done += std::abs(dy))
        {
            const int rows = std::min(std::abs(dy), height - done);
            const int fromY = dy > 0 ? height - done - rows : -dy + done;
            copyDepth(fbo, {std::max(0, -dx), fromY, width, rows}, fbo, std::max(0, dx), fromY + dy, false);
        }
    else
        for (int done = 0; done < width; done += std::abs(dx))
        {
            const int columns = std::min(std::abs(dx), width - done);
            const int fromX = dx > 0 ? width - done - columns : -dx + done;
            copyDepth(fbo, {fromX, std::max(0, -dy), columns, height}, fbo, fromX + dx, std::max(0, dy),
                      false);
        }
    // What the move uncovered: whole columns, then the rest of the rows.
    Uncovered strips;
    if (dx != 0)
        strips.Add({dx > 0 ? 0 : size + dx, 0, std::abs(dx), size});
    if (dy != 0)
        strips.Add({std::max(0, dx), dy > 0 ? 0 : size + dy, width, std::abs(dy)});
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& r : strips)
    {
        glScissor(r.x, r.y, r.width, r.height);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    return strips;
}

void GlShadowMap::SaveUnder(const std::vector<Rect>& rects)
{
    saved.clear();
    if (!heldKey || rects.empty())
        return;
    // Rows of rects, left to right, in a store as wide as the widest.
    int width = STORE_ROW, texels = 0;
    for (const Rect& r : rects)
    {
        width = std::max(width, r.width);
        texels += r.width * r.height;
    }
    if (texels > size * size / MOST_SAVED_SHARE)
    {
        heldKey = 0;
        return;
    }
    int x = 0, y = 0, rowHeight = 0;
    for (const Rect& r : rects)
    {
        if (r.width <= 0 || r.height <= 0)
            continue;
        if (x + r.width > width)
        {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        saved.push_back({r, x, y});
        x += r.width;
        rowHeight = std::max(rowHeight, r.height);
    }
    ensureStore(width, y + rowHeight);
    glDisable(GL_SCISSOR_TEST);
    for (const Saved& s : saved)
        copyDepth(fbo, s.at, storeFbo, s.x, s.y, false);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
}

GlShadowMap::Rect GlShadowMap::RectOf(float minX, float minY, float maxX, float maxY) const
{
    auto texels = [&](float clip) { return (clip * 0.5f + 0.5f) * float(size); };
    auto inMap = [&](float texel) { return int(std::clamp(texel, 0.0f, float(size))); };
    Rect r;
    r.x = inMap(std::floor(texels(minX)) - 1.0f);
    r.y = inMap(std::floor(texels(minY)) - 1.0f);
    r.width = std::max(0, inMap(std::ceil(texels(maxX)) + 1.0f) - r.x);
    r.height = std::max(0, inMap(std::ceil(texels(maxY)) + 1.0f) - r.y);
    return r;
}

void GlShadowMap::ensureStore(int width, int height)
{
    if (width <= storeWidth && height <= storeHeight)
        return;
    if (!storeTexture)
    {
        glGenTextures(1, &storeTexture);
        glGenFramebuffers(1, &storeFbo);
    }
    storeWidth = std::max(storeWidth, width);
    storeHeight = std::max({storeHeight, height, STORE_ROW});
    allocateDepth(storeTexture, storeWidth, storeHeight, false);
    attachDepth(storeFbo, storeTexture);
}

} // namespace qg
