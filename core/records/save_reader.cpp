/*
 * Turns XML text into a flat list of steps and moves a cursor over that list. Parse loads the tree
 * and fills the list, so it has to run before reading can find anything; the steps hold bare
 * pointers into the tree, which the reader owns. The query methods look at the step under the
 * cursor, and Read, Skip and the ReadXxx methods move it. Damaged text leaves one last Damage
 * step, and checks that go through requireUsable throw there. The RequireXxx methods join
 * attribute lookup with the ParseXxx functions and turn an empty result into an exception.
 */
#include "core/records/save_reader.h"
#include "engine/core/text.h"

#include "core/helpers/general_helper.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

namespace qg
{

namespace
{
pugi::xml_node nodeOf(const void* p)
{
    // Steps store the node as a plain pointer, which lets the header do without the pugixml
    // header. The handle made here owns nothing; it is valid as long as the tree in doc is.
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(p)));
}

// Whether the start tag of an element ends ('>' outside quotes) before the
// offset where the parser met the damage.
bool startTagComplete(std::string_view text, const pugi::xml_node& element, ptrdiff_t damageAt)
{
    // For an element pugixml gives the offset of its name, not of the '<'. It is negative when
    // there is no such offset, and the tag then counts as cut short.
    ptrdiff_t at = element.offset_debug();
    if (at < 0)
        return false;
    char quote = 0;
    for (ptrdiff_t i = at; i < damageAt && i < ptrdiff_t(text.size()); ++i)
    {
        // A '>' inside a quoted value does not end the tag: in <a b="x>y" the quote is still open
        // at the '>', so the scan goes on. Only the quote character that opened a value closes it.
        char c = text[size_t(i)];
        if (quote)
            quote = c == quote ? 0 : quote;
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
            return true;
    }
    return false;
}

// The offset just past "</name>" found in text[from, limit), or npos.
size_t endTagEnd(std::string_view text, std::string_view name, size_t from, size_t limit)
{
    limit = std::min(limit, text.size());
    std::string tag = "</";
    tag += name;
    size_t at = text.find(tag, from);
    // The whole tag has to lie before the limit, since text behind the damage was not parsed.
    if (at == std::string_view::npos || at + tag.size() > limit)
        return std::string_view::npos;
    size_t i = at + tag.size();
    // XML allows white space between the name and the '>', as in "</hero >".
    while (i < limit && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i < limit && text[i] == '>')
        return i + 1;
    return std::string_view::npos;
}

template <class T> std::optional<T> parseWhole(std::string_view s)
{
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is removed first.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    T value{};
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The number has to fill the whole text: "12x" stops at the x and gives nothing, as does a
    // value too large for T.
    if (ec != std::errc() || ptr != s.data() + s.size() || s.empty())
        return std::nullopt;
    return value;
}
} // namespace

SaveReader::SaveReader() : doc(std::make_unique<pugi::xml_document>()) {}
// Defined here because destroying the unique_ptr needs the complete xml_document, which the header
// only declares.
SaveReader::~SaveReader() = default;

