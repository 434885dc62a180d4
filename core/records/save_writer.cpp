/*
 * Builds the document as a pugixml tree and turns it into text on request. The node in current is
 * the one being written: starting an element moves it down to the new child, ending one moves it
 * back to the parent, and attributes go to wherever it stands. Each start therefore needs its
 * matching end.
 */
#include "core/records/save_writer.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <sstream>

namespace qg
{

SaveWriter::SaveWriter()
    : doc(std::make_unique<pugi::xml_document>()), current(std::make_unique<pugi::xml_node>())
{
    // Appended before anything else, because the declaration must stand at the head of the
    // document.
    pugi::xml_node decl = doc->append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    *current = *doc;
}

SaveWriter::~SaveWriter() = default;

void SaveWriter::WriteStartElement(std::string_view name)
{
    *current = current->append_child(std::string(name).c_str());
}

void SaveWriter::WriteEndElement()
{
    // The document has no parent, so one end too many leaves current where it is.
    if (current->parent())
        *current = current->parent();
}

void SaveWriter::WriteAttribute(std::string_view name, std::string_view value)
{
    // Appends without looking for the name, so writing it twice gives two attributes.
    current->append_attribute(std::string(name).c_str()).set_value(std::string(value).c_str());
}

void SaveWriter::WriteAttribute(std::string_view name, int value)
{
    WriteAttribute(name, std::string_view(std::to_string(value)));
}

void SaveWriter::WriteAttribute(std::string_view name, long long value)
{
    WriteAttribute(name, std::string_view(std::to_string(value)));
}

void SaveWriter::WriteAttribute(std::string_view name, float value)
{
    WriteAttribute(name, std::string_view(FloatText(value)));
}

void SaveWriter::WriteAttribute(std::string_view name, bool value)
{
    WriteAttribute(name, std::string_view(value ? "true" : "false"));
}

bool SaveWriter::WriteElementText(std::string_view xml)
{
    pugi::xml_document kept;
    // Parsed into a document of its own, so unreadable text leaves the output untouched.
    if (!kept.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8) ||
        !kept.document_element())
        return false;
    // A deep copy, needed because kept is destroyed on return. Only the first top-level element is
    // taken, and current does not move.
    current->append_copy(kept.document_element());
    return true;
}

std::string SaveWriter::FloatText(float value)
{
    // Handled apart because std::to_chars would spell these values differently.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    char buffer[64];
    // Fixed notation: the reader takes no exponent.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string SaveWriter::ToText() const
{
    std::ostringstream out;
    doc->save(out, "\t", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

} // namespace qg
