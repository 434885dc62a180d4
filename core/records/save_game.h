#pragma once

#include "core/records/writable.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qg
{

// Owner of the save file: the registered records, written and read in
// registration order under the root "game".
//
// The file is written to "savegame.xml.tmp" beside it, flushed and renamed
// over the old one, which is kept as "savegame.xml.bak". A file that cannot
// be read, has another version or holds a damaged record is first copied
// aside (as "savegame.xml.damaged-<time>"), so the next save cannot cost
// the player it.
class SaveGame
{
public:
    SaveGame();

    void AddToSaves(Writable& record);
    void Save();
    void Load();
    void Reset();

    // While this answers true (review mode), Save writes nothing.
    std::function<bool()> ReviewModeActive;

    // The folder of the file: DataFolder::Path() unless set (tests).
    void SetFolder(std::filesystem::path folder) { this->folder = std::move(folder); }
    const std::string& FilePath() const { return filePath; }
    const std::vector<Writable*>& SavingObjects() const { return savingObjects; }
    // The copy made of the last damaged file the load met; empty when none.
    const std::filesystem::path& KeptAside() const { return keptAside; }

    // The document Save would write now.
    std::string ToText() const;

    static constexpr const char* FILE_NAME = "savegame.xml";

private:
    void setFilePath();
    void keepAside(const std::string& why);
    void removeLeftoverTemporary();
    bool writeFile(const std::string& text);
    bool readRecord(SaveReader& reader, Writable& record);

    std::filesystem::path folder;
    std::string filePath;
    std::vector<Writable*> savingObjects;
    std::filesystem::path keptAside;
};

} // namespace qg
