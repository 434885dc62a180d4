#pragma once

#include "progression/indexed_record.h"

namespace qg
{

// The emblem skills and the equipped one.
class SkillManager : public IndexedRecord
{
public:
    explicit SkillManager(SaveGame& saveGame) : IndexedRecord(saveGame, "SkillManager", "currentSkill") {}

    // Re-reads the localised texts after a language change.
    void UpdateDescriptions() {}
};

} // namespace qg
