/*
 * Writes the registered records to one XML file and reads them back, taking care that neither a
 * crash nor a damaged file costs the player the earlier progress. Load resets the state flags,
 * reads the file and passes each record its element; damage in one record does not stop the
 * others. What Load finds steers later saves: an unreadable file turns saving off, and a damaged
 * one that could not be copied aside diverts saves to another name. Save builds the whole text
 * first and then replaces the file in one rename.
 */
#include "core/records/save_game.h"

#include "core/data/props.h"
#include "core/helpers/general_helper.h"
#include "core/helpers/player_notices.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace qg
{

namespace fs = std::filesystem;

namespace
{
std::string errnoText(const std::string& what, const std::string& path)
{
    return what + " '" + path + "': " + std::strerror(errno);
}

void syncFolder(const fs::path& folder)
{
    // A rename is an entry in the folder, so the folder itself needs a sync for the new name to
    // survive a power loss. This is a best effort: a folder that cannot be opened is passed over.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

SaveGame::SaveGame() = default;

void SaveGame::AddToSaves(Writable& record)
{
    // Only the pointer is stored, so the record must outlive its use here. The order of these
    // calls is the order of the elements in the file, and a changed order makes the forward search
    // in readRecord miss elements of older files.
    savingObjects.push_back(&record);
}

void SaveGame::setFilePath()
{
    fs::path dir = folder.empty() ? DataFolder::Path() : folder;
    filePath = dir.string() + "/" + FILE_NAME;
}

std::string SaveGame::ToText() const
{
    SaveWriter writer;
    writer.WriteStartElement("game");
    writer.WriteAttribute("version", Props::SAVEGAME_VERSION);
    for (Writable* record : savingObjects)
        record->WriteToXml(writer);
    writer.WriteEndElement();
    return writer.ToText();
}

void SaveGame::Save()
{
    if (ReviewModeActive && ReviewModeActive())
        return;
    // Told once, when the load met the file.
    if (savingDisabled)
        return;
    setFilePath();
    std::string target = filePath;
    // Each save tries the copy again while it is still owed. Once it succeeds, this same save goes
    // to the normal file; until then the damaged file is not overwritten.
    if (damagedNotKept && !keepAside(damagedWhy))
    {
        target = filePath + PENDING_SUFFIX;
        if (!pendingTold)
            LogWarning("The damaged save file is not copied aside yet; the game is saved as " + target);
        pendingTold = true;
    }
    // Failures end here as a log entry, so callers such as SolveLevel carry on with their progress
    // in memory.
    try
    {
        writeFile(target, ToText());
    }
    catch (const std::exception& e)
    {
        LogError(std::string("Error while saving Game...") + e.what());
    }
}

bool SaveGame::writeFile(const std::string& target, const std::string& text)
{
    fs::path file(target);
    fs::path dir = file.parent_path();
    if (!dir.empty())
        fs::create_directories(dir);
    // The temporary file lies beside the target because a rename replaces a file in one step only
    // within the same file system.
    std::string tmp = target + ".tmp";
    FILE* out = std::fopen(tmp.c_str(), "wb");
    if (!out)
        throw std::runtime_error(errnoText("Cannot create", tmp));
    bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    ok = ok && std::fflush(out) == 0;
    // The data must be on the disk before the rename. Otherwise a power loss could leave the new
    // name on a file whose contents never arrived.
    ok = ok && ::fsync(::fileno(out)) == 0;
    // The message is built before fclose, which may change errno. The file is closed even after a
    // failed write, since fclose stands first in the next condition.
    std::string failure = ok ? std::string() : errnoText("Cannot write", tmp);
    ok = (std::fclose(out) == 0) && ok;
    if (!ok)
    {
        std::remove(tmp.c_str());
        throw std::runtime_error(failure.empty() ? errnoText("Cannot close", tmp) : failure);
    }
    std::error_code ec;
    if (fs::exists(file, ec))
    {
        // Keep the previous file as the backup: a link where the folder
        // allows one, else a copy.
        fs::path backup = target + ".bak";
        // A hard link cannot be made over an existing name, so the older backup goes first. The
        // link keeps the old contents reachable after the rename, which only points the save name
        // at the new file. A failed backup is logged and does not stop the save.
        fs::remove(backup, ec);
        fs::create_hard_link(file, backup, ec);
        if (ec)
            fs::copy_file(file, backup, fs::copy_options::overwrite_existing, ec);
        if (ec)
            LogWarning("Cannot keep the previous save file as " + backup.string() + ": " + ec.message());
    }
    if (std::rename(tmp.c_str(), target.c_str()) != 0)
    {
        std::string failure2 = errnoText("Cannot replace", target);
        std::remove(tmp.c_str());
        throw std::runtime_error(failure2);
    }
    syncFolder(dir.empty() ? fs::path(".") : dir);
    return true;
}

// A write that a crash cut short leaves its temporary file; the save file
// itself is still the previous whole one.
void SaveGame::removeLeftoverTemporary()
{
    const fs::path tmp = filePath + ".tmp";
    std::error_code ec;
    if (!fs::exists(tmp, ec))
        return;
    if (fs::remove(tmp, ec))
        LogMessage("Removed the unfinished save file " + tmp.string());
    else
        LogWarning("Cannot remove the unfinished save file " + tmp.string() + ": " + ec.message());
}

bool SaveGame::keepAside(const std::string& why)
{
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    std::string base = filePath + ".damaged-" + stamp;
    fs::path target = base;
    std::error_code ec;
    // The stamp is exact to the second, so a second copy within that second gets "-2", the next
    // "-3".
    for (int n = 2; fs::exists(target, ec); ++n)
        target = base + "-" + std::to_string(n);
    fs::copy_file(filePath, target, fs::copy_options::none, ec);
    if (!ec)
    {
        // The copy is only kept once it is known to be on the disk whole.
        int fd = ::open(target.c_str(), O_RDONLY);
        if (fd < 0 || ::fsync(fd) != 0)
            ec = std::error_code(errno, std::generic_category());
        if (fd >= 0)
            ::close(fd);
    }
    if (ec)
    {
        // A copy cut short (the disk is full) must not pass for the file.
        std::error_code ignored;
        fs::remove(target, ignored);
        // Logged on the first failure only, because Save calls this again each time while the copy
        // is owed.
        if (!damagedNotKept)
            LogError("Cannot keep the damaged save file aside as " + target.string() + ": " + ec.message() +
                     "; it is not saved over until it can be");
        damagedNotKept = true;
        damagedWhy = why;
        return false;
    }
    keptAside = target;
    // Clears the debt, so saves go to the normal file again.
    damagedNotKept = false;
    LogWarning("The save file " + why + "; it is kept as " + target.string());
    return true;
}

void SaveGame::disableSaving(const std::string& why)
{
    savingDisabled = true;
    LogError("The save file " + filePath + " exists but cannot be read (" + why + "); it is left as it is");
    PlayerNotices::Post("The save file cannot be read: this run is not saved");
}

std::optional<std::string> SaveGame::readWholeFile()
{
    struct stat info
    {
    };
    if (::stat(filePath.c_str(), &info) != 0)
    {
        // No file is the normal state before the first save: the result is empty but saving stays
        // on. Any other error means there may be a file worth keeping, so saving is turned off.
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        disableSaving(std::strerror(errno));
        return std::nullopt;
    }
    // Without blocking: a pipe or device in the file's place must not hang
    // the start.
    int fd = ::open(filePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
    {
        disableSaving(std::strerror(errno));
        return std::nullopt;
    }
    // Asked again on the open descriptor, since the path may have come to name something else
    // after the first stat.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        ::close(fd);
        disableSaving(S_ISDIR(info.st_mode) ? "it is a folder" : "it is no regular file");
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    for (;;)
    {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0)
        {
            // A signal interrupted the read before any data came; this is no fault of the file, so
            // the read is repeated.
            if (errno == EINTR)
                continue;
            const std::string failure = std::strerror(errno);
            ::close(fd);
            disableSaving(failure);
            return std::nullopt;
        }
        text.append(buffer, size_t(got));
    }
    ::close(fd);
    return text;
}

bool SaveGame::readRecord(SaveReader& reader, Writable& record)
{
    std::string type = record.GetWritableType();
    // Remembered because ReadToFollowing moves the reader forward. Without going back, one missing
    // element would take the search past the records that follow it.
    size_t before = reader.Position();
    if (!reader.IsStartElement(type) && !reader.ReadToFollowing(type))
    {
        // A missing element costs only its own record: the next one is
        // searched from where this search began.
        reader.SetPosition(before);
        LogError("Error while parsing: '" + type + "' (probably wrong Version?)");
        LogError("Element '" + type + "' was not found");
        return false;
    }
    size_t start = reader.Position();
    try
    {
        record.ReadFromXml(reader);
        return true;
    }
    catch (const std::exception& e)
    {
        LogError("Error while parsing: '" + type + "' (probably wrong Version?)");
        LogError(e.what());
    }
    // Go on after the element the record failed in.
    reader.SetPosition(start);
    reader.Skip();
    return false;
}

void SaveGame::Load()
{
    setFilePath();
    keptAside.clear();
    // These flags describe the file met by the last load, so they are cleared before this one is
    // examined.
    damagedNotKept = false;
    savingDisabled = false;
    removeLeftoverTemporary();
    std::optional<std::string> text = readWholeFile();
    if (!text)
    {
        LogMessage("Cant load Savegame!");
        return;
    }
    LogMessage("Load Savegame from: " + filePath);

    SaveReader reader;
    // A failed parse does not end the load: the records are still tried, so those that can be read
    // are not lost with the rest.
    const bool parsed = reader.Parse(*text);
    bool damaged = !parsed;
    bool parseLogged = false;
    try
    {
        if (!reader.IsStartElement("game") && !reader.ReadToFollowing("game"))
            throw SaveParseError(damaged ? reader.Error() : std::string("Element 'game' was not found"));
        // The version is an attribute of the root, so it is read before ReadStartElement moves on
        // to the records inside.
        auto versionText = reader.GetAttribute("version");
        if (!versionText)
            throw SaveParseError("Attribute 'version' is missing");
        auto version = GeneralHelper::floatParse(*versionText);
        if (!version)
            throw SaveParseError("Attribute 'version' has an unreadable value '" + *versionText + "'");
        reader.ReadStartElement("game");
        if (*version != Props::SAVEGAME_VERSION)
        {
            LogWarning("Savegame didnt loaded because version " + SaveWriter::FloatText(*version) +
                       " isn't the actual Version (" + SaveWriter::FloatText(Props::SAVEGAME_VERSION) + ")");
            // No record has been read at this point, so all keep their current values. The copy
            // comes first because the next save would replace this file.
            keepAside("has another version");
            return;
        }
        for (Writable* record : savingObjects)
            damaged = !readRecord(reader, *record) || damaged;
    }
    catch (const std::exception& e)
    {
        LogError(std::string("Error while Parsing. ") + e.what());
        damaged = true;
        // Notes that a failed parse already has its log entry, so the check below does not report
        // it twice.
        parseLogged = !parsed;
    }
    // Damage after the last record is still damage.
    if (!parsed && !parseLogged)
        LogError("Error while Parsing. " + reader.Error());
    if (damaged)
        keepAside("is damaged");
}

void SaveGame::Reset()
{
    setFilePath();
    std::error_code ec;
    // A file that does not exist is no error here. The records are reset even when the deletion
    // fails.
    fs::remove(filePath, ec);
    if (ec)
        LogError("Cant delete file");
    for (Writable* record : savingObjects)
        record->Reset();
}

} // namespace qg
