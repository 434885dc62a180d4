#pragma once

#include "ui/forge_news.h"

namespace qg
{

class PlayerStats;
class SetCollectionManager;
class SkillManager;
class WeaponManager;

// The forge's news from the game's records.
class ForgeNewsSources final : public ForgeNews
{
public:
    ForgeNewsSources(const PlayerStats& stats, WeaponManager& weapons, SkillManager& skills,
                     SetCollectionManager& sets)
        : skillpoints(stats), weapons(weapons), skills(skills), sets(sets)
    {
    }

    std::vector<IViewable*> Sources() override;

private:
    // The player's unspent skill points as a source of news.
    class Skillpoints final : public IViewable
    {
    public:
        explicit Skillpoints(const PlayerStats& stats) : stats(stats) {}
        bool Viewed() const override;
        void View() override {}

    private:
        const PlayerStats& stats;
    };

    Skillpoints skillpoints;
    WeaponManager& weapons;
    SkillManager& skills;
    SetCollectionManager& sets;
};

} // namespace qg
