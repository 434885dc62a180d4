#pragma once

#include "core/writable.h"

#include <string>

namespace qg
{

class SaveGame;

// A saved progression record that so far keeps only its equipped index,
// written as one attribute of its element. The forge's managers grow their
// entries on top of it.
class IndexedRecord : public Writable
{
public:
    IndexedRecord(SaveGame& saveGame, std::string typeName, std::string indexAttribute);

    void WriteToXml(SaveWriter& writer) override;
    void ReadFromXml(SaveReader& reader) override;
    void Reset() override { currentIndex = 0; }
    std::string GetWritableType() const override { return typeName; }

    int currentIndex = 0;

private:
    std::string typeName;
    std::string indexAttribute;
};

} // namespace qg