bool SaveReader::Parse(std::string_view text)
{
    // Loading replaces the old tree, so steps from an earlier Parse would point at freed nodes.
    // Clearing them first lets one reader be used again.
    steps.clear();
    pos = 0;
    error.clear();
    pugi::xml_parse_result result =
        doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    const void* broken = nullptr;
    if (!result)
    {
        error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
        // The parser keeps what it read before the damage. The innermost
        // element still open there may have a start tag cut short: drop it
        // unless its tag was closed before the damage.
        pugi::xml_node last = doc->last_child();
        // Follows last children only, because the parser appends in document order and the damage
        // therefore lies at the end of that branch.
        while (last && last.type() == pugi::node_element && last.last_child())
            last = last.last_child();
        // Text at the end of the branch is dropped as well, since it may be cut off. For <a><b/><c
        // y="2 the node c is broken, and the finished list is Start a, Start b, Damage.
        if (last && last.type() == pugi::node_element && !startTagComplete(text, last, result.offset))
            broken = last.internal_object();
        else if (last && last.type() == pugi::node_pcdata)
            broken = last.internal_object();
    }
    for (pugi::xml_node child : doc->children())
        addSteps(child, broken);
    if (!result)
    {
        // The elements open at the damage never end: cut the end steps they
        // were given and mark the damage instead. Along the last branch an
        // element is closed only if its end tag came before the damage.
        std::vector<pugi::xml_node> branch;
        // Collected from the outermost element inwards; the loop below walks it backwards, because
        // inner end tags come first in the text.
        for (pugi::xml_node n = doc->last_child(); n && n.type() == pugi::node_element; n = n.last_child())
            branch.push_back(n);
        std::vector<const void*> open;
        // The search for end tags starts at the innermost element, so end tags of earlier siblings
        // are not taken for those of the branch.
        size_t scan = branch.empty() ? 0 : size_t(std::max<ptrdiff_t>(0, branch.back().offset_debug()));
        bool closed = true;
        for (size_t i = branch.size(); i-- > 0;)
        {
            // An element without content has no end step to keep or cut.
            if (!branch[i].first_child())
                continue;
            // Once one element is found open, the elements around it must be open too, and no
            // further search is needed.
            if (closed)
            {
                size_t after = endTagEnd(text, branch[i].name(), scan, size_t(result.offset));
                if (after != std::string_view::npos)
                {
                    // The next search begins behind this end tag. In <a><a>x</a> the inner element
                    // uses up the only end tag and the outer one stays open.
                    scan = after;
                    continue;
                }
                closed = false;
            }
            open.push_back(branch[i].internal_object());
        }
        std::vector<Step> kept;
        kept.reserve(steps.size());
        for (const Step& s : steps)
        {
            bool openEnd = false;
            // Compared by node and not by name, so a finished element keeps its end step even when
            // an open one has the same name.
            if (s.kind == StepKind::End)
                for (const void* o : open)
                    openEnd = openEnd || o == s.node;
            if (!openEnd)
                kept.push_back(s);
        }
        steps = std::move(kept);
        // Damage has to stay the last step: Skip jumps to the end of the list to reach it.
        steps.push_back({StepKind::Damage, nullptr});
    }
    return bool(result);
}

// Walks the tree depth first, so the steps come out in document order. The broken node is left out
// together with everything below it.
void SaveReader::addSteps(const pugi::xml_node& node, const void* broken)
{
    if (node.internal_object() == broken)
        return;
    if (node.type() == pugi::node_element)
    {
        steps.push_back({StepKind::Start, node.internal_object()});
        // A broken child still counts as content here. The end step this may give its parent is
        // cut again in Parse.
        bool hasContent = false;
        for (pugi::xml_node child : node.children())
        {
            if (child.type() == pugi::node_element || child.type() == pugi::node_pcdata ||
                child.type() == pugi::node_cdata)
                hasContent = true;
            addSteps(child, broken);
        }
        if (hasContent)
            steps.push_back({StepKind::End, node.internal_object()});
    }
    else if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
        steps.push_back({StepKind::Text, node.internal_object()});
}

bool SaveReader::Eof() const
{
    // The Damage step counts as a step, so a loop that runs until Eof meets the exception instead
    // of ending as if the file were complete.
    return pos >= steps.size();
}

void SaveReader::requireUsable() const
{
    // The plain end of the list passes without an exception; only the Damage step throws.
    if (pos < steps.size() && steps[pos].kind == StepKind::Damage)
        throw SaveParseError(error);
}

bool SaveReader::IsStartElement() const
{
    requireUsable();
    return pos < steps.size() && steps[pos].kind == StepKind::Start;
}

bool SaveReader::IsStartElement(std::string_view name) const
{
    return IsStartElement() && Name() == name;
}

bool SaveReader::IsEndElement() const
{
    requireUsable();
    return pos < steps.size() && steps[pos].kind == StepKind::End;
}

std::string SaveReader::Name() const
{
    // Works on end steps too, which carry their element's node. At the end and at the damage the
    // result is empty, and nothing is thrown.
    if (pos >= steps.size() || !steps[pos].node)
        return {};
    return nodeOf(steps[pos].node).name();
}

void SaveReader::Read()
{
    requireUsable();
    if (pos < steps.size())
        ++pos;
}

bool SaveReader::ReadToFollowing(std::string_view name)
{
    if (Eof())
        return false;
    // Stepping first means that an element of that name under the cursor is not found again, so
    // repeated calls go through the matches one by one. Damage met on the way throws instead of
    // returning false.
    Read();
    while (!Eof())
    {
        if (IsStartElement(name))
            return true;
        Read();
    }
    return false;
}

void SaveReader::ReadStartElement(std::string_view name)
{
    if (!IsStartElement(name))
        throw SaveReadError("Element '" + std::string(name) + "' was not found" +
                            (Eof() ? std::string(" before the end") : ", found '" + Name() + "'"));
    // After an element without content this is already the step of whatever follows it, so
    // ReadEndElement must not be called for such an element.
    ++pos;
}

