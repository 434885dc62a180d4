#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pugi
{
class xml_document;
class xml_node;
} // namespace pugi

namespace qg
{

// Forward-only writer of the save file: start an element, give it typed
// attributes, add children, end it. Integers are decimal, floats their
// shortest round-trip form with a point, booleans "true" or "false".
class SaveWriter
{
public:
    SaveWriter();
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void WriteStartElement(std::string_view name);
    void WriteEndElement();
    void WriteAttribute(std::string_view name, std::string_view value);
    void WriteAttribute(std::string_view name, const char* value)
    {
        WriteAttribute(name, std::string_view(value));
    }
    void WriteAttribute(std::string_view name, int value);
    void WriteAttribute(std::string_view name, long long value);
    void WriteAttribute(std::string_view name, float value);
    void WriteAttribute(std::string_view name, bool value);
    // Writes an element kept as XML text (SaveReader::ElementText) as it is;
    // false when the text holds no element.
    bool WriteElementText(std::string_view xml);

    // The whole document with the declaration, one tab per level.
    std::string ToText() const;

    static std::string FloatText(float value);

private:
    std::unique_ptr<pugi::xml_document> doc;
    std::unique_ptr<pugi::xml_node> current;
};

} // namespace qg
