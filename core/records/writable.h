#pragma once

#include "core/records/save_reader.h"
#include "core/records/save_writer.h"

#include <string>

namespace qg
{

template <class R> class SavedAttributes;

// Base of every record kept in the save file. A record writes one element
// named after its type. Simple records keep their values as attributes;
// containers write their children by position. Reading runs in one forward
// pass in registration order; a failed read throws SaveReadError, which the
// save file logs before it goes on with the next record.
class Writable
{
public:
    virtual ~Writable() = default;

    virtual void WriteToXml(SaveWriter& writer) { (void)writer; }
    virtual void ReadFromXml(SaveReader& reader) { (void)reader; }
    virtual void Reset() {}

    // The record's type name, which is its element name.
    virtual std::string GetWritableType() const = 0;
};

} // namespace qg
