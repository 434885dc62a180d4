#include "engine/assets/resource_store.h"

#include "engine/assets/asset_types.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/file_text.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#ifndef QG_DEFAULT_DATA_DIR
#define QG_DEFAULT_DATA_DIR "data"
#endif

namespace qg
{

namespace fs = std::filesystem;

namespace
{

bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) {
                                                  return std::tolower(static_cast<unsigned char>(x)) ==
                                                         std::tolower(static_cast<unsigned char>(y));
                                              });
}

bool isFile(const fs::path& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

bool isSafeRelative(const std::string& path)
{
    fs::path p(path);
    if (path.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory())
        return false;
    for (const fs::path& part : p)
        if (part == "..")
            return false;
    return true;
}

} // namespace

ResourceStore& ResourceStore::Instance()
{
    static ResourceStore store;
    static bool registered = (RegisterAssetTypes(store, ComponentRegistry::Instance()), true);
    (void)registered;
    return store;
}

ResourceStore::ResourceStore() : dataDir(QG_DEFAULT_DATA_DIR) {}

void ResourceStore::SetUserAssetDir(fs::path dir)
{
    std::lock_guard lock(mutex);
    userDir = std::move(dir);
    Clear();
}

void ResourceStore::SetDataDir(fs::path dir)
{
    std::lock_guard lock(mutex);
    dataDir = std::move(dir);
    Clear();
}

const std::vector<std::string>& ResourceStore::namesIn(const fs::path& dir) const
{
    auto [at, added] = listings.try_emplace(dir.string());
    if (added)
    {
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            at->second.push_back(it->path().filename().string());
    }
    return at->second;
}

std::optional<fs::path> ResourceStore::findIgnoringCase(const fs::path& root, const fs::path& rel) const
{
    // Held for the whole walk: the names read are the store's, which Clear
    // may drop from another thread.
    std::lock_guard lock(mutex);
    fs::path current = root;
    for (const fs::path& part : rel)
    {
        const std::string wanted = part.string();
        const std::vector<std::string>& names = namesIn(current);
        auto match = std::find(names.begin(), names.end(), wanted);
        if (match == names.end())
            match = std::find_if(names.begin(), names.end(),
                                 [&](const std::string& name) { return equalsIgnoringCase(name, wanted); });
        if (match == names.end())
            return std::nullopt;
        current /= *match;
    }
    if (isFile(current))
        return current;
    return std::nullopt;
}

std::optional<fs::path> ResourceStore::resolveIn(const fs::path& root, const std::string& path,
                                                 const std::vector<std::string>& extensions) const
{
    if (root.empty())
        return std::nullopt;
    std::vector<std::string> names;
    std::string ext = fs::path(path).extension().string();
    if (!ext.empty() && std::any_of(extensions.begin(), extensions.end(),
                                    [&](const std::string& e) { return equalsIgnoringCase(e, ext); }))
        names.push_back(path);
    for (const std::string& e : extensions)
        names.push_back(path + e);
    for (const std::string& name : names)
        if (isFile(root / name))
            return root / name;
    for (const std::string& name : names)
        if (auto found = findIgnoringCase(root, fs::path(name)))
            return found;
    return std::nullopt;
}

std::optional<fs::path> ResourceStore::ResolveFile(const std::string& path,
                                                   const std::vector<std::string>& extensions,
                                                   const std::string& folder) const
{
    if (!isSafeRelative(path))
    {
        LogWarning("Refused resource path \"" + path + "\"");
        return std::nullopt;
    }
    std::string rel = folder.empty() ? path : folder + "/" + path;
    if (auto found = resolveIn(userDir, rel, extensions))
        return found;
    return resolveIn(dataDir, rel, extensions);
}

