/*
 * Exercises set collections from a fresh game through unlocking, upgrading, equipping and saving.
 * Each fixture test builds its own Progression, so nothing unlocked in one carries over to
 * another. Unlocking a piece moves its set from undiscovered to discovered to unlocked, and the
 * set's icon, its viewed state and the manager's viewed state follow from that. Save tests write
 * the sets with RecordText, sometimes edit the text, and read it into a second Progression, so
 * what they find there came either from the text or from a fresh game. Upgrade texts and lookups
 * are checked here too, since the pieces take their numbers from them.
 */
#include "progression_fixture.h"

namespace qg::test
{
namespace
{

TEST_F(ProgressionTest, FreshGameWearsTheOwnOutfit)
{
    Progression p;
    ASSERT_NE(p.sets.CurrentSet(), nullptr);
    EXPECT_EQ(p.sets.CurrentSet()->id, "grimbard");
    EXPECT_TRUE(p.sets.CurrentSet()->Unlocked());
    EXPECT_EQ(p.sets.CurrentSet()->Icon(), "sets_preview_grimbard_unlocked");
    // Starts at 1 because set 0 is the outfit the hero already owns. The others count as viewed
    // although nothing was opened: with no piece found there is nothing new to show.
    for (int i = 1; i < p.sets.SetCount(); ++i)
    {
        const SetCollection& set = *p.sets.GetSet(i);
        EXPECT_EQ(set.NumCollected(), 0) << set.id;
        EXPECT_EQ(set.Icon(), "sets_notyetdiscovered");
        EXPECT_TRUE(set.Viewed());
    }
    EXPECT_TRUE(p.sets.Viewed());
    // Valid indexes are 0 to 4. An index equal to the count gives null, so a caller has to test
    // the result.
    EXPECT_EQ(p.sets.GetSet(5), nullptr);
    EXPECT_EQ(p.sets.Collections().size(), 5u);
    EXPECT_EQ(p.sets.GetSet(3)->MinLevel(), 8);
    EXPECT_EQ(p.sets.GetSet(0)->Requirements(), "");
    EXPECT_EQ(p.sets.GetSet(1)->Requirements(), "Level 6, Master 2 Skills");
    // The text says level 24 although SET_COLLECTION_PROPS[4].minLevel is 11 in the tables test,
    // so the two numbers are not interchangeable.
    EXPECT_EQ(p.sets.GetSet(4)->Requirements(), "Level 24");
}

TEST_F(ProgressionTest, PiecesCompleteASet)
{
    Progression p;
    SetCollection& desert = *p.sets.GetSet(1);
    // One piece is enough to discover the set and to mark both the set and the whole manager as
    // unviewed. The icon changes from undiscovered to locked and does not reach unlocked until all
    // pieces are in.
    desert.Items()[2]->Unlock();
    EXPECT_TRUE(desert.Discovered());
    EXPECT_FALSE(desert.Viewed());
    EXPECT_FALSE(p.sets.Viewed());
    EXPECT_EQ(desert.Icon(), "sets_preview_desert_locked");
    EXPECT_EQ(desert.NumToCollect(), 3);
    desert.View();
    EXPECT_TRUE(desert.Viewed());
    // Piece 2 is unlocked a second time here. A repeated unlock must not keep the set from
    // counting as complete.
    for (const auto& item : desert.Items())
        item->Unlock();
    EXPECT_TRUE(desert.Unlocked());
    EXPECT_EQ(desert.Icon(), "sets_preview_desert_unlocked");
    p.sets.Equip(desert);
    EXPECT_EQ(p.sets.CurrentSet(), &desert);
    EXPECT_EQ(desert.Items()[0]->Icon(), "sets_desert_helmet");
}

TEST_F(ProgressionTest, PieceNumbersFollowTheirGearType)
{
    Progression p;
    const SetCollection& grimbard = *p.sets.GetSet(0);
    struct Case
    {
        const char* type;
        bool upgradable;
        const char* upgrade;
        std::vector<std::string> texts; // at levels 0 to 3
        int firstPrice;
    };
    // The grimbard row in Props has five entries, with a non-upgradable one at index 2 and the
    // boots at index 4, while the set has four pieces with the weapon at 2 and the boots at 3.
    // Pairing by position would give the weapon zeros, so these numbers hold only if a piece finds
    // its entry by gear type.
    const Case cases[] = {
        {"helmet", false, nullptr, {"", "", "", ""}, 0},
        {"armor", true, "armor", {"10", "20", "30", "40"}, 100},
        {"weapon", true, "damage", {"5", "10", "15", "20"}, 100},
        {"boots", true, "speed", {"", "+5%", "+10%", "+15%"}, 100},
    };
    ASSERT_EQ(grimbard.Items().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SetCollectionItem& item = *grimbard.Items()[i];
        const Case& c = cases[i];
        EXPECT_EQ(item.type, c.type);
        EXPECT_EQ(item.IsUpgradable(), c.upgradable) << c.type;
        // A null upgrade is compared as an empty string, so a piece that lacks its upgrade shows
        // up as a failed expectation instead of a null dereference.
        EXPECT_EQ(item.upgrade ? item.upgrade->type : std::string(), c.upgrade ? c.upgrade : "") << c.type;
        EXPECT_EQ(item.UpgradePrice(), c.firstPrice) << c.type;
        for (int level = 0; level <= 3; ++level)
        {
            // The text is read before LevelUp, so the round for level n checks level n. Four calls
            // are made from level 0, and the last one meets the cap: the level stays at 3 and the
            // price is 0 because no further step exists. The helmet climbs to 3 as well, although
            // it has no upgrade.
            EXPECT_EQ(item.UpgradeValueStr(), c.texts[size_t(level)]) << c.type << " " << level;
            item.LevelUp();
        }
        EXPECT_EQ(item.level, 3);
        EXPECT_EQ(item.UpgradePrice(), 0);
    }
    EXPECT_EQ(grimbard.UpgradableItems().size(), 3u);
    EXPECT_TRUE(p.sets.GetSet(2)->UpgradableItems().empty());
}

TEST(UpgradeKinds, ValueTexts)
{
    struct Case
    {
        const char* type;
        float value;
        const char* text;
    };
    // Three formats are covered. Speed kinds carry a plus sign and give no text at zero or below;
    // critical, dodge and damagereflect are percentages that still print "0%"; armor and damage
    // are plain numbers. 0.125 has to keep its half percent, and 1234567 must print in full, where
    // default stream formatting with six significant digits would give 1.23457e+06.
    for (const Case& c :
         {Case{"speed", 0.15f, "+15%"}, Case{"attackspeed", 0.0f, ""}, Case{"speed", -0.1f, ""},
          Case{"critical", 0.05f, "5%"}, Case{"dodge", 0.125f, "12.5%"}, Case{"damagereflect", 0.0f, "0%"},
          Case{"armor", 12.5f, "12.5"}, Case{"damage", 1234567.0f, "1234567"}})
        EXPECT_EQ(Upgrade(0, c.type).GetValueString(c.value), c.text) << c.type << " " << c.value;
}

TEST_F(ProgressionTest, UpgradeLookups)
{
    Progression p;
    EXPECT_EQ(p.upgrades.GetUpgrade("dodge")->index, 5);
    EXPECT_EQ(p.upgrades.GetUpgrade("magic"), nullptr);
    LogCapture log;
    // The result follows the order of the request, not of the table, where armor comes before
    // speed. The unknown type is logged and skipped, leaving two entries without a null between
    // them.
    std::vector<const Upgrade*> found = p.upgrades.UpgradesByType({"speed", "magic", "armor"});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->type, "speed");
    EXPECT_EQ(found[1]->type, "armor");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cant find upgrade magic! Check spelling of type!"));
    EXPECT_EQ(p.upgrades.UpgradeByType("magic"), nullptr);

