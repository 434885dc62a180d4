/*
 * Parses small clips from text and checks what ClipDefinition::Read makes of them: tracks, keys
 * and events for a good clip, or nothing and a logged error for a malformed one.
 */
#include "engine/assets/clip_definition.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

// Gives nothing both for text that does not parse and for a clip that Read refuses. The name
// passed to Parse is the one that stands before the line number in messages.
std::optional<ClipDefinition> readClip(const std::string& text)
{
    XmlSource source;
    if (!source.Parse("Clip.xml", text))
        return std::nullopt;
    return ClipDefinition::Read(source.Document().document_element(), source);
}

TEST(ClipDefinitionTest, ReadsTracksAndEventsInTimeOrder)
{
    auto clip = readClip(R"(<Clip name="Attack" length="0.8" wrap="Once">
        <Track target="Body/ArmR">
          <Key time="0.4" rotation="-80 0 0" position="0 1 0"/>
          <Key time="0" rotation="0 0 0"/>
        </Track>
        <Event time="0.6" handler="End"/>
        <Event time="0.4" handler="Hit" argument="left"/>
      </Clip>)");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Attack");
    EXPECT_FLOAT_EQ(clip->length, 0.8f);
    EXPECT_EQ(clip->wrap, ClipWrapMode::Once);
    ASSERT_EQ(clip->tracks.size(), 1u);
    EXPECT_EQ(clip->tracks[0].target, "Body/ArmR");
    ASSERT_EQ(clip->tracks[0].keys.size(), 2u);
    // The text has the key at 0.4 first; reading sorts them.
    EXPECT_FLOAT_EQ(clip->tracks[0].keys[0].time, 0.0f);
    // A part the key does not give stays empty, which tells it apart from a given 0 0 0.
    EXPECT_FALSE(clip->tracks[0].keys[0].position);
    EXPECT_TRUE(clip->tracks[0].keys[1].position);
    EXPECT_FALSE(clip->tracks[0].keys[1].scale);
    ASSERT_EQ(clip->events.size(), 2u);
    EXPECT_EQ(clip->events[0].handler, "Hit");
    EXPECT_EQ(clip->events[0].argument, "left");
    EXPECT_EQ(clip->events[1].handler, "End");
}

TEST(ClipDefinitionTest, MalformedClipsSayWhere)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<Clip length=\"1\"/>", "Clip.xml:1: <Clip> without a name"},
        {"<Clip name=\"a\" length=\"-1\"/>", "Clip.xml:1: <Clip> needs a length"},
        {"<Clip name=\"a\" length=\"1\" wrap=\"Sometimes\"/>", "unknown wrap mode"},
        {"<Clip name=\"a\" length=\"1\">\n<Event time=\"0\"/></Clip>",
         "Clip.xml:2: <Event> without a handler"},
        {"<Clip name=\"a\" length=\"1\">\n<Track>\n<Key time=\"0\" rotation=\"x\"/></Track></Clip>",
         "Clip.xml:3: bad rotation"},
        {"<Clip name=\"a\" length=\"1\">\n<Curve/></Clip>", "Clip.xml:2: unknown element <Curve>"},
    };
    for (const auto& [text, message] : cases)
    {
        // A new capture for each case, so that a message from an earlier one cannot pass for this
        // one's.
        LogCapture log;
        EXPECT_FALSE(readClip(text)) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, message)) << text;
    }
}

} // namespace
} // namespace qg
