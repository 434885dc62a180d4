/*
 * Parses XML with pugixml and keeps the text beside the document, so that an offset from the
 * parser or a node can be turned into a line number for log messages.
 */
#include "engine/assets/xml_source.h"

#include "engine/assets/file_text.h"
#include "engine/core/log.h"

#include <algorithm>

namespace qg
{

bool XmlSource::Parse(std::string name, std::string content)
{
    fileName = std::move(name);
    text = std::move(content);
    // load_buffer parses a copy of its own, so text stays unchanged and offsets can be counted in
    // it. Naming UTF-8 avoids a conversion that would shift them.
    pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
    {
        LogError(fileName + ":" + std::to_string(LineOfOffset(result.offset)) + ": " + result.description());
        return false;
    }
    return true;
}

bool XmlSource::Load(const std::string& name)
{
    std::optional<std::string> content = ReadFileText(name);
    if (!content)
    {
        LogError(name + ": cannot be read");
        fileName = name;
        return false;
    }
    return Parse(name, std::move(*content));
}

int XmlSource::LineOfOffset(ptrdiff_t offset) const
{
    if (offset < 0)
        return 0;
    size_t end = std::min(text.size(), static_cast<size_t>(offset));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(end), '\n'));
}

int XmlSource::LineOf(const pugi::xml_node& node) const
{
    return node ? LineOfOffset(node.offset_debug()) : 0;
}

std::string XmlSource::Where(const pugi::xml_node& node) const
{
    return fileName + ":" + std::to_string(LineOf(node));
}

void XmlSource::Error(const pugi::xml_node& node, std::string_view message) const
{
    LogError(Where(node) + ": " + std::string(message));
}

void XmlSource::Warning(const pugi::xml_node& node, std::string_view message) const
{
    LogWarning(Where(node) + ": " + std::string(message));
}

} // namespace qg