std::optional<std::string> ResourceStore::ReadText(const std::string& path) const
{
    std::optional<fs::path> file = ResolveFile(path, {".xml", ".txt"});
    if (!file)
    {
        LogWarning("No text resource found at " + path);
        return std::nullopt;
    }
    std::optional<std::string> text = ReadFileText(*file);
    if (!text)
        LogWarning("Cannot read " + file->string());
    return text;
}

void ResourceStore::registerErased(std::type_index type, ResourceKind kind, ErasedLoader loader,
                                   ErasedStandIn standIn)
{
    std::lock_guard lock(mutex);
    TypeEntry& entry = types[type];
    entry.kind = std::move(kind);
    entry.loader = std::move(loader);
    entry.standIn = std::move(standIn);
    entry.cache.clear();
}

bool ResourceStore::hasType(std::type_index type) const
{
    std::lock_guard lock(mutex);
    // A resource added at run time makes an entry that loads nothing.
    auto it = types.find(type);
    return it != types.end() && (it->second.loader || it->second.standIn);
}

bool ResourceStore::hasFile(std::type_index type, const std::string& path) const
{
    std::lock_guard lock(mutex);
    auto it = types.find(type);
    return it != types.end() &&
           ResolveFile(path, it->second.kind.extensions, it->second.kind.folder).has_value();
}

std::shared_ptr<void> ResourceStore::loadErased(std::type_index type, const std::string& path,
                                                bool warnIfMissing)
{
    std::lock_guard lock(mutex);
    auto it = types.find(type);
    if (it == types.end())
    {
        LogError("No loader registered for the resource " + path);
        return nullptr;
    }
    {
        auto cached = it->second.cache.find(path);
        if (cached != it->second.cache.end())
            return cached->second;
    }
    // Copies: a loader may register types or load others, which can move entries.
    ResourceKind kind = it->second.kind;
    ErasedLoader loader = it->second.loader;
    ErasedStandIn standIn = it->second.standIn;

    std::shared_ptr<void> resource;
    if (std::optional<fs::path> file =
            loader ? ResolveFile(path, kind.extensions, kind.folder) : std::nullopt)
    {
        resource = loader(*file, path);
        if (!resource)
        {
            // The loader logged why; the file is not read again until the
            // cache is dropped, so a broken file is told of once.
            types[type].cache[path] = nullptr;
            return nullptr;
        }
    }
    else if (isSafeRelative(path) && standIn)
    {
        resource = standIn(path);
    }
    if (!resource)
    {
        if (warnIfMissing && types[type].warnedMissing.insert(path).second)
            LogWarning("No " + (kind.name.empty() ? std::string("resource") : kind.name) + " found at " +
                       path);
        return nullptr;
    }
    types[type].cache[path] = resource;
    return resource;
}

void ResourceStore::addErased(std::type_index type, const std::string& path, std::shared_ptr<void> resource)
{
    std::lock_guard lock(mutex);
    types[type].cache[path] = std::move(resource);
}

void ResourceStore::unloadErased(std::type_index type, const std::string& path)
{
    std::lock_guard lock(mutex);
    auto it = types.find(type);
    if (it != types.end())
        it->second.cache.erase(path);
}

size_t ResourceStore::UnloadUnused()
{
    size_t dropped = 0;
    for (;;)
    {
        // Released after the sweep: a resource's end may end others.
        std::vector<std::shared_ptr<void>> released;
        {
            std::lock_guard lock(mutex);
            for (auto& [type, entry] : types)
                for (auto it = entry.cache.begin(); it != entry.cache.end();)
                    if (it->second && it->second.use_count() == 1)
                    {
                        released.push_back(std::move(it->second));
                        it = entry.cache.erase(it);
                    }
                    else
                        ++it;
        }
        if (released.empty())
            return dropped;
        dropped += released.size();
    }
}

void ResourceStore::Clear()
{
    std::lock_guard lock(mutex);
    for (auto& [type, entry] : types)
    {
        entry.cache.clear();
        entry.warnedMissing.clear();
    }
    listings.clear();
}

} // namespace qg
