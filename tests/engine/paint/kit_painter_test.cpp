/*
 * Checks the pieces that draw the game's interface pictures: IconSet reads icon bodies from JSON,
 * PaintTable reads styles from XML, and KitPainter combines both into images. Small fixtures and
 * inline XML keep the tests independent of the shipped data, apart from the last one, which reads
 * the game's own table. Bad input is expected to give an empty set, a default value or a plain
 * picture together with a warning, so LogCapture is used throughout to count messages. Pictures
 * are compared byte by byte, which works because painting the same thing twice must give the same
 * result.
 */
#include "engine/core/log.h"
#include "engine/paint/icon_set.h"
#include "engine/paint/kit_painter.h"
#include "engine/paint/paint_canvas.h"
#include "engine/paint/paint_table.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace qg::test
{
namespace
{

std::shared_ptr<const IconSet> testIcons()
{
    std::ifstream in(std::string(QG_FIXTURES) + "/paint/icons.json");
    std::stringstream text;
    // A file that cannot be opened leaves the text empty, which then shows up as a wrong icon
    // count in the first test.
    text << in.rdbuf();
    return IconSet::FromJson(text.str());
}

// The spread of the picture's luminance over its opaque pixels.
double variance(const Image& image)
{
    double sum = 0, sum2 = 0;
    int n = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
        {
            // Every pixel is counted, with its mean colour weighted by alpha, so a fully clear
            // pixel enters as 0.
            Color c = image.GetPixel(x, y);
            double v = (c.r + c.g + c.b) / 3.0 * c.a;
            sum += v;
            sum2 += v * v;
            ++n;
        }
    // Mean of the squares minus the square of the mean. A picture that is half 0 and half 1 gives
    // 0.5 - 0.25 = 0.25, and one of a single value gives 0. An image without pixels returns 0
    // instead of dividing by zero.
    return n ? sum2 / n - (sum / n) * (sum / n) : 0.0;
}

PaintStyle style(const char* kind, const char* face = "normal", const char* icon = "", float w = 64,
                 float h = 64)
{
    // Fields not set here, such as scale and tint, keep the defaults of PaintStyle.
    PaintStyle s;
    s.kind = kind;
    s.face = face;
    s.icon = icon;
    s.width = w;
    s.height = h;
    return s;
}

TEST(IconSet, ReadsTheBodiesOfTheIconsObjectOnly)
{
    auto icons = testIcons();
    EXPECT_EQ(icons->Count(), 3u);
    EXPECT_TRUE(icons->Has("square"));
    EXPECT_FALSE(icons->Has("box")) << "aliases are not icons";
    std::optional<std::string> svg = icons->Svg("square", Color(1, 0, 0));
    ASSERT_TRUE(svg);
    // The colour asked for is written into the SVG in place of currentColor, so red appears as
    // #ff0000 and no placeholder may be left.
    EXPECT_NE(svg->find("fill=\"#ff0000\""), std::string::npos) << *svg;
    EXPECT_EQ(svg->find("currentColor"), std::string::npos);
    // Unreadable text gives an empty set and not null, so callers can use the result without a
    // check. The second text breaks off inside an icon's body and must not leave half an icon
    // behind.
    EXPECT_TRUE(IconSet::FromJson("not json at all")->Empty());
    EXPECT_TRUE(IconSet::FromJson("{\"icons\": {\"cut\": {\"body\": \"<path")->Empty());
}

// A painter draws only the icons its table names, so only those are kept.
TEST(IconSet, KeepsOnlyTheIconsATableNames)
{
    auto table = PaintTable::Parse("<paint><sprite name='a' kind='icon' icon='square'/>"
                                   "<sprite name='b' kind='picture' subject='ring'/>"
                                   "<picture prefix='Textures/' subject='square'/></paint>",
                                   "test");
    std::set<std::string> names = table->IconNames();
    // Names come from the icon and the subject of sprites and from the subject of pictures.
    // "square" is named twice but is in the set once.
    EXPECT_EQ(names, (std::set<std::string>{"ring", "square"}));
    std::ifstream in(std::string(QG_FIXTURES) + "/paint/icons.json");
    std::stringstream text;
    text << in.rdbuf();
    // "missing" is asked for but is not in the file. It is passed over, so the count is 1 and not
    // 2.
    const std::set<std::string> only = {"ring", "missing"};
    auto icons = IconSet::FromJson(text.str(), &only);
    EXPECT_EQ(icons->Count(), 1u);
    EXPECT_TRUE(icons->Has("ring"));
    EXPECT_FALSE(icons->Has("square"));
}

TEST(IconSet, DrawsAKnownIconAndRefusesAnUnreadableOne)
{
    auto icons = testIcons();
    PaintCanvas canvas(32, 32);
    ASSERT_TRUE(canvas.Ok());
    // The last four numbers are the place and size of the icon on the canvas, here all of it.
    EXPECT_TRUE(icons->Draw(canvas.Context(), "square", Color(0, 0, 1), 0, 0, 32, 32));
    EXPECT_FALSE(icons->Draw(canvas.Context(), "broken", Color(0, 0, 1), 0, 0, 32, 32));
    EXPECT_FALSE(icons->Draw(canvas.Context(), "missing", Color(0, 0, 1), 0, 0, 32, 32));
    Image image = canvas.ToImage();
    // Full blue and zero survive the rounding to bytes, so the colours can be compared exactly.
    EXPECT_EQ(image.GetPixel(16, 16), Color(0, 0, 1)) << "the square fills the middle";
    EXPECT_EQ(image.GetPixel(1, 1).a, 0.0f) << "its padding stays clear";
}

// Every kind paints a shaded picture, never a flat one, and nothing of the
// sprite's name: the same style under another name gives the same bytes.
TEST(KitPainter, EveryKindIsShadedAndDoesNotShowItsName)
{
    PaintTable table;
    auto icons = testIcons();
    KitPainter painter(table, *icons);
    // One style for nearly every shape the painter draws, with long and thin sizes for bars,
    // needles and dividers, where shading has little room.
    const PaintStyle styles[] = {
        style("button"),
        style("button", "gold"),
        style("panel", "dark"),
        style("window", "panel"),
        style("slot", "panel"),
        style("parchment", "normal", "", 128, 128),
        style("bar", "normal", "", 150, 14),
        style("barback", "normal", "", 150, 14),
        style("ring"),
        style("knob"),
        style("compass"),
        style("needle", "normal", "", 14, 48),
        style("check"),
        style("arrow"),
        style("treearrow", "normal", "", 48, 24),
        style("decal", "normal", "", 90, 6),
        style("outline"),
        style("mark"),
        style("socket"),
        style("icon", "normal", "square"),
        style("badge", "normal", "ring"),
        style("glow"),
        style("cooldown"),
    };
    for (const PaintStyle& s : styles)
    {
        // The two names are the sole difference between the calls, so any difference in the pixels
        // must come from the name. The first one looks like the name of a button on purpose, since
        // a painter that read it could draw something else.
        PaintedSprite a = painter.Paint("buttonLong_normal", s);
        PaintedSprite b = painter.Paint("X", s);
        // The style's size is in units and is multiplied by its scale for pixels: at 2 pixels per
        // unit a bar of 150 by 14 becomes 300 by 28.
        EXPECT_EQ(a.image.Width(), int(s.width * s.scale)) << s.kind;
        EXPECT_EQ(a.image.Height(), int(s.height * s.scale)) << s.kind;
        EXPECT_GT(variance(a.image), 1e-3) << s.kind << " is flat";
        EXPECT_EQ(a.image.Pixels(), b.image.Pixels()) << s.kind << " depends on its name";
        EXPECT_EQ(a.pixelsPerUnit, 2.0f);
    }
}

TEST(KitPainter, AnIconItCannotDrawLeavesOneWarningAndAPlainFace)
{
    PaintTable table;
    auto icons = testIcons();
    KitPainter painter(table, *icons);
    // The face without an icon is the yardstick: when the icon fails, the picture must be equal to
    // it, with no half-drawn remains.
    Image plain = painter.Paint("weapon_fish", style("icon", "panel")).image;
    // Two ways to fail: a name that is not in the set, and one whose drawing is refused.
    for (const char* icon : {"no-such-icon", "broken"})
    {
        // A new capture on each pass, so the warning of the first icon is not counted for the
        // second.
        LogCapture log;
        Image painted = painter.Paint("weapon_fish", style("icon", "panel", icon)).image;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << icon;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "weapon_fish")) << icon;
        EXPECT_EQ(painted.Pixels(), plain.Pixels()) << icon;
    }
    // Without any icon set (nothing was fetched) the set's loader has warned once already.
    IconSet none;
    // With an empty set, a warning for every sprite would only repeat what the loader said, so the
    // painter stays quiet.
    KitPainter bare(table, none);
    LogCapture log;
    bare.Paint("weapon_fish", style("icon", "panel", "warhammer"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(KitPainter, ASurfaceThatCannotBeMadeGivesAFlatFaceAndOneWarning)
{
    PaintTable table;
    IconSet none;
    KitPainter painter(table, none);
    LogCapture log;
    // 20000 units at 2 pixels each ask for a picture 40000 pixels wide, which is more than the
    // canvas can provide. The result must still have the full size, since code that places the
    // sprite relies on it.
    PaintedSprite painted = painter.Paint("statisticFrame", style("window", "window", "", 20000, 4));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "statisticFrame"));
    EXPECT_EQ(painted.image.Width(), 40000);
    // The picture is 40000 by 8 pixels, so this looks at its middle: the face must be filled and
    // not left clear.
    EXPECT_GT(painted.image.GetPixel(20000, 4).a, 0.0f);
}

TEST(KitPainter, AnIllustrationIsTheSameForTheSameNameAndOtherForAnother)
{
    auto table =
        PaintTable::Parse("<paint><act name='ice' land='ice' skyTop='0e2a4a' skyBottom='a8d0e8'/>"
                          "<act name='desert' land='dunes' skyTop='2c4a7a' skyBottom='f0b26a'/></paint>",
                          "test");
    auto icons = testIcons();
    KitPainter painter(*table, *icons);
    PaintStyle s = style("picture", "normal", "", 160, 90);
    // The variant picks the act in the table, and with it the land and the sky colours.
    s.variant = "ice";
    s.subject = "square";
    Image first = painter.Paint("Story/Story_Intro", s).image;
    // What varies in an illustration follows from its name, so painting it again gives the same
    // bytes, while another name gives another scene in the same act.
    EXPECT_EQ(painter.Paint("Story/Story_Intro", s).image.Pixels(), first.Pixels());
    EXPECT_NE(painter.Paint("Story/Story_End1", s).image.Pixels(), first.Pixels());
    s.variant = "desert";
    EXPECT_NE(painter.Paint("Story/Story_Intro", s).image.Pixels(), first.Pixels()) << "the act's palette";
    EXPECT_GT(variance(first), 1e-3);
}

TEST(PaintTable, ReadsSpritesPicturesAndActsAndLogsWhatItCannotUse)
{
    // Created before Parse, because the warnings are written while the table is read.
    LogCapture log;
    auto table =
        PaintTable::Parse("<paint><act name='forest' land='forest' skyTop='20405a'/>"
                          "<sprite name='healthBar' kind='bar' tint='c9221e' width='150' height='14'/>"
                          "<sprite name='healthBar' kind='panel'/>"
                          "<sprite name='odd' width='-3' tint='nope'/>"
                          "<picture path='Story/Intro' act='forest' subject='dwarf-face'/>"
                          "<picture prefix='Story/' act='forest' width='400' height='225'/></paint>",
                          "test table");
    const PaintStyle* bar = table->Sprite("healthBar");
    ASSERT_NE(bar, nullptr);
    // Of two sprites with the same name the first one is kept, so the later "panel" does not
    // replace the bar.
    EXPECT_EQ(bar->kind, "bar");
    EXPECT_EQ(bar->width, 150.0f);
    EXPECT_EQ(bar->tint.R8(), 0xc9);
    // A width of -3 is refused and the default of 64 stays.
    EXPECT_EQ(table->Sprite("odd")->width, 64.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3) << "the twin, the size and the colour";
    // This path also begins with "Story/", yet the entry for the exact path wins over the one for
    // the prefix. "Story/Other" has no entry of its own and falls back to the prefix.
    ASSERT_NE(table->Picture("Story/Intro"), nullptr);
    EXPECT_EQ(table->Picture("Story/Intro")->subject, "dwarf-face");
    ASSERT_NE(table->Picture("Story/Other"), nullptr);
    EXPECT_EQ(table->Picture("Story/Other")->width, 400.0f);
    // Null when neither a path nor a prefix fits, so callers have to check, unlike with Act, which
    // falls back to the first act.
    EXPECT_EQ(table->Picture("Terrain/aomap"), nullptr);
    EXPECT_EQ(table->Act("forest").land, "forest");
    EXPECT_EQ(table->Act("unknown").land, "forest") << "the first act stands in";

    // Drops the three warnings from above, so the count below belongs to the damaged text alone.
    log.Clear();
    EXPECT_EQ(PaintTable::Parse("<paint><sprite", "broken")->SpriteCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// The shipped table names only icons of the pinned set (when it was fetched).
TEST(PaintTable, TheGamesTableUsesIconsOfTheSet)
{
    auto table = PaintTable::Load(std::string(QG_SOURCE_DATA) + "/ui/paint_kit.xml");
    // A lower bound that catches a table which was read in part or not at all. The exact count may
    // grow.
    ASSERT_GT(table->SpriteCount(), 150u);
    const IconSet& icons = IconSet::Default();
    // Without the icons every name would fail, so the test is skipped instead of reporting errors
    // that say nothing about the table.
    if (icons.Empty())
        GTEST_SKIP() << "the icon set was not fetched";
    std::ifstream in(std::string(QG_SOURCE_DATA) + "/ui/paint_kit.xml");
    std::string line;
    // Goes through the text of the file instead of the parsed table, so a failure can quote its
    // line. It takes the first icon and the first subject of a line, in double quotes, and so
    // relies on the table having one element per line.
    while (std::getline(in, line))
        for (const char* attribute : {" icon=\"", " subject=\""})
        {
            size_t at = line.find(attribute);
            if (at == std::string::npos)
                continue;
            // Moves from the start of the match to the value. For icon="axe" with its leading
            // space that is 7 characters on, and the next quote ends a name of length 3.
            at += std::string(attribute).size();
            std::string name = line.substr(at, line.find('"', at) - at);
            EXPECT_TRUE(icons.Has(name)) << name << " in " << line;
        }
}

} // namespace
} // namespace qg::test
