#pragma once

#include "core/records/save_reader.h"
#include "core/records/save_writer.h"
#include "engine/core/log.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qg
{

// Steps into the start element of that name here (SaveReadError when there
// is none). False when the element has no content, so that it has no end to
// leave.
bool EnterElement(SaveReader& reader, std::string_view name);

// The index attribute of an equipped entry; one outside the count is logged
// and gives 0. With no entries at all the saved index stands.
int ReadIndex(SaveReader& reader, std::string_view attribute, size_t count, std::string_view what);

// Reads a list element by position: each entry reads one child element of
// entryName. A shorter list leaves the remaining entries as they are, a longer
// one has its extra children skipped; both are logged. A list the game data
// left empty (missing or broken) keeps the saved element whole in kept, for
// WriteEntries to write back unchanged. The reader ends after the list
// element.
template <class Entry>
void ReadEntries(SaveReader& reader, std::string_view listName, std::string_view entryName,
                 const std::vector<std::unique_ptr<Entry>>& entries, std::string& kept)
{
    kept.clear();
    if (entries.empty())
    {
        if (!reader.IsStartElement(listName))
            reader.ReadStartElement(listName); // throws with what stands here
        kept = reader.ElementText();
        reader.Skip();
        LogWarning("The game data lists no '" + std::string(entryName) + "'; the saved " +
                   std::string(listName) + " is kept as it is");
        return;
    }
    const bool hasContent = EnterElement(reader, listName);
    size_t read = 0;
    for (; hasContent && read < entries.size() && reader.IsStartElement(entryName); ++read)
        entries[read]->ReadFromXml(reader);
    size_t extra = 0;
    for (; hasContent && reader.IsStartElement(entryName); ++extra)
        reader.Skip();
    if (read < entries.size() || extra > 0)
        LogWarning(std::string(listName) + " holds " + std::to_string(read + extra) + " '" +
                   std::string(entryName) + "' elements, the game has " + std::to_string(entries.size()));
    if (hasContent)
        reader.ReadEndElement();
}

// Writes a list element, with the equipped index as its attribute when a key
// is given, and one child per entry; with no entries, the element ReadEntries
// kept, when there is one.
template <class Entry>
void WriteEntries(SaveWriter& writer, std::string_view listName,
                  const std::vector<std::unique_ptr<Entry>>& entries, const std::string& kept,
                  std::string_view indexKey = {}, int index = 0)
{
    if (entries.empty() && !kept.empty() && writer.WriteElementText(kept))
        return;
    writer.WriteStartElement(listName);
    if (!indexKey.empty())
        writer.WriteAttribute(indexKey, index);
    for (const auto& entry : entries)
        entry->WriteToXml(writer);
    writer.WriteEndElement();
}

// The equipped entry, the index held within the list; none for an empty list.
template <class Entry> Entry* EntryAt(const std::vector<std::unique_ptr<Entry>>& entries, int index)
{
    if (entries.empty())
        return nullptr;
    return entries[size_t(std::clamp(index, 0, int(entries.size()) - 1))].get();
}

// Every entry viewed.
template <class Entry> bool AllViewed(const std::vector<std::unique_ptr<Entry>>& entries)
{
    return std::all_of(entries.begin(), entries.end(), [](const auto& e) { return e->Viewed(); });
}

} // namespace qg
