/*
 * Follows text from markup to drawn quads: tags split a string into coloured runs, the layout
 * breaks the runs into lines using the glyph advances of a font, and a label scales the result and
 * fills geometry. The later tests check where fonts come from, namely files, the asset folder,
 * references that forward to another font and the built-in bitmap font. Fonts and references are
 * shared by name across tests, so a test that redirects one puts it back.
 */
#include "engine/assets/resource_store.h"
#include "engine/ui/base/ui_font.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_text.h"
#include "ui_fixture.h"

#include <filesystem>

namespace qg::test
{
namespace
{

// Each character beyond ASCII becomes one question mark, so this suits only comparisons of plain
// text.
std::string utf8(const std::u32string& s)
{
    std::string out;
    for (char32_t c : s)
        out += c < 0x80 ? std::string(1, char(c)) : std::string("?");
    return out;
}

TEST(UiMarkup, SplitsRunsByColourAndKeepsTheBaseAlpha)
{
    // In bytes this is 51, 102 and 153, the 0x336699 that the cases expect for untagged text.
    const Color base(0.2f, 0.4f, 0.6f, 0.5f);
    struct Case
    {
        const char* text;
        std::vector<std::pair<std::string, uint32_t>> runs; // text, RRGGBB
    };
    // Colours nest: after [-] closes the green of c, d is red again and not the base colour. A
    // surplus [-] is swallowed, a tag with too few or wrong digits stays as text, a tag with
    // nothing after it gives no run, and a backslash followed by n becomes a newline.
    const Case cases[] = {
        {"plain", {{"plain", 0x336699}}},
        {"[FFBB00]gold[-] rest", {{"gold", 0xFFBB00}, {" rest", 0x336699}}},
        {"a[ff0000]b[00ff00]c[-]d[-]e",
         {{"a", 0x336699}, {"b", 0xFF0000}, {"c", 0x00FF00}, {"d", 0xFF0000}, {"e", 0x336699}}},
        {"[-]extra pop", {{"extra pop", 0x336699}}},
        {"[FFBB0]x [GGGGGG] [1]", {{"[FFBB0]x [GGGGGG] [1]", 0x336699}}},
        {"[FFBB00]", {}},
        {"one\\ntwo", {{"one\ntwo", 0x336699}}},
    };
    for (const Case& c : cases)
    {
        auto runs = ParseMarkup(c.text, base);
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (size_t i = 0; i < runs.size(); ++i)
        {
            EXPECT_EQ(utf8(runs[i].text), c.runs[i].first) << c.text;
            uint32_t rgb =
                uint32_t(runs[i].color.R8()) << 16 | uint32_t(runs[i].color.G8()) << 8 | runs[i].color.B8();
            EXPECT_EQ(rgb, c.runs[i].second) << c.text << " run " << i;
            // A tag sets only red, green and blue; the alpha still comes from the base.
            EXPECT_FLOAT_EQ(runs[i].color.a, 0.5f) << c.text;
        }
    }
    EXPECT_EQ(StripMarkup("[FFBB00]Gold[-]: [FFFFFF]5"), "Gold: 5");
    // Without encoding the brackets are text.
    EXPECT_EQ(utf8(ParseMarkup("[FF0000]x", base, false)[0].text), "[FF0000]x");
}

TEST(UiMarkup, DecodesUtf8AndMarksBrokenBytes)
{
    EXPECT_EQ(DecodeUtf8("a\xE6\x88\x98z"), std::u32string(U"a\u6218z"));
    // A sequence that is cut short gives one replacement character for each of its bytes, not one
    // for the whole.
    EXPECT_EQ(DecodeUtf8("\xE6\x88"), std::u32string(U"\uFFFD\uFFFD"));
    // The literal is split because a hex escape takes in all hex digits that follow, and would
    // swallow the a.
    EXPECT_EQ(DecodeUtf8("\xFF"
                         "a"),
              std::u32string(U"\uFFFDa"));
}

class UiTextLayoutTest : public ::testing::Test
{
protected:
    UiFont& font = *UiFont::Load("Fonts/Roboto");
    // Adds up plain advances in the layout's own unit, where one line is 1 high, so the sums can
    // serve directly as wrapping widths.
    float width(const char32_t* s)
    {
        float w = 0.0f;
        for (; *s; ++s)
            w += font.GetGlyph(*s).advance;
        return w;
    }
    // Rebuilds the printed lines from the glyphs. Each glyph's line must be an index into
    // lineWidths, since that sets the number of strings.
    std::vector<std::string> lines(const UiTextLayout& l)
    {
        std::vector<std::string> out(l.lineWidths.size());
        for (auto& g : l.glyphs)
            out[size_t(g.line)] += g.codepoint < 0x80 ? char(g.codepoint) : '#';
        return out;
    }
};

TEST_F(UiTextLayoutTest, WrapsAtSpacesBesideChineseAndInsideLongWords)
{
    ASSERT_FALSE(font.IsBitmap()) << "Roboto is installed on this machine";
    float w = width(U"alpha beta");
    // The extra 0.01 keeps rounding from wrapping text that just fits. The space at the break
    // belongs to neither line.
    auto l = UiTextLayout::Build(ParseMarkup("alpha beta gamma", Color::White()), font, w + 0.01f);
    EXPECT_EQ(lines(l), (std::vector<std::string>{"alpha beta", "gamma"}));

    // A newline always breaks, the literal \n too; the block is as wide as its widest line.
    l = UiTextLayout::Build(ParseMarkup("ab\ncd\\nlonger", Color::White()), font, 0.0f);
    EXPECT_EQ(lines(l), (std::vector<std::string>{"ab", "cd", "longer"}));
    EXPECT_FLOAT_EQ(l.size.y, 3.0f);
    EXPECT_NEAR(l.size.x, width(U"longer"), 0.05f);

    // A word wider than the line breaks where it must.
    l = UiTextLayout::Build(ParseMarkup("abcdefgh", Color::White()), font, width(U"abc") + 0.01f);
    EXPECT_EQ(lines(l), (std::vector<std::string>{"abc", "def", "gh"}));

    // Colour survives a wrap.
    l = UiTextLayout::Build(ParseMarkup("aa [FF0000]bb", Color::White()), font, width(U"bb") + 0.01f);
    ASSERT_EQ(l.lineWidths.size(), 2u);
    EXPECT_EQ(l.glyphs.back().line, 1);
    EXPECT_EQ(l.glyphs.back().color.R8(), 255);
    EXPECT_EQ(l.glyphs.back().color.G8(), 0);

    // Empty text prints nothing.
    EXPECT_EQ(UiTextLayout::Build(ParseMarkup("", Color::White()), font, 0.0f).size, Vec2(0.0f));
}

TEST_F(UiTextLayoutTest, ChineseBreaksBetweenCharacters)
{
    UiFont& chs = *UiFont::Load("Fonts/Roboto_chs");
    ASSERT_FALSE(chs.IsBitmap());
    float one = chs.GetGlyph(U'\u6218').advance;
    EXPECT_GT(one, 0.5f);
    // Four characters without a space, in a line with room for two and a half, have to break after
    // the second.
    auto l = UiTextLayout::Build(
        ParseMarkup("\xE6\x88\x98\xE6\x96\x97\xE5\x8A\x9B\xE9\x87\x8F", Color::White()), chs, one * 2.5f);
    ASSERT_EQ(l.lineWidths.size(), 2u);
    EXPECT_NEAR(l.lineWidths[0], one * 2.0f, one * 0.2f);
}

class UiLabelTest : public UiFixture
{
};

TEST_F(UiLabelTest, PrintedSizeFollowsScaleAndLineWidth)
{
    // A label's scale is its font size, so two lines at 20 print 40 units high.
    GameObject* o = Add("Label", {0, 0, 0}, {20, 20, 1});
    auto* label = o->AddComponent<UiLabel>();
    label->SetText("Forge\nLevel menu");
    Vec2 rel = label->RelativeSize();
    EXPECT_FLOAT_EQ(rel.y, 2.0f);
    EXPECT_NEAR(label->PrintedSize().x, rel.x * 20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(label->PrintedSize().y, 40.0f);

    // The line width is in parent units: wrapping at half the width makes more lines.
    label->SetText("one two three four five six");
    float single = label->PrintedSize().x;
    // Set directly and with no frame in between, so the sizes read next must take the new width
    // into account at once.
    label->lineWidth = single / 2.0f;
    EXPECT_GE(label->RelativeSize().y, 2.0f);
    EXPECT_LE(label->PrintedSize().x, single / 2.0f + 1e-3f);
}

TEST_F(UiLabelTest, AlphaFadesColouredRunsAndTheReferenceFontForwards)
{
    GameObject* o = Add("Label", {0, 0, 0}, {20, 20, 1});
    auto* label = o->AddComponent<UiLabel>();
    label->SetText("a[FF0000]b");
    label->color = Color(1, 1, 1, 0.25f);
    UiGeometry g;
    label->Fill(g);
    // One quad for each character; the tag itself draws nothing.
    ASSERT_EQ(g.quads.size(), 2u);
    for (auto& q : g.quads)
        EXPECT_FLOAT_EQ(q.color.a, 0.25f);
    EXPECT_EQ(g.quads[1].color.G8(), 0);

    // The label draws with whatever the reference font forwards to.
    auto reference = UiFont::Reference("Roboto");
    // Kept to be restored at the end, because the reference is shared by all that ask for it by
    // name.
    auto before = reference->Replacement();
    UiFont::ReplaceReference("Roboto", "Fonts/Roboto_chs");
    EXPECT_EQ(&reference->Resolved(), UiFont::Load("Fonts/Roboto_chs").get());
    UiGeometry chinese;
    label->SetText("\xE6\x88\x98");
    label->Fill(chinese);
    // The label was given no font and was not told of the change, so it must look up the forwarded
    // font when it fills.
    EXPECT_EQ(chinese.texture, UiFont::Load("Fonts/Roboto_chs")->GetTexture());
    EXPECT_EQ(chinese.quads.size(), 1u);
    reference->SetReplacement(before);
}

TEST_F(UiLabelTest, AMissingFontFileWarnsAndFallsBackToTheBitmapFont)
{
    LogCapture log;
    UiFont::SetFontFile("Fonts/Missing", "/nonexistent/font.ttf");
    auto font = UiFont::Load("Fonts/Missing");
    EXPECT_TRUE(font->IsBitmap());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "/nonexistent/font.ttf"));
    GameObject* o = Add("Label", {0, 0, 0}, {20, 20, 1});
    auto* label = o->AddComponent<UiLabel>();
    label->font = font;
    label->SetText("HP 12");
    UiGeometry g;
    label->Fill(g);
    EXPECT_EQ(g.quads.size(), 4u); // the space draws nothing
}

TEST(UiFontFiles, AFontInTheAssetFolderComesBeforeTheSystemOne)
{
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "quellgrim-ui-fonts";
    fs::create_directories(dir / "Fonts");
    // The serif face is put in under the name of Roboto, so the two can be told apart by their
    // widths. Overwriting lets the copy succeed when an earlier run left its file.
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", dir / "Fonts" / "Roboto.ttf",
                  fs::copy_options::overwrite_existing);
    ResourceStore& store = ResourceStore::Instance();
    fs::path before = store.UserAssetDir();
    // Emptying the library makes the next Load look for the file anew; without it the font loaded
    // earlier would be returned and the change of folder would not show.
    UiFont::ResetLibrary();
    float roboto = UiFont::Load("Fonts/Roboto")->GetGlyph(U'm').advance;
    store.SetUserAssetDir(dir);
    UiFont::ResetLibrary();
    float own = UiFont::Load("Fonts/Roboto")->GetGlyph(U'm').advance;
    float serif = UiFont::Load("Fonts/Georgia")->GetGlyph(U'm').advance;
    // The store is a single shared instance, so the folder is put back and the library emptied
    // again. Otherwise later tests would get the serif face as Roboto.
    store.SetUserAssetDir(before);
    UiFont::ResetLibrary();
    fs::remove_all(dir);
    // Equal advances of the letter m show that the copied file was used, as Georgia draws with the
    // same serif face here.
    EXPECT_FLOAT_EQ(own, serif);
    EXPECT_NE(own, roboto);
}

