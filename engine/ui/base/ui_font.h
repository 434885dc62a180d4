#pragma once

#include "engine/core/maths.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qg
{

class Texture;

// A font for labels. Glyphs are rasterised once, on first use, into one
// texture (started over when it is full); their metrics are in units of the
// line height (1 unit = one line), so a label's scale is its line height.
//
// A reference font ("Fonts/Roboto", "Fonts/Georgia") draws nothing itself:
// it forwards to its replacement, which the game switches per language
// ("Fonts/Roboto_chs" and "Fonts/Georgia_chs" for Chinese). The font of a
// path is a .ttf, .otf or .ttc file of that path in the asset folder or data/,
// else the system font the path stands for (Roboto, DejaVu Serif, WenQuanYi
// Micro Hei). A font file that cannot be read logs a warning and falls back
// to the built-in bitmap font.
class UiFont
{
public:
    struct Glyph
    {
        Vec2 uvMin{0.0f}, uvMax{0.0f};
        Vec2 offset{0.0f}; // bottom-left of the picture from the pen on the baseline
        Vec2 size{0.0f};   // of the picture
        float advance = 0.0f;
    };

    ~UiFont();
    UiFont(const UiFont&) = delete;
    UiFont& operator=(const UiFont&) = delete;

    const std::string& Name() const { return name; }
    bool IsReference() const { return reference; }
    bool IsBitmap() const { return face == nullptr && !reference; }

    // The font that draws (itself unless it forwards).
    UiFont& Resolved();
    void SetReplacement(std::shared_ptr<UiFont> font);
    const std::shared_ptr<UiFont>& Replacement() const { return replacement; }

    // Of the resolved font.
    const Glyph& GetGlyph(char32_t codepoint);
    // Whether the font draws the codepoint itself rather than its box for a
    // missing glyph (the built-in font has ASCII only).
    bool HasGlyph(char32_t codepoint);
    float Kerning(char32_t left, char32_t right);
    float Baseline(); // from the top of a line, in line units
    const std::shared_ptr<Texture>& GetTexture();

    // A font file (a collection's face by index); null (logged) when unreadable.
    static std::shared_ptr<UiFont> FromFile(const std::string& name, const std::string& file,
                                            int faceIndex = 0);
    // The built-in capitals font.
    static std::shared_ptr<UiFont> Bitmap();
    // The font at a resource path ("Fonts/Roboto", "Fonts/Roboto_chs", ...), made once.
    static std::shared_ptr<UiFont> Load(const std::string& path);
    // The shared reference font of that name ("Roboto" or "Fonts/Roboto").
    static std::shared_ptr<UiFont> Reference(const std::string& name);
    // Points a reference font at the font of a resource path.
    static void ReplaceReference(const std::string& reference, const std::string& fontPath);
    // Where the font of a resource path is read from (file and face index).
    static void SetFontFile(const std::string& path, const std::string& file, int faceIndex = 0);
    // Forgets every loaded font and reference (tests).
    static void ResetLibrary();

    static constexpr int PIXEL_HEIGHT = 40; // rasterising size of a line
    static constexpr int TEXTURE_SIZE = 1024;

private:
    struct Face;
    UiFont(std::string name, bool reference);
    bool place(int w, int h, int& x, int& y);
    Glyph rasterise(char32_t codepoint);

    std::string name;
    bool reference = false;
    std::shared_ptr<UiFont> replacement;
    std::unique_ptr<Face> face;
    std::map<char32_t, Glyph> glyphs;
    std::shared_ptr<Texture> texture;
    int shelfX = 1, shelfY = 1, shelfHeight = 0;
    bool full = false;
};

} // namespace qg
