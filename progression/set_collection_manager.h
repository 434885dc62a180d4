#pragma once

#include "progression/indexed_record.h"

namespace qg
{

// The armour sets and the equipped one.
class SetCollectionManager : public IndexedRecord
{
public:
    explicit SetCollectionManager(SaveGame& saveGame) : IndexedRecord(saveGame, "SetCollectionManager", "currentSet") {}

    // Re-reads the localised texts after a language change.
    void UpdateDescriptions() {}
};

} // namespace qg
