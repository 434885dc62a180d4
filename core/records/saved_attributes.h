#pragma once

#include "core/records/save_reader.h"
#include "core/records/save_writer.h"
#include "engine/core/log.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

namespace qg
{

// The attributes of one saved record, each listed once: the same table
// writes them in its order and reads them back.
template <class R> class SavedAttributes
{
public:
    // What reading one attribute leaves to do: set the parsed value (empty:
    // nothing to set).
    using Apply = std::function<void(R&)>;
    struct Attribute
    {
        const char* name;
        std::function<void(const R&, SaveWriter&, const char* name)> write;
        std::function<Apply(const R&, const SaveReader&, const char* name)> read;
    };

    SavedAttributes(std::initializer_list<Attribute> list) : attributes(list) {}

    void Write(const R& record, SaveWriter& writer) const
    {
        for (const Attribute& a : attributes)
            a.write(record, writer, a.name);
    }
    // Each attribute is set as it is read: an unreadable one stops the read,
    // and those before it stay read.
    void Read(R& record, const SaveReader& reader) const
    {
        for (const Attribute& a : attributes)
            if (Apply step = a.read(record, reader, a.name))
                step(record);
    }
    // Every attribute is read before any is set: a record with an
    // unreadable attribute keeps all its values.
    void ReadWhole(R& record, const SaveReader& reader) const
    {
        std::vector<Apply> steps;
        steps.reserve(attributes.size());
        for (const Attribute& a : attributes)
            steps.push_back(a.read(record, reader, a.name));
        for (const Apply& step : steps)
            if (step)
                step(record);
    }

private:
    std::vector<Attribute> attributes;
};

namespace saved
{

// A file without the attribute: a read error, or the value stays as it is
// (attributes that later versions added).
enum class Missing
{
    Fails,
    Keeps
};

template <class T> T Require(const SaveReader& reader, const char* name)
{
    if constexpr (std::is_same_v<T, bool>)
        return reader.RequireBool(name);
    else if constexpr (std::is_same_v<T, int>)
        return reader.RequireInt(name);
    else if constexpr (std::is_same_v<T, float>)
        return reader.RequireFloat(name);
    else
        return reader.RequireString(name);
}

// A member kept as it stands, written with the writer's form of its type.
template <class R, class T>
typename SavedAttributes<R>::Attribute Value(const char* name, T R::*member, Missing missing = Missing::Fails)
{
    return {name, [member](const R& r, SaveWriter& w, const char* n) { w.WriteAttribute(n, r.*member); },
            [member, missing](const R&, const SaveReader& reader,
                              const char* n) -> typename SavedAttributes<R>::Apply
            {
                if (missing == Missing::Keeps && !reader.HasAttribute(n))
                    return {};
                T value = Require<T>(reader, n);
                return [member, value](R& r) { r.*member = value; };
            }};
}

// The entry's identity: written, and on reading compared with the entry's
// own, a mismatch logged with mismatch(record, read id) as an error.
template <class R>
typename SavedAttributes<R>::Attribute Identity(const char* name, std::function<std::string(const R&)> id,
                                                std::function<std::string(const R&, const std::string&)> mismatch)
{
    return {name, [id](const R& r, SaveWriter& w, const char* n) { w.WriteAttribute(n, id(r)); },
            [id, mismatch](const R& r, const SaveReader& reader,
                           const char* n) -> typename SavedAttributes<R>::Apply
            {
                std::string read = reader.GetAttribute(n).value_or("");
                if (read != id(r))
                    LogError(mismatch(r, read));
                return {};
            }};
}

// A number kept within 0 to high(record); one outside is clamped, and
// warning(record, read value) logged.
template <class R>
typename SavedAttributes<R>::Attribute Clamped(const char* name, int R::*member, std::function<int(const R&)> high,
                                               std::function<std::string(const R&, int)> warning)
{
    return {name, [member](const R& r, SaveWriter& w, const char* n) { w.WriteAttribute(n, r.*member); },
            [member, high, warning](const R& r, const SaveReader& reader,
                                    const char* n) -> typename SavedAttributes<R>::Apply
            {
                const int read = reader.RequireInt(n);
                const int value = read < 0 ? 0 : (read > high(r) ? high(r) : read);
                if (value != read)
                    LogWarning(warning(r, read));
                return [member, value](R& record) { record.*member = value; };
            }};
}

// Any other attribute: its own writer and reader.
template <class R>
typename SavedAttributes<R>::Attribute Custom(const char* name,
                                              std::function<void(const R&, SaveWriter&, const char*)> write,
                                              std::function<typename SavedAttributes<R>::Apply(
                                                  const R&, const SaveReader&, const char*)>
                                                  read)
{
    return {name, std::move(write), std::move(read)};
}

} // namespace saved

} // namespace qg
