/*
 * Saves and restores a single index as an attribute of its own element, registering itself with
 * the save game on construction.
 */
#include "progression/indexed_record.h"

#include "core/save_game.h"

namespace qg
{

IndexedRecord::IndexedRecord(SaveGame& saveGame, std::string typeName, std::string indexAttribute)
    : typeName(std::move(typeName)), indexAttribute(std::move(indexAttribute))
{
    // Runs after both names are set, so the record can already answer GetWritableType().
    saveGame.AddToSaves(*this);
}

void IndexedRecord::WriteToXml(SaveWriter& writer)
{
    writer.WriteStartElement(typeName);
    writer.WriteAttribute(indexAttribute, currentIndex);
    writer.WriteEndElement();
}

void IndexedRecord::ReadFromXml(SaveReader& reader)
{
    int index = reader.RequireInt(indexAttribute);
    // A negative index falls back to 0, the Reset value. There is no upper check here, so users
    // must compare it with their own entry count.
    currentIndex = index >= 0 ? index : 0;
    reader.Skip();
}

} // namespace qg
