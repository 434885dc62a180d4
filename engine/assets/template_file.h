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
// format. A file that is not well formed, has an unknown element, a bad
// transform or property value, an unresolved reference or a base that does
// not load logs an error with its file and line and yields null. Unknown
// component types and property names only log a warning.
class TemplateFile
{
public:
    // For a <Scene> the root is a container named after the scene whose
    // children are the scene's top-level objects.
    static std::shared_ptr<Template> Parse(const std::string& fileName, std::string text,
                                           const std::string& path, ResourceStore& store,
                                           const ComponentRegistry& registry);
    static std::shared_ptr<Template> Load(const std::filesystem::path& file, const std::string& path,
                                          ResourceStore& store, const ComponentRegistry& registry);
};

} // namespace qg
