#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pugi
{
class xml_document;
class xml_node;
} // namespace pugi

namespace qg
{

// A record's reading failed: a required attribute is missing or unreadable,
// or the reader does not stand where the record expects. SaveGame catches it,
// logs it and goes on with the next record.
class SaveReadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The save file's document is damaged at the reader's position.
class SaveParseError : public SaveReadError
{
public:
    using SaveReadError::SaveReadError;
};

// Forward cursor over the parsed save file, one step per start element, end
// element or text, in document order; white space is skipped. An element
// without content has no end step. When the document is damaged, the steps
// stop where the damage begins, and reading on from there throws
// SaveParseError.
class SaveReader
{
public:
    SaveReader();
    ~SaveReader();
    SaveReader(const SaveReader&) = delete;
    SaveReader& operator=(const SaveReader&) = delete;

    // Parses the text; false (with the parser's message in Error()) when the
    // document is damaged. What comes before the damage stays readable.
    bool Parse(std::string_view text);
    const std::string& Error() const { return error; }

    bool Eof() const;
    bool IsStartElement() const;
    bool IsStartElement(std::string_view name) const;
    bool IsEndElement() const;
    std::string Name() const;

    // One step forward.
    void Read();
    // Moves to the next start element of that name after this position;
    // false (the position at the end) when there is none.
    bool ReadToFollowing(std::string_view name);
    // Requires the start element of that name here and steps past it.
    void ReadStartElement(std::string_view name);
    // Requires an end element here and steps past it.
    void ReadEndElement();
    // Steps past the element here with all its content.
    void Skip();
    // The element here with all its content as XML text; empty when the
    // reader stands on no start element.
    std::string ElementText() const;

    // Attributes of the start element here; none elsewhere.
    std::optional<std::string> GetAttribute(std::string_view name) const;
    bool HasAttribute(std::string_view name) const { return GetAttribute(name).has_value(); }

    // Required attributes: throw SaveReadError when missing or malformed.
    std::string RequireString(std::string_view name) const;
    int RequireInt(std::string_view name) const;
    long long RequireInt64(std::string_view name) const;
    bool RequireBool(std::string_view name) const;
    // Tolerant of either decimal separator.
    float RequireFloat(std::string_view name) const;
    // Plain parse: a point as separator only.
    float RequirePlainFloat(std::string_view name) const;

    // Saved position, for stepping back after a search that found nothing.
    size_t Position() const { return pos; }
    void SetPosition(size_t position);

    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<long long> ParseInt64(std::string_view text);
    static std::optional<bool> ParseBool(std::string_view text);
    static std::optional<float> ParsePlainFloat(std::string_view text);

private:
    enum class StepKind
    {
        Start,
        End,
        Text,
        Damage
    };
    struct Step
    {
        StepKind kind;
        const void* node; // pugi::xml_node_struct*
    };

    void requireUsable() const;
    void addSteps(const pugi::xml_node& node, const void* broken);

    std::unique_ptr<pugi::xml_document> doc;
    std::vector<Step> steps;
    size_t pos = 0;
    std::string error;
};

} // namespace qg
