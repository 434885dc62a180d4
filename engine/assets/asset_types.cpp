/*
 * Teaches a resource store how to load templates, scenes and images by giving it one loader for
 * each type. Templates and scenes are both read by TemplateFile, which also gets the store and the
 * component registry.
 */
#include "engine/assets/asset_types.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/image.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/scene_file.h"
#include "engine/assets/template_file.h"

namespace qg
{

void RegisterAssetTypes(ResourceStore& store, const ComponentRegistry& registry)
{
    // The loaders capture these pointers by value and own neither object, so both must live for as
    // long as a loader can run.
    ResourceStore* s = &store;
    const ComponentRegistry* r = &registry;
    store.RegisterLoader<Template>({"template", "templates", {".xml"}},
                                   [s, r](const std::filesystem::path& file, const std::string& path)
                                   { return TemplateFile::Load(file, path, *s, *r); });
    store.RegisterLoader<SceneDefinition>(
        {"scene", "scenes", {".xml"}},
        [s, r](const std::filesystem::path& file, const std::string& path)
        {
            // A scene file is read as a template and then wrapped. A failed load stays null, so no
            // SceneDefinition ever holds a null tree.
            std::shared_ptr<Template> objects = TemplateFile::Load(file, path, *s, *r);
            return objects ? std::make_shared<SceneDefinition>(SceneDefinition{objects}) : nullptr;
        });
    store.RegisterLoader<Image>(
        {"image", "", {".png", ".jpg", ".jpeg"}},
        [](const std::filesystem::path& file, const std::string&) { return Image::LoadFile(file); },
        [](const std::string& path) { return Image::StandIn(path); });
}

} // namespace qg
