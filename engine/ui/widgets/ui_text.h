#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"

#include <string>
#include <string_view>
#include <vector>

namespace qg
{

class UiFont;

// A run of text in one colour.
struct UiTextRun
{
    std::u32string text;
    Color color;
};

std::u32string DecodeUtf8(std::string_view text);

// Splits text at its colour markup: "[RRGGBB]" switches the colour (alpha
// stays the base's), "[-]" goes back to the colour before. Brackets that are
// not markup stay text. The two characters '\' 'n' break the line like a
// newline does.
std::vector<UiTextRun> ParseMarkup(std::string_view text, const Color& base, bool encoding = true);
// The text without its markup.
std::string StripMarkup(std::string_view text);

// Text laid out in lines of a font: positions in line units, the first
// line's top at y 0, lines going down.
struct UiTextLayout
{
    struct Glyph
    {
        char32_t codepoint;
        float x;
        int line;
        Color color;
    };
    std::vector<Glyph> glyphs;
    std::vector<float> lineWidths;
    Vec2 size{0.0f}; // widest line by number of lines

    // maxWidth in line units; 0 for no wrapping. Lines break at spaces and
    // beside Chinese characters; a word wider than a line breaks anywhere.
    static UiTextLayout Build(const std::vector<UiTextRun>& runs, UiFont& font, float maxWidth);
};

} // namespace qg
