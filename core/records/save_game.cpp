#include "core/records/save_game.h"

#include "core/helpers/general_helper.h"
#include "core/data/props.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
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
    setFilePath();
    try
    {
        writeFile(ToText());
    }
    catch (const std::exception& e)
    {
        LogError(std::string("Error while saving Game...") + e.what());
    }
}

bool SaveGame::writeFile(const std::string& text)
{
    fs::path file(filePath);
    fs::path dir = file.parent_path();
    if (!dir.empty())
        fs::create_directories(dir);
    std::string tmp = filePath + ".tmp";
    FILE* out = std::fopen(tmp.c_str(), "wb");
    if (!out)
        throw std::runtime_error(errnoText("Cannot create", tmp));
    bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    ok = ok && std::fflush(out) == 0;
    ok = ok && ::fsync(::fileno(out)) == 0;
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
        fs::path backup = filePath + ".bak";
        fs::remove(backup, ec);
        fs::create_hard_link(file, backup, ec);
        if (ec)
            fs::copy_file(file, backup, fs::copy_options::overwrite_existing, ec);
        if (ec)
            LogWarning("Cannot keep the previous save file as " + backup.string() + ": " + ec.message());
    }
    if (std::rename(tmp.c_str(), filePath.c_str()) != 0)
    {
        std::string failure2 = errnoText("Cannot replace", filePath);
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

void SaveGame::keepAside(const std::string& why)
{
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    std::string base = filePath + ".damaged-" + stamp;
    fs::path target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n)
        target = base + "-" + std::to_string(n);
    fs::copy_file(filePath, target, fs::copy_options::none, ec);
    if (ec)
    {
        LogError("Cannot keep the damaged save file aside as " + target.string() + ": " + ec.message());
        return;
    }
    keptAside = target;
    LogWarning("The save file " + why + "; it is kept as " + target.string());
}

bool SaveGame::readRecord(SaveReader& reader, Writable& record)
{
    std::string type = record.GetWritableType();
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
    removeLeftoverTemporary();
    std::ifstream in(filePath, std::ios::binary);
    if (!in)
    {
        LogMessage("Cant load Savegame!");
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
    {
        LogMessage("Cant load Savegame!");
        keepAside("cannot be read");
        return;
    }
    in.close();
    LogMessage("Load Savegame from: " + filePath);

    SaveReader reader;
    const bool parsed = reader.Parse(buffer.str());
    bool damaged = !parsed;
    bool parseLogged = false;
    try
    {
        if (!reader.IsStartElement("game") && !reader.ReadToFollowing("game"))
            throw SaveParseError(damaged ? reader.Error() : std::string("Element 'game' was not found"));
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
    fs::remove(filePath, ec);
    if (ec)
        LogError("Cant delete file");
    for (Writable* record : savingObjects)
        record->Reset();
}

} // namespace qg
