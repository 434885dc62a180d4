#pragma once

#include "engine/assets/template.h"

#include <filesystem>
#include <memory>
#include <string>

namespace qg
{

class ResourceStore;
class ComponentRegistry;

// Reads the XML of template files (<Template>, under templates/) and scene
// files (<Scene>, under scenes/) into Templates; data/README.md describes the
// format. Only a file that cannot be read as a whole yields null, with an
// error naming its file and line: one not well formed, with another root,
// objects nested deeper than MAX_DEPTH or a base that does not load. A bad
// transform or property value, an unknown element, a component without a
// type or an unresolved reference logs an error with file and line and keeps
// the default; unknown component types and property names only warn.
class TemplateFile
{
public:
    // How deep objects may nest in a file, and templates extend one another.
    static constexpr int MAX_DEPTH = 64;

    // For a <Scene> the root is a container named after the scene whose
    // children are the scene's top-level objects.
    static std::shared_ptr<Template> Parse(const std::string& fileName, std::string text,
                                           const std::string& path, ResourceStore& store,
                                           const ComponentRegistry& registry);
    static std::shared_ptr<Template> Load(const std::filesystem::path& file, const std::string& path,
                                          ResourceStore& store, const ComponentRegistry& registry);
};

} // namespace qg
