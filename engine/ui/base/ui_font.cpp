/*
 * Rasterises glyphs on demand into a texture and gives their metrics as fractions of the line
 * height. The glyph methods go through Resolved first, so the cache, texture and shelf position in
 * use belong to the font at the end of the replacement chain. GetGlyph calls rasterise for a
 * missing glyph, and rasterise asks place for room, which sets full when none is left. A font
 * either has a Face read from a file or draws the built-in letters. Load and Reference keep fonts
 * by path in one shared library.
 */
#include "engine/ui/base/ui_font.h"

#include "engine/assets/image.h"
#include "engine/assets/resource_store.h"
#include "engine/core/log.h"
#include "engine/render/gpu/texture.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace qg
{

// info points into data, so the bytes must stay unchanged and live as long as the face does.
struct UiFont::Face
{
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 1.0f;
    float baseline = 0.8f;
};

UiFont::UiFont(std::string name, bool reference) : name(std::move(name)), reference(reference) {}

// Defined below Face, since deleting a Face needs its full type.
UiFont::~UiFont() = default;

UiFont& UiFont::Resolved()
{
    UiFont* f = this;
    // At most sixteen steps, so fonts that replace each other in a ring cannot loop forever;
    // SetReplacement turns away only a font set on itself.
    for (int i = 0; i < 16 && f->replacement; ++i)
        f = f->replacement.get();
    // A reference without a replacement draws with the bitmap font.
    if (f->reference)
        return *Bitmap();
    return *f;
}

void UiFont::SetReplacement(std::shared_ptr<UiFont> font)
{
    if (font.get() == this)
        font.reset();
    replacement = std::move(font);
}

const std::shared_ptr<Texture>& UiFont::GetTexture()
{
    UiFont& f = Resolved();
    if (!f.texture)
    {
        f.texture = std::make_shared<Texture>(TEXTURE_SIZE, TEXTURE_SIZE, TextureFormat::WhiteAlpha8,
                                              Color(1, 1, 1, 0));
        f.texture->SetName("Font " + f.name);
        f.texture->SetWrap(TextureWrap::Clamp);
    }
    return f.texture;
}

float UiFont::Baseline()
{
    UiFont& f = Resolved();
    if (f.face)
        return f.face->baseline;
    // If the text height were 7, the line would be 9 pixels and the baseline 8 / 9 of it.
    return float(Image::TextHeight() + 1) / float(Image::TextHeight() + 2);
}

float UiFont::Kerning(char32_t left, char32_t right)
{
    UiFont& f = Resolved();
    if (!f.face)
        return 0.0f;
    // The kern advance is in font units; scale turns it into pixels at PIXEL_HEIGHT, and the
    // division into a fraction of the line.
    return float(stbtt_GetCodepointKernAdvance(&f.face->info, int(left), int(right))) * f.face->scale /
           float(PIXEL_HEIGHT);
}

const UiFont::Glyph& UiFont::GetGlyph(char32_t codepoint)
{
    UiFont& f = Resolved();
    auto it = f.glyphs.find(codepoint);
    if (it != f.glyphs.end())
        return it->second;
    Glyph g = f.rasterise(codepoint);
    // place sets full only for a glyph that would fit an empty texture, so the second attempt
    // finds room.
    if (f.full)
    {
        // Out of room: start the texture over with the glyphs asked for from now on.
        LogMessage("Font " + f.name + ": glyph texture full, rasterising anew");
        // This ends the life of every Glyph reference returned so far, and older texture
        // coordinates no longer match, so callers must ask again for the glyphs they draw.
        f.glyphs.clear();
        f.texture->Fill(Color(1, 1, 1, 0));
        f.shelfX = f.shelfY = 1;
        f.shelfHeight = 0;
        f.full = false;
        g = f.rasterise(codepoint);
    }
    // Blank glyphs are cached too, so a space is not rasterised at each use.
    return f.glyphs.emplace(codepoint, g).first->second;
}

bool UiFont::HasGlyph(char32_t codepoint)
{
    UiFont& f = Resolved();
    // The built-in font draws codepoints from 128 up as '?', so they count as missing.
    if (!f.face)
        return codepoint < 128;
    return stbtt_FindGlyphIndex(&f.face->info, int(codepoint)) != 0;
}

// Shelf packing: glyphs go left to right with a one-pixel gap, and a shelf is as tall as its
// tallest glyph. With shelfX at 1, a glyph 10 wide takes columns 1 to 10 and the next starts at
// 12.
bool UiFont::place(int w, int h, int& x, int& y)
{
    // Too large even for an empty texture: full stays unset, as starting over would drop the other
    // glyphs for nothing.
    if (w + 2 > TEXTURE_SIZE || h + 2 > TEXTURE_SIZE)
        return false;
    if (shelfX + w + 1 > TEXTURE_SIZE)
    {
        shelfX = 1;
        shelfY += shelfHeight + 1;
        shelfHeight = 0;
    }
    if (shelfY + h + 1 > TEXTURE_SIZE)
    {
        full = true;
        return false;
    }
    x = shelfX;
    y = shelfY;
    shelfX += w + 1;
    shelfHeight = std::max(shelfHeight, h);
    return true;
}

UiFont::Glyph UiFont::rasterise(char32_t codepoint)
{
    Glyph g;
    // GetGlyph calls this on a resolved font, so the texture is this font's own, and it exists
    // before GetGlyph may have to fill it.
    std::shared_ptr<Texture> tex = GetTexture();
    int w = 0, h = 0;
    std::vector<uint8_t> coverage; // rows from the top
    float unit = 1.0f;
    Vec2 offsetPx{0.0f};
    if (face)
    {
        unit = float(PIXEL_HEIGHT);
        int advance = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&face->info, int(codepoint), &advance, &lsb);
        g.advance = float(advance) * face->scale / unit;
        int x0, y0, x1, y1;
        stbtt_GetCodepointBitmapBox(&face->info, int(codepoint), face->scale, face->scale, &x0, &y0, &x1,
                                    &y1);
        w = x1 - x0;
        h = y1 - y0;
        if (w > 0 && h > 0)
        {
            coverage.resize(size_t(w) * size_t(h));
            stbtt_MakeCodepointBitmap(&face->info, coverage.data(), w, h, w, face->scale, face->scale,
                                      int(codepoint));
        }
        // stb_truetype counts y downwards from the baseline, so the bottom edge changes sign: a y1
        // of 3 puts the glyph's foot at -3.
        offsetPx = {float(x0), float(-y1)};
    }
    else
    {
        // The built-in font: a line is its height plus two pixels.
        unit = float(Image::TextHeight() + 2);
        std::string text(1, codepoint < 128 ? char(codepoint) : '?');
        w = Image::TextWidth(text);
        h = Image::TextHeight();
        g.advance = float(w + 1) / unit;
        // A space keeps the advance set above but gets no bitmap.
        if (codepoint != U' ' && w > 0)
        {
            Image img(w, h, Color::Clear());
            img.DrawText(0, 0, text, Color::White());
            coverage.resize(size_t(w) * size_t(h));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    coverage[size_t(y * w + x)] = img.GetPixel(x, y).A8();
        }
        else
            w = h = 0;
        offsetPx = {0.0f, -1.0f};
    }
    int tx = 0, ty = 0;
    // The glyph returned here has its advance but no size, so text still moves on past it.
    if (w <= 0 || h <= 0 || !place(w, h, tx, ty))
        return g;
    // Coverage rows run from the top and texture rows from the bottom: with h at 5, row 0 lands on
    // ty + 4.
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x)
            tex->SetPixel(tx + x, ty + (h - 1 - r),
                          Color(1, 1, 1, float(coverage[size_t(r * w + x)]) / 255.0f));
    tex->Apply();
    float t = float(TEXTURE_SIZE);
    g.uvMin = {float(tx) / t, float(ty) / t};
    g.uvMax = {float(tx + w) / t, float(ty + h) / t};
    g.offset = offsetPx / unit;
    g.size = Vec2(float(w), float(h)) / unit;
    return g;
}