void SaveReader::ReadEndElement()
{
    // Any end element will do; its name is not compared.
    if (!IsEndElement())
        throw SaveReadError(Eof() ? std::string("End element expected before the end")
                                  : "End element expected, found '" + Name() + "'");
    ++pos;
}

std::string SaveReader::ElementText() const
{
    if (!IsStartElement())
        return {};
    std::ostringstream out;
    // Printed from the tree and not cut from the source text, so the spacing inside tags may
    // differ from the file. SaveWriter::WriteElementText takes this form back.
    nodeOf(steps[pos].node).print(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

void SaveReader::Skip()
{
    if (!IsStartElement())
    {
        Read();
        return;
    }
    const void* start = steps[pos].node;
    // For an element without content this one step is the whole skip.
    ++pos;
    // The end is matched by node, so nested elements of the same name do not stop the skip early.
    // With Start a, Start b, End a, Start c, skipping from step 0 lands on step 3.
    for (size_t i = pos; i < steps.size(); ++i)
        if (steps[i].kind == StepKind::End && steps[i].node == start)
        {
            pos = i + 1;
            return;
        }
    // No end step: the element is empty, or open at the damage, in which
    // case all that follows it is its content.
    if (pugi::xml_node(nodeOf(start)).first_child())
        pos = steps.empty() ? 0 : steps.size() - 1;
}

std::optional<std::string> SaveReader::GetAttribute(std::string_view name) const
{
    if (pos >= steps.size() || steps[pos].kind != StepKind::Start)
        return std::nullopt;
    // pugixml wants a terminated string, which a string_view does not promise, hence the copy. An
    // attribute that is present but empty gives an empty string, not nullopt.
    pugi::xml_attribute a = nodeOf(steps[pos].node).attribute(std::string(name).c_str());
    if (!a)
        return std::nullopt;
    return std::string(a.value());
}

void SaveReader::SetPosition(size_t position)
{
    // A position beyond the list becomes the end position, where Eof is true.
    pos = position < steps.size() ? position : steps.size();
}

std::string SaveReader::RequireString(std::string_view name) const
{
    // Has to come before the lookup: GetAttribute returns nullopt at the damage, which would then
    // be reported as a missing attribute.
    requireUsable();
    auto value = GetAttribute(name);
    if (!value)
        throw SaveReadError("Attribute '" + std::string(name) + "' is missing");
    return *value;
}

namespace
{
template <class T> T require(const std::string& text, std::string_view name, std::optional<T> parsed)
{
    // The original text is passed along only for this message.
    if (!parsed)
        throw SaveReadError("Attribute '" + std::string(name) + "' has an unreadable value '" + text + "'");
    return *parsed;
}
} // namespace

int SaveReader::RequireInt(std::string_view name) const
{
    std::string text = RequireString(name);
    return require(text, name, ParseInt(text));
}

long long SaveReader::RequireInt64(std::string_view name) const
{
    std::string text = RequireString(name);
    return require(text, name, ParseInt64(text));
}

bool SaveReader::RequireBool(std::string_view name) const
{
    std::string text = RequireString(name);
    return require(text, name, ParseBool(text));
}

float SaveReader::RequireFloat(std::string_view name) const
{
    std::string text = RequireString(name);
    return require(text, name, GeneralHelper::floatParse(text));
}

float SaveReader::RequirePlainFloat(std::string_view name) const
{
    std::string text = RequireString(name);
    return require(text, name, ParsePlainFloat(text));
}

std::optional<int> SaveReader::ParseInt(std::string_view text)
{
    // "12.5" is refused because the point is left over, and "2147483648" because it exceeds a
    // 32-bit int; ParseInt64 accepts the latter.
    return parseWhole<int>(TrimSpace(text));
}

std::optional<long long> SaveReader::ParseInt64(std::string_view text)
{
    return parseWhole<long long>(TrimSpace(text));
}

std::optional<bool> SaveReader::ParseBool(std::string_view text)
{
    text = TrimSpace(text);
    std::string lower;
    // Case does not matter, so "True" is read as true, while "1" or "yes" gives nothing. The cast
    // to unsigned char is needed because std::tolower is undefined for negative values.
    for (char c : text)
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true")
        return true;
    if (lower == "false")
        return false;
    return std::nullopt;
}

std::optional<float> SaveReader::ParsePlainFloat(std::string_view text)
{
    text = TrimSpace(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    float value = 0.0f;
    // std::from_chars ignores the locale: "1,5" stops at the comma and is refused on every system.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

} // namespace qg
