#pragma once

#include "engine/assets/template.h"
#include "engine/scene/world.h"

#include <memory>
#include <string>

namespace qg
{

class ResourceStore;

// A scene file, scenes/<Name>.xml: its top-level objects are the children of
// the tree's root.
struct SceneDefinition
{
    std::shared_ptr<Template> objects;
};

// Instantiates the top-level objects of the named scene into world, in file
// order. False (logged) when the scene has no file or the file is bad.
bool LoadSceneFile(World& world, const std::string& name, ResourceStore& store);
// The loader for World::SetSceneLoader.
World::SceneLoader SceneFileLoader(ResourceStore& store);

} // namespace qg