std::shared_ptr<UiFont> UiFont::FromFile(const std::string& fontName, const std::string& file, int faceIndex)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        LogWarning("Font file " + file + " cannot be read");
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Negative when the file holds no font at faceIndex.
    int offset = stbtt_GetFontOffsetForIndex(face->data.data(), faceIndex);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset))
    {
        LogWarning("Font file " + file + " is not a font");
        return nullptr;
    }
    face->scale = stbtt_ScaleForPixelHeight(&face->info, float(PIXEL_HEIGHT));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
    face->baseline = float(ascent) * face->scale / float(PIXEL_HEIGHT);
    std::shared_ptr<UiFont> font(new UiFont(fontName, false));
    font->face = std::move(face);
    return font;
}

std::shared_ptr<UiFont> UiFont::Bitmap()
{
    static std::shared_ptr<UiFont> font(new UiFont("Bitmap", false));
    return font;
}

namespace
{

struct FontFile
{
    std::string file;
    int index = 0;
};

struct Library
{
    std::map<std::string, FontFile> files{
        {"Fonts/Roboto", {"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf", 0}},
        {"Fonts/Georgia", {"/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", 0}},
        {"Fonts/Roboto_chs", {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0}},
        {"Fonts/Georgia_chs", {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0}},
    };
    std::map<std::string, std::shared_ptr<UiFont>> loaded;
    std::map<std::string, std::shared_ptr<UiFont>> references;
};

Library& library()
{
    static Library lib;
    return lib;
}

std::string referencePath(const std::string& name)
{
    // Searching back from position 0 tests the prefix alone, so "Roboto" and "Fonts/Roboto" share
    // one reference.
    return name.rfind("Fonts/", 0) == 0 ? name : "Fonts/" + name;
}

} // namespace

