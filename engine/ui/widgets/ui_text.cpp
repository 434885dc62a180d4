/*
 * Takes UTF-8 text to positioned glyphs in separate stages. ParseMarkup decodes the text and cuts
 * it into coloured runs, and UiTextLayout::Build then walks those runs character by character,
 * breaking lines greedily with advances and kerning from the font. StripMarkup shares the decoder
 * and the markup test but writes plain UTF-8 back. Nothing is kept between calls, and malformed
 * bytes become replacement characters instead of ending the work.
 */
#include "engine/ui/widgets/ui_text.h"

#include "engine/ui/base/ui_font.h"

#include <algorithm>

namespace qg
{

std::u32string DecodeUtf8(std::string_view s)
{
    std::u32string out;
    for (size_t i = 0; i < s.size();)
    {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The leading bits give the number of continuation bytes: 110 means one, 1110 two, 11110
        // three. A stray continuation byte gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A sequence cut off by the end of the text counts as malformed too, which keeps the reads
        // below within bounds.
        if (extra < 0 || i + size_t(extra) >= s.size())
        {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k)
        {
            unsigned char n = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((n >> 6) != 2)
            {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82 and ends
            // as 0x20AC, the euro sign.
            cp = (cp << 6) | (n & 0x3F);
        }
        if (!ok)
        {
            // Just the lead byte is skipped, so a valid character right after a broken sequence is
            // still decoded.
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

namespace
{

bool isHex(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F');
}

int hexValue(char32_t c)
{
    // Expects a character that passed isHex, and relies on digits coming before capitals and
    // capitals before small letters.
    return c <= U'9' ? int(c - U'0') : c <= U'F' ? int(c - U'A' + 10) : int(c - U'a' + 10);
}

// The length of the markup at i ("[RRGGBB]" 8, "[-]" 3), 0 when there is none.
size_t markupAt(const std::u32string& s, size_t i)
{
    // The caller guarantees that i is within the string; the later reads check their own bounds.
    if (s[i] != U'[')
        return 0;
    if (i + 2 < s.size() && s[i + 1] == U'-' && s[i + 2] == U']')
        return 3;
    if (i + 7 < s.size() && s[i + 7] == U']')
    {
        for (size_t k = 1; k <= 6; ++k)
            if (!isHex(s[i + k]))
                return 0;
        return 8;
    }
    return 0;
}

// The ranges also take in Japanese kana and full-width forms, which may likewise break without a
// space.
bool breaksBeside(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

} // namespace

std::vector<UiTextRun> ParseMarkup(std::string_view text, const Color& base, bool encoding)
{
    std::u32string s = DecodeUtf8(text);
    std::vector<UiTextRun> runs;
    std::vector<Color> stack{base};
    UiTextRun current{U"", base};
    // Closes the current run in its old colour, then adopts the top of the stack, so the stack has
    // to change before the call.
    auto flush = [&]
    {
        if (!current.text.empty())
            runs.push_back(current);
        current.text.clear();
        current.color = stack.back();
    };
    for (size_t i = 0; i < s.size(); ++i)
    {
        // Handled before the markup test and regardless of encoding.
        if (s[i] == U'\\' && i + 1 < s.size() && s[i + 1] == U'n')
        {
            current.text.push_back(U'\n');
            ++i;
            continue;
        }
        size_t len = encoding ? markupAt(s, i) : 0;
        if (len == 3)
        {
            // The base colour at the bottom stays, so a surplus "[-]" has no effect and back()
            // remains valid.
            if (stack.size() > 1)
                stack.pop_back();
            flush();
            // The loop's own increment steps over the last character of the markup.
            i += 2;
            continue;
        }
        if (len == 8)
        {
            Color c = base;
            // Two hex digits make one channel: "80" is 8 * 16 + 0 = 128, about 0.5.
            c.r = float(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2])) / 255.0f;
            c.g = float(hexValue(s[i + 3]) * 16 + hexValue(s[i + 4])) / 255.0f;
            c.b = float(hexValue(s[i + 5]) * 16 + hexValue(s[i + 6])) / 255.0f;
            stack.push_back(c);
            flush();
            i += 7;
            continue;
        }
        current.text.push_back(s[i]);
    }
    flush();
    return runs;
}

std::string StripMarkup(std::string_view text)
{
    std::string out;
    std::u32string s = DecodeUtf8(text);
    for (size_t i = 0; i < s.size(); ++i)
    {
        // Skips any markup without matching openings to closings; a written '\' 'n' pair stays in
        // the result.
        if (size_t len = markupAt(s, i))
        {
            i += len - 1;
            continue;
        }
        char32_t c = s[i];
        // Back to UTF-8.
        if (c < 0x80)
            out.push_back(char(c));
        else if (c < 0x800)
        {
            // 0xE9 splits into 3 and 0x29 and becomes the bytes C3 A9.
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
        else if (c < 0x10000)
        {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
        else
        {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

UiTextLayout UiTextLayout::Build(const std::vector<UiTextRun>& runs, UiFont& font, float maxWidth)
{
    struct Item
    {
        char32_t cp;
        Color color;
    };
    UiTextLayout layout;
    std::vector<Item> line;
    size_t lastBreak = 0; // items before it may end a line
    float width = 0.0f;
    bool wrapped = false; // the line began where a long one broke
    bool any = false;

    // Trailing spaces go before measuring, so they do not count towards the width that is stored.
    // Each call adds one entry to lineWidths, even for an empty line, which keeps glyph line
    // numbers valid as indices.
    auto emit = [&](std::vector<Item> items)
    {
        while (!items.empty() && items.back().cp == U' ')
            items.pop_back();
        int index = int(layout.lineWidths.size());
        float x = 0.0f;
        char32_t prev = 0;
        for (const Item& it : items)
        {
            if (prev)
                x += font.Kerning(prev, it.cp);
            layout.glyphs.push_back({it.cp, x, index, it.color});
            x += font.GetGlyph(it.cp).advance;
            prev = it.cp;
        }
        layout.lineWidths.push_back(x);
    };
    auto measure = [&](const std::vector<Item>& items)
    {
        float w = 0.0f;
        for (const Item& it : items)
            w += font.GetGlyph(it.cp).advance;
        return w;
    };

    for (const UiTextRun& run : runs)
        for (char32_t c : run.text)
        {
            any = true;
            if (c == U'\r')
                continue;
            if (c == U'\n')
            {
                emit(std::move(line));
                line.clear();
                lastBreak = 0;
                width = 0.0f;
                wrapped = false;
                continue;
            }
            float advance = font.GetGlyph(c).advance;
            // Set before the overflow test, so that this character itself can move to the next
            // line.
            if (breaksBeside(c) && !line.empty())
                lastBreak = line.size();
            // A space does not trigger a wrap, as emit trims it from the line's end. An empty line
            // accepts any character, so a very narrow width still makes progress.
            if (maxWidth > 0.0f && !line.empty() && c != U' ' && width + advance > maxWidth)
            {
                std::vector<Item> rest;
                // With a width of 5 and advances of 1, "ab cde" overflows at 'e' with lastBreak 3:
                // "ab" is emitted and "cd" moves down to meet the 'e'. Without a break point the
                // whole line is emitted and the word splits here.
                if (lastBreak > 0)
                {
                    rest.assign(line.begin() + long(lastBreak), line.end());
                    line.resize(lastBreak);
                }
                emit(std::move(line));
                // The line was moved from, so it is cleared to a known state before reuse.
                line.clear();
                size_t start = 0;
                while (start < rest.size() && rest[start].cp == U' ')
                    ++start;
                line.assign(rest.begin() + long(start), rest.end());
                width = measure(line);
                lastBreak = 0;
                wrapped = true;
            }
            // After a real newline wrapped is false, so deliberate indentation is kept.
            if (c == U' ' && line.empty() && wrapped)
                continue; // a wrapped line does not begin with a space
            line.push_back({c, run.color});
            width += advance;
            if (c == U' ' || breaksBeside(c))
                lastBreak = line.size();
        }
    // Empty input has no lines at all, whereas a single newline yields two empty ones.
    if (!any)
        return layout;
    // The last line has no newline to end it, so it is emitted here.
    emit(std::move(line));
    float widest = 0.0f;
    for (float w : layout.lineWidths)
        widest = std::max(widest, w);
    layout.size = {widest, float(layout.lineWidths.size())};
    return layout;
}

} // namespace qg
