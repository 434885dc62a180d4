#pragma once

#include "progression/indexed_record.h"

namespace qg
{

// The weapons and the equipped one.
class WeaponManager : public IndexedRecord
{
public:
    explicit WeaponManager(SaveGame& saveGame) : IndexedRecord(saveGame, "WeaponManager", "currentWeapon") {}

    // Re-reads the localised texts after a language change.
    void UpdateDescriptions() {}
};

} // namespace qg
