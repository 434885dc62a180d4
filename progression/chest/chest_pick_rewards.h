#pragma once

#include <string>

namespace qg
{

class AchievementManager;
class PlayerStats;
class SetCollectionItem;
class Statistic;
class XpathHelper;

// What taking a chest card pays, and the notices that tell the player.
struct ChestPickRewards
{
    // The notice after a rune fragment was added: the first fragment ever,
    // the level it unlocks, or how many the next rune-locked level still
    // needs; empty when no level fits.
    static std::string RuneNotice(XpathHelper& xpath, const PlayerStats& stats);
    // Collects the piece, counts a completed set for the achievements and
    // returns the notice.
    static std::string PaySetItem(XpathHelper& xpath, SetCollectionItem& piece,
                                  AchievementManager& achievements);
    static void PayGold(int amount, PlayerStats& stats, Statistic& allTime);
    // The achievement counter of a completed set; empty for an unknown set.
    static std::string SetAchievement(const std::string& setId);
};

} // namespace qg
