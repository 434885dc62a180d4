#pragma once

#include "core/records/writable.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qg
{

// Owner of the save file: the registered records, written and read in
// registration order under the root "game".
//
// The file is written to "savegame.xml.tmp" beside it, flushed and renamed
// over the old one, which is kept as "savegame.xml.bak". A file that has
// another version or holds a damaged record is first copied aside (as
// "savegame.xml.damaged-<time>"), so the next save cannot cost the player
// it; until that copy succeeds, saves go to "savegame.xml.new" instead. A
// file that exists but cannot be read (no permission, no regular file, an
// I/O error) is left alone: nothing is saved for the rest of the run.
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
    // The load met a file it could not read: Save writes nothing this run.
    bool SavingDisabled() const { return savingDisabled; }
    // The load met a damaged file that could not be copied aside yet.
    bool DamagedFileNotKept() const { return damagedNotKept; }

    // The document Save would write now.
    std::string ToText() const;

    static constexpr const char* FILE_NAME = "savegame.xml";
    // Where saves go while a damaged file cannot be copied aside.
    static constexpr const char* PENDING_SUFFIX = ".new";

private:
    void setFilePath();
    bool keepAside(const std::string& why);
    void removeLeftoverTemporary();
    // The whole file text; none when there is no file, or when it exists but
    // cannot be read (logged, and saving is off for the run).
    std::optional<std::string> readWholeFile();
    void disableSaving(const std::string& why);
    bool writeFile(const std::string& target, const std::string& text);
    bool readRecord(SaveReader& reader, Writable& record);

    std::filesystem::path folder;
    std::string filePath;
    std::vector<Writable*> savingObjects;
    std::filesystem::path keptAside;
    std::string damagedWhy;
    bool savingDisabled = false;
    bool damagedNotKept = false;
    bool pendingTold = false;
};

} // namespace qg
