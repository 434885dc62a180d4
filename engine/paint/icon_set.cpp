/*
 * Collects icon bodies from a JSON text by searching for their keys instead of parsing the whole
 * document, and draws them with librsvg. Load reads a file and passes its text to FromJson, while
 * Default and ForTable keep loaded sets in static variables. Svg wraps a stored body into a
 * document with the colour written in, and Draw renders that through DrawSvg and adds the alpha. A
 * file that cannot be read still gives a set, just an empty one, so the returned pointer can be
 * used without a null check.
 */
#include "engine/paint/icon_set.h"

#include "engine/assets/file_text.h"
#include "engine/core/log.h"
#include "engine/paint/paint_table.h"

#include <cstdio>
#include <cstdlib>
#include <librsvg/rsvg.h>
#include <mutex>

#ifndef QG_ICON_SET_FILE
#define QG_ICON_SET_FILE ""
#endif

namespace qg
{

namespace
{

size_t skipSpace(const std::string& s, size_t i)
{
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r'))
        ++i;
    return i;
}

// The index just after the last non-space character before i.
size_t skipSpaceBack(const std::string& s, size_t i)
{
    while (i > 0 && (s[i - 1] == ' ' || s[i - 1] == '\t' || s[i - 1] == '\n' || s[i - 1] == '\r'))
        --i;
    return i;
}

// A JSON string starting at its opening quote; npos in end when it is cut off.
std::string readString(const std::string& s, size_t quote, size_t& end)
{
    std::string out;
    size_t i = quote + 1;
    while (i < s.size() && s[i] != '"')
    {
        char c = s[i++];
        // A backslash that is the very last character is kept as it is; the loop then ends and the
        // string counts as cut off.
        if (c != '\\' || i >= s.size())
        {
            out += c;
            continue;
        }
        char e = s[i++];
        switch (e)
        {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'u':
        {
            unsigned code =
                i + 4 <= s.size() ? unsigned(std::strtoul(s.substr(i, 4).c_str(), nullptr, 16)) : 0;
            // With fewer than four characters left this steps past the end, which stops the loop
            // and reports the string as cut off.
            i += 4;
            // Icon bodies are ASCII; anything else becomes UTF-8.
            if (code < 0x80)
                out += char(code);
            else if (code < 0x800)
            {
                out += char(0xc0 | (code >> 6));
                out += char(0x80 | (code & 0x3f));
            }
            else
            {
                // Three bytes cover the rest of what four hex digits can hold: 20ac becomes e2 82
                // ac.
                out += char(0xe0 | (code >> 12));
                out += char(0x80 | ((code >> 6) & 0x3f));
                out += char(0x80 | (code & 0x3f));
            }
            break;
        }
        default:
            out += e;
        }
    }
    end = i < s.size() ? i + 1 : std::string::npos;
    return out;
}

std::string hexColour(const Color& c)
{
    // Room for '#', six hex digits and the terminator. Alpha is left out here; Draw applies it.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.R8(), c.G8(), c.B8());
    return buffer;
}

} // namespace

std::shared_ptr<const IconSet> IconSet::FromJson(const std::string& json, const std::set<std::string>* only)
{
    auto set = std::make_shared<IconSet>();
    // Every "name": { "body": "..." } of the "icons" object; aliases follow it.
    size_t icons = json.find("\"icons\"");
    size_t aliases = json.find("\"aliases\"");
    if (icons == std::string::npos)
        return set;
    size_t at = icons;
    while ((at = json.find("\"body\"", at + 1)) != std::string::npos)
    {
        // Bodies after the aliases key are not icons of this object. The limit counts only when
        // that key really comes after "icons".
        if (aliases != std::string::npos && at > aliases && aliases > icons)
            break;
        // Back over "{" and ":" to the key.
        size_t k = skipSpaceBack(json, at);
        // In "sword": {"body": "..."} the steps back meet '{', then ':', then the quote that
        // closes sword. An entry whose body is not the first member of its object fails the first
        // step and is skipped.
        if (k == 0 || json[k - 1] != '{')
            continue;
        k = skipSpaceBack(json, k - 1);
        if (k == 0 || json[k - 1] != ':')
            continue;
        k = skipSpaceBack(json, k - 1);
        if (k == 0 || json[k - 1] != '"')
            continue;
        size_t keyEnd = k - 1;
        size_t keyStart = keyEnd > 0 ? json.rfind('"', keyEnd - 1) : std::string::npos;
        if (keyStart == std::string::npos)
            continue;
        std::string name = json.substr(keyStart + 1, keyEnd - keyStart - 1);
        if (only && !only->count(name))
            continue;
        // 6 is the length of "body" with its quotes.
        size_t colon = skipSpace(json, at + 6);
        if (colon >= json.size() || json[colon] != ':')
            continue;
        size_t quote = skipSpace(json, colon + 1);
        if (quote >= json.size() || json[quote] != '"')
            continue;
        size_t end = 0;
        std::string body = readString(json, quote, end);
        // The text ends inside this body, so nothing after it can be read; icons found earlier are
        // kept.
        if (end == std::string::npos)
            break;
        // emplace leaves an existing entry alone, so the first of two icons with the same name
        // wins.
        set->bodies.emplace(std::move(name), std::move(body));
        // Searching on from behind the body keeps its own text from being taken for another key.
        at = end;
    }
    return set;
}

std::shared_ptr<const IconSet> IconSet::Load(const std::filesystem::path& file,
                                             const std::set<std::string>* only)
{
    std::optional<std::string> text = file.empty() ? std::nullopt : ReadFileText(file);
    if (!text)
    {
        LogWarning("The icon set " + (file.empty() ? std::string("(none fetched)") : file.string()) +
                   " cannot be read: icons are painted as plain faces");
        return std::make_shared<IconSet>();
    }
    auto set = FromJson(*text, only);
    // An empty list of wanted names asks for no icons, so finding none is no reason to warn.
    if (set->Empty() && (!only || !only->empty()))
        LogWarning("The icon set " + file.string() + " holds no icons: icons are painted as plain faces");
    return set;
}

const IconSet& IconSet::Default()
{
    static std::shared_ptr<const IconSet> set;
    static std::once_flag once;
    // call_once makes other threads wait for the first load. The set is not replaced afterwards,
    // so the returned reference stays good.
    std::call_once(once, [] { set = Load(QG_ICON_SET_FILE); });
    return *set;
}

std::shared_ptr<const IconSet> IconSet::ForTable(const std::shared_ptr<const PaintTable>& table)
{
    static std::mutex lock;
    // Held weakly so the cache does not keep the table alive. Once that table is gone, lock gives
    // null, and a new table at the same address is not mistaken for it.
    static std::weak_ptr<const PaintTable> lastTable;
    static std::shared_ptr<const IconSet> lastSet;
    std::lock_guard guard(lock);
    if (!lastSet || lastTable.lock() != table)
    {
        std::set<std::string> names = table ? table->IconNames() : std::set<std::string>{};
        lastSet = Load(QG_ICON_SET_FILE, &names);
        lastTable = table;
    }
    // Callers share ownership, so a set in use survives when another table replaces it here.
    return lastSet;
}

std::optional<std::string> IconSet::Svg(const std::string& name, const Color& colour) const
{
    auto it = bodies.find(name);
    if (it == bodies.end())
        return std::nullopt;
    std::string body = it->second;
    const std::string current = "currentColor";
    std::string fill = hexColour(colour);
    // Continues after the inserted colour, since the body has changed length: 12 characters became
    // 7.
    for (size_t at = body.find(current); at != std::string::npos; at = body.find(current, at + fill.size()))
        body.replace(at, current.size(), fill);
    std::string box = std::to_string(viewBox);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + box + "\" height=\"" + box +
           "\" viewBox=\"0 0 " + box + " " + box + "\">" + body + "</svg>";
}

bool IconSet::Draw(cairo_t* cr, const std::string& name, const Color& colour, double x, double y, double w,
                   double h) const
{
    std::optional<std::string> svg = Svg(name, colour);
    if (!svg)
        return false;
    cairo_save(cr);
    // The icon is drawn opaque into a group and faded once as a whole. Fading its paths one by one
    // would show where they overlap. The group is popped even when drawing fails, which keeps
    // cairo's stack balanced.
    cairo_push_group(cr);
    bool drawn = DrawSvg(cr, *svg, x, y, w, h);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, colour.a);
    cairo_restore(cr);
    return drawn;
}

bool DrawSvg(cairo_t* cr, const std::string& svg, double x, double y, double w, double h)
{
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), gsize(svg.size()), &error);
    if (!handle)
    {
        if (error)
            g_error_free(error);
        return false;
    }
    RsvgRectangle viewport{x, y, w, h};
    // librsvg scales the document into the viewport and keeps its proportions. error is still null
    // here, as loading succeeded, so it can be used again.
    gboolean ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
    if (error)
        g_error_free(error);
    g_object_unref(handle);
    return ok != FALSE;
}

} // namespace qg
