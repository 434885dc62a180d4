#include "engine/assets/scene_file.h"

#include "engine/assets/resource_store.h"

namespace qg
{

bool LoadSceneFile(World& world, const std::string& name, ResourceStore& store)
{
    std::shared_ptr<SceneDefinition> scene = store.Load<SceneDefinition>(name);
    if (!scene || !scene->objects)
        return false;
    // A copy of the list: nothing may change it, but the tree is shared.
    std::vector<Transform*> roots = scene->objects->Root().GetTransform().Children();
    for (Transform* root : roots)
        world.Instantiate(*root->GetGameObject());
    return true;
}

World::SceneLoader SceneFileLoader(ResourceStore& store)
{
    return [&store](World& world, const std::string& name) { return LoadSceneFile(world, name, store); };
}

} // namespace qg