std::shared_ptr<UiFont> UiFont::Load(const std::string& path)
{
    Library& lib = library();
    auto it = lib.loaded.find(path);
    if (it != lib.loaded.end())
        return it->second;
    std::shared_ptr<UiFont> font;
    auto file = lib.files.find(path);
    // A font file in the asset folder or data/ comes first, then the system's.
    if (auto own = ResourceStore::Instance().ResolveFile(path, {".ttf", ".otf", ".ttc"}))
        font = FromFile(path, own->string(), 0);
    else if (file == lib.files.end())
        LogWarning("No font at " + path);
    else
        font = FromFile(path, file->second.file, file->second.index);
    if (!font)
    {
        LogWarning("Font " + path + " falls back to the built-in font");
        font = Bitmap();
    }
    // The fallback is stored as well, so a missing font is not looked for again until SetFontFile
    // or ResetLibrary drops the entry.
    lib.loaded[path] = font;
    return font;
}

std::shared_ptr<UiFont> UiFont::Reference(const std::string& referenceName)
{
    Library& lib = library();
    std::string path = referencePath(referenceName);
    auto it = lib.references.find(path);
    if (it != lib.references.end())
        return it->second;
    std::shared_ptr<UiFont> ref(new UiFont(path, true));
    // A new reference starts out drawing with the font loaded from its own path.
    ref->SetReplacement(Load(path));
    lib.references[path] = ref;
    return ref;
}

void UiFont::ReplaceReference(const std::string& referenceName, const std::string& fontPath)
{
    // Holders keep the same reference object and get the new font at their next call.
    Reference(referenceName)->SetReplacement(Load(fontPath));
}

void UiFont::SetFontFile(const std::string& path, const std::string& file, int faceIndex)
{
    library().files[path] = {file, faceIndex};
    // The next Load reads the new file, but a reference already made keeps the old font until its
    // replacement is set again.
    library().loaded.erase(path);
}

void UiFont::ResetLibrary()
{
    // Fonts still held elsewhere live on through their shared pointers, while later calls to
    // Reference create new objects.
    library() = Library();
}

} // namespace qg
