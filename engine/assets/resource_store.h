#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qg
{

// Where a resource of one kind lives and what its files are called. The
// folder is relative to the asset folder and to data/ ("templates" for
// templates, "" for sounds and pictures that sit under their own path).
struct ResourceKind
{
    std::string name;                    // for log lines: "template", "audio clip", "texture"
    std::string folder;                  // "" or e.g. "templates"
    std::vector<std::string> extensions; // tried in order: ".xml", ".png", ".wav" ...
};

// Resources by path ("Models/Gameitems/HealthItems/HealthGlobe",
// "Sounds/Sfx/Hit"). A path is served, in order, by the user asset folder
// (--assets DIR), the shipped data folder, then the stand-in generator that
// the resource's type registered. What nothing serves logs a warning and
// yields null. A file that exists but does not load (its loader logs why)
// yields null too, without a stand-in.
//
// Each module registers the types it owns once at start-up:
//   store.RegisterLoader<Image>({"image", "", {".png"}}, loadPng, drawStandIn);
// and everyone loads by type and path:
//   std::shared_ptr<Image> img = store.Load<Image>("Story/Intro1");
// Loaded resources are cached per type and path until Unload/Clear.
// Main thread only (the lock only guards against accidental use elsewhere;
// loaders may call Load recursively, e.g. a template loading the one it extends).
class ResourceStore
{
public:
    template <class T>
    using FileLoader =
        std::function<std::shared_ptr<T>(const std::filesystem::path& file, const std::string& path)>;
    template <class T> using StandInGenerator = std::function<std::shared_ptr<T>(const std::string& path)>;

    static ResourceStore& Instance();

    ResourceStore();

    // Empty means none. Changing either folder drops the cache.
    void SetUserAssetDir(std::filesystem::path dir);
    void SetDataDir(std::filesystem::path dir);
    const std::filesystem::path& UserAssetDir() const { return userDir; }
    const std::filesystem::path& DataDir() const { return dataDir; }

    // The file that serves path: <dir>/<folder>/<path><ext> in the user asset
    // folder, then in data/, for each extension in order (a path that already
    // ends in one of them is also tried as it is). Names match exactly first,
    // then ignoring case. Paths that are absolute or climb out with ".." are
    // refused with a warning.
    std::optional<std::filesystem::path> ResolveFile(const std::string& path,
                                                     const std::vector<std::string>& extensions,
                                                     const std::string& folder = "") const;

    // A text resource such as "gamesettings" (.xml, then .txt); no stand-in.
    std::optional<std::string> ReadText(const std::string& path) const;

    // Registers (or replaces) how resources of type T are found and made.
    template <class T>
    void RegisterLoader(ResourceKind kind, FileLoader<T> loader, StandInGenerator<T> standIn = {})
    {
        ErasedLoader erasedLoader;
        if (loader)
            erasedLoader = [loader](const std::filesystem::path& f, const std::string& p)
            { return std::static_pointer_cast<void>(loader(f, p)); };
        ErasedStandIn erasedStandIn;
        if (standIn)
            erasedStandIn = [standIn](const std::string& p)
            { return std::static_pointer_cast<void>(standIn(p)); };
        registerErased(typeid(T), std::move(kind), std::move(erasedLoader), std::move(erasedStandIn));
    }
    template <class T> bool HasLoader() const { return hasType(typeid(T)); }

    // Cached resource, else the file, else the stand-in; null when none. A
    // file that fails to load, and a path nothing serves, are told of once.
    template <class T> std::shared_ptr<T> Load(const std::string& path)
    {
        return std::static_pointer_cast<T>(loadErased(typeid(T), path, true));
    }
    // Like Load, but a path nothing serves yields null silently.
    template <class T> std::shared_ptr<T> TryLoad(const std::string& path)
    {
        return std::static_pointer_cast<T>(loadErased(typeid(T), path, false));
    }
    // Puts a resource made at run time in the cache under path.
    template <class T> void Add(const std::string& path, std::shared_ptr<T> resource)
    {
        addErased(typeid(T), path, std::static_pointer_cast<void>(std::move(resource)));
    }
    // Whether path resolves to a file of T's kind (no stand-in, no load).
    template <class T> bool HasFile(const std::string& path) const { return hasFile(typeid(T), path); }

    // Drops cached resources (objects already handed out stay valid).
    template <class T> void Unload(const std::string& path) { unloadErased(typeid(T), path); }
    void Clear();
    // Drops every cached resource that nothing outside the cache holds any
    // more, also those that only the dropped ones held; returns how many.
    size_t UnloadUnused();

private:
    using ErasedLoader =
        std::function<std::shared_ptr<void>(const std::filesystem::path&, const std::string&)>;
    using ErasedStandIn = std::function<std::shared_ptr<void>(const std::string&)>;
    struct TypeEntry
    {
        ResourceKind kind;
        ErasedLoader loader;
        ErasedStandIn standIn;
        // Null for a path whose file could not be loaded.
        std::unordered_map<std::string, std::shared_ptr<void>> cache;
        // Paths that nothing served, told of once.
        std::unordered_set<std::string> warnedMissing;
    };

    void registerErased(std::type_index type, ResourceKind kind, ErasedLoader loader, ErasedStandIn standIn);
    bool hasType(std::type_index type) const;
    bool hasFile(std::type_index type, const std::string& path) const;
    std::shared_ptr<void> loadErased(std::type_index type, const std::string& path, bool warnIfMissing);
    void addErased(std::type_index type, const std::string& path, std::shared_ptr<void> resource);
    void unloadErased(std::type_index type, const std::string& path);
    std::optional<std::filesystem::path> resolveIn(const std::filesystem::path& root, const std::string& path,
                                                   const std::vector<std::string>& extensions) const;
    // Walks rel below root one name at a time, taking the entry whose name
    // matches ignoring case where the exact one is missing.
    std::optional<std::filesystem::path> findIgnoringCase(const std::filesystem::path& root,
                                                          const std::filesystem::path& rel) const;
    // The names in dir (none where it is no folder), read once until Clear:
    // a lookup that misses its exact name would otherwise read the folder
    // again for each name and extension tried. A file added since is still
    // found by its exact name. Called with mutex held, for as long as the
    // names are read.
    const std::vector<std::string>& namesIn(const std::filesystem::path& dir) const;

    std::filesystem::path userDir;
    std::filesystem::path dataDir;
    std::unordered_map<std::type_index, TypeEntry> types;
    mutable std::unordered_map<std::string, std::vector<std::string>> listings;
    mutable std::recursive_mutex mutex;
};

} // namespace qg