    UpgradeProperty property(p.upgrades, "critical", {0.1f, 0.2f});
    property.level = 1;
    EXPECT_EQ(property.Type(), "critical");
    EXPECT_EQ(property.Name(), "");
    EXPECT_FLOAT_EQ(property.Value(), 0.2f);
    // Two values cover levels 0 and 1, so level 2 lies past the end and yields 0 instead of
    // reading outside the list.
    property.level = 2;
    EXPECT_FLOAT_EQ(property.Value(), 0.0f);
}

TEST_F(ProgressionTest, SetsRoundTripByPosition)
{
    Progression p;
    p.sets.GetSet(2)->Items()[1]->Unlock();
    p.sets.GetSet(0)->Items()[3]->LevelUp();
    p.sets.currentSetIndex = 0;
    const std::string text = RecordText(p.sets);
    EXPECT_NE(text.find("<SetCollectionManager currentSet=\"0\">\n\t<SetCollection>\n\t\t<SetCollectionItem "
                        "unlocked=\"true\" newItem=\"false\" level=\"0\" />"),
              std::string::npos);
    {
        Progression q;
        LogCapture log;
        ASSERT_TRUE(ReadRecord(q.sets, text));
        // A record the game wrote itself must load without a single log line, warnings included.
        EXPECT_EQ(log.Lines().size(), 0u);
        EXPECT_EQ(RecordText(q.sets), text);
        EXPECT_TRUE(q.sets.GetSet(2)->Discovered());
        EXPECT_FALSE(q.sets.GetSet(2)->Viewed());
    }
    // A set element without pieces, a missing piece, odd levels and index.
    {
        std::string odd = Edit(text, "currentSet=\"0\"", "currentSet=\"-2\"");
        // Only the grimbard boots were levelled up, so this pattern picks out that piece. Level 9
        // is later expected to come back as 3, the highest level.
        odd = Edit(odd, "newItem=\"false\" level=\"1\"", "newItem=\"false\" level=\"9\"");
        // Each inner search starts one character after the previous hit, so the outermost call
        // lands on the third set. The closing bracket in the pattern keeps it from matching
        // SetCollectionItem or SetCollectionManager.
        size_t third =
            odd.find("<SetCollection>", odd.find("<SetCollection>", odd.find("<SetCollection>") + 1) + 1);
        size_t thirdEnd = odd.find("</SetCollection>", third) + std::string("</SetCollection>").size();
        odd.replace(third, thirdEnd - third, "<SetCollection />");
        // The third set is now "<SetCollection />", which the pattern does not match, so the
        // search from there reaches the fourth set and then its first piece. The 2 added below
        // covers the length of "/>".
        size_t fourth = odd.find("<SetCollectionItem", odd.find("<SetCollection>", third));
        odd.erase(fourth, odd.find("/>", fourth) + 2 - fourth);
        Progression q;
        // Unlocked before the read so that there is something to lose: an element without pieces
        // must leave the set's state alone.
        q.sets.GetSet(2)->Items()[0]->Unlock();
        LogCapture log;
        ASSERT_TRUE(ReadRecord(q.sets, odd));
        EXPECT_EQ(q.sets.currentSetIndex, 0);
        EXPECT_EQ(q.sets.GetSet(0)->Items()[3]->level, 3);
        EXPECT_EQ(q.sets.GetSet(2)->NumCollected(), 1); // kept as it was
        EXPECT_EQ(q.sets.GetSet(4)->NumCollected(), 0);
        // Four things were damaged: the index, a level, a set without pieces and a set one piece
        // short. The count shows that none goes unreported and none is reported twice.
        EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    }
    {
        Progression q;
        LogCapture log;
        // A level that is not a number fails the whole read, unlike a number out of range, which
        // is corrected with a warning.
        EXPECT_FALSE(ReadRecord(q.sets, Edit(text, "level=\"1\"", "level=\"one\"")));
    }
}

TEST_F(ProgressionTest, UnexpectedSetGameData)
{
    // Three odd cases in a row: a set id unknown to the table, a set without an items element, and
    // a set after it whose items must not be credited to the one before.
    const char* data = R"(<gamesettings><sets>
        <set iconPath="pirate"><name><text lang="en">Pirate</text></name><description><text lang="en">Arr</text></description>
            <items><item type="boots"><name><text lang="en">Boots</text></name></item></items></set>
        <set iconPath="desert"><name><text lang="en">Desert</text></name><description><text lang="en">Sand</text></description></set>
        <set iconPath="knight"><name><text lang="en">Knight</text></name><description><text lang="en">Steel</text></description>
            <items><item type="boots"><name><text lang="en">Knight's Boots</text></name></item></items></set>
    </sets></gamesettings>)";
    LogCapture log;
    Progression p(XpathHelper::FromText(data, "odd"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The set pirate has no row in the set table"));
    ASSERT_EQ(p.sets.SetCount(), 3);
    // Without a table row there are no upgrade numbers to give, so the piece stays usable but
    // cannot be upgraded.
    EXPECT_FALSE(p.sets.GetSet(0)->Items()[0]->IsUpgradable());
    // A set without items takes none of the next set's.
    EXPECT_TRUE(p.sets.GetSet(1)->Items().empty());
    // Zero pieces out of zero are collected, so an empty set counts as complete.
    EXPECT_TRUE(p.sets.GetSet(1)->Unlocked());
    EXPECT_EQ(p.sets.GetSet(2)->Items().size(), 1u);
    const std::string text = RecordText(p.sets);
    Progression q(XpathHelper::FromText(data, "odd"));
    ASSERT_TRUE(ReadRecord(q.sets, text));
    EXPECT_EQ(RecordText(q.sets), text);
}

} // namespace
} // namespace qg::test