TEST(UiFontFiles, HasGlyphTellsDrawnCharactersFromMissingOnes)
{
    UiFont& roboto = *UiFont::Load("Fonts/Roboto");
    UiFont& chs = *UiFont::Load("Fonts/Roboto_chs");
    ASSERT_FALSE(roboto.IsBitmap());
    ASSERT_FALSE(chs.IsBitmap());
    for (char32_t c : {U'a', U'\u00DF', U'\u0131', U'\u0416', U'\u00AB'}) // a ß ı Ж «
        EXPECT_TRUE(roboto.HasGlyph(c)) << int(c);
    EXPECT_FALSE(roboto.HasGlyph(U'\u6218')) << "no Chinese in Roboto";
    EXPECT_TRUE(chs.HasGlyph(U'\u6218'));
    EXPECT_TRUE(chs.HasGlyph(U'\uFF01')) << "full-width punctuation";
    EXPECT_TRUE(UiFont::Bitmap()->HasGlyph(U'A'));
    // The bitmap font lacks accented letters, so having a fallback font does not mean that every
    // character can be drawn.
    EXPECT_FALSE(UiFont::Bitmap()->HasGlyph(U'\u00E9'));
    // A reference answers for the font it forwards to.
    UiFont::ReplaceReference("Roboto", "Fonts/Roboto_chs");
    EXPECT_TRUE(UiFont::Reference("Roboto")->HasGlyph(U'\u6218'));
    // Points the shared reference back at Roboto for the tests that follow.
    UiFont::ReplaceReference("Roboto", "Fonts/Roboto");
}

TEST(UiFontFiles, AFullGlyphTextureStartsOver)
{
    UiFont& chs = *UiFont::Load("Fonts/Georgia_chs");
    ASSERT_FALSE(chs.IsBitmap());
    // Far more Chinese characters than one texture holds.
    LogCapture log;
    // Asks for 1500 different characters, so none is answered from an earlier request. Each must
    // still get a size, including the one that finds the texture full.
    for (char32_t c = 0x4E00; c < 0x4E00 + 1500; ++c)
        EXPECT_GT(chs.GetGlyph(c).size.x, 0.0f) << int(c);
    EXPECT_TRUE(log.Contains(LogLevel::Message, "rasterising anew"));
    // Starting over is normal operation and is logged as a message, not as a warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // The last one asked for still sits in the texture.
    const UiFont::Glyph& g = chs.GetGlyph(0x4E00 + 1499);
    EXPECT_GT(g.uvMax.x, g.uvMin.x);
}

} // namespace
} // namespace qg::test
