/*
 * Answers lookups by type through a chain of scopes and logs those that fail. A lookup starts in
 * the context asked and walks outwards until a scope yields an object; Get turns an empty result
 * into a report. The set of reports already made is shared by all contexts and has no lock, which
 * is why this code must stay on one thread.
 */
#include "core/context/context.h"

#include "engine/core/log.h"

#include <cstdint>
#include <set>
#include <string_view>

namespace qg
{

namespace
{
// "qg::ContextKey qg::KeyOf() [with T = qg::XpathHelper]" -> "XpathHelper"
std::string typeName(const char* signature)
{
    std::string text = signature;
    const std::string marker = "T = ";
    // A signature without the marker is returned whole, so the message still names the type in
    // some form.
    size_t from = text.find(marker);
    if (from == std::string::npos)
        return text;
    from += marker.size();
    size_t to = text.find_first_of(";]", from);
    std::string name = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
    // Prefixes are erased wherever they stand, so "qg::A<qg::B>" becomes "A<B>".
    for (const std::string prefix : {"qg::", "{anonymous}::", "(anonymous namespace)::"})
        for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix))
            name.erase(at, prefix.size());
    return name;
}

// A missing object's report, kept so that it is made once.
template <class Text> struct Ask
{
    Text scope;
    std::uintptr_t type;
    Text file;
    int line;
};
using ReportedAsk = Ask<std::string>;
using AskedAt = Ask<std::string_view>;
// Comparing across text types lets a stored report be found from string views, without copying
// strings.
template <class A, class B> bool operator<(const Ask<A>& a, const Ask<B>& b)
{
    if (int order = std::string_view(a.scope).compare(b.scope))
        return order < 0;
    if (a.type != b.type)
        return a.type < b.type;
    if (int order = std::string_view(a.file).compare(b.file))
        return order < 0;
    return a.line < b.line;
}
} // namespace

Context::~Context()
{
    // Emptied first, so an owned object that looks something up while being destroyed cannot get a
    // dying neighbour from this scope.
    objects.clear();
    while (!owned.empty())
        owned.pop_back();
}

void* Context::lookupType(const void* type) const
{
    for (const Context* scope = this; scope; scope = scope->enclosing)
    {
        auto it = scope->objects.find(type);
        if (it == scope->objects.end())
            continue;
        // A getter that returns null counts as no answer, and the search goes on outwards.
        if (void* found = it->second())
            return found;
    }
    return nullptr;
}

void Context::reportMissing(const ContextKey& type, const CallSite& where) const
{
    // Once per scope, type and call site, so a part asking every frame does
    // not flood the log; the check itself builds no text.
    static std::set<ReportedAsk, std::less<>> reported;
    const AskedAt asked{scopeName, std::uintptr_t(type.id), where.file, where.line};
    if (reported.find(asked) != reported.end())
        return;
    reported.insert(ReportedAsk{scopeName, asked.type, where.file, where.line});
    LogError("No " + typeName(type.signature) + " in the " + scopeName + " context (asked at " +
             std::string(where.file) + ":" + std::to_string(where.line) + ")");
}

} // namespace qg
