#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace qg
{

// A parsed XML file that can say where a node stands, for messages such as
// "data/templates/Models/Chest.xml:12: unknown component type Foo".
class XmlSource
{
public:
    // Parses text; on failure logs an error with the file and line.
    bool Parse(std::string fileName, std::string text);
    // Reads and parses the file.
    bool Load(const std::string& fileName);

    const pugi::xml_document& Document() const { return document; }
    const std::string& FileName() const { return fileName; }
    int LineOf(const pugi::xml_node& node) const; // 1-based; 0 when unknown
    int LineOfOffset(ptrdiff_t offset) const;
    std::string Where(const pugi::xml_node& node) const; // "file:line"

    void Error(const pugi::xml_node& node, std::string_view message) const;
    void Warning(const pugi::xml_node& node, std::string_view message) const;

private:
    std::string fileName;
    std::string text;
    pugi::xml_document document;
};

} // namespace qg
