/*
 * Keeps the table of component types that loading code looks up by name to create components and
 * set their properties. Registration fills an entry through the Builder that wraps the pointer
 * from add; lookups afterwards go through Find.
 */
#include "engine/assets/component_registry.h"

#include "engine/core/log.h"

namespace qg
{

ComponentRegistry& ComponentRegistry::Instance()
{
    static ComponentRegistry registry;
    return registry;
}

ComponentRegistry::TypeInfo* ComponentRegistry::add(const std::string& name, Factory factory)
{
    auto& slot = types[name];
    if (slot)
        LogWarning("Component type " + name + " registered again; the new registration replaces the old");
    // A new TypeInfo drops the old setters along with the factory. It also destroys the old entry,
    // so pointers from an earlier Find or Builder of this name must no longer be used.
    slot = std::make_unique<TypeInfo>();
    slot->name = name;
    slot->factory = std::move(factory);
    return slot.get();
}

const ComponentRegistry::TypeInfo* ComponentRegistry::Find(std::string_view name) const
{
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second.get();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const
{
    const TypeInfo* info = Find(name);
    return info && info->factory ? info->factory() : nullptr;
}

bool ComponentRegistry::SetValue(Component& component, std::string_view typeName, std::string_view property,
                                 std::string_view text) const
{
    const TypeInfo* info = Find(typeName);
    if (!info)
        return false;
    // Only attribute values are searched; a name registered through Reference or Node gives false
    // here.
    auto it = info->values.find(property);
    return it != info->values.end() && it->second(component, text);
}

void ComponentRegistry::Unregister(std::string_view name)
{
    auto it = types.find(name);
    if (it != types.end())
        types.erase(it);
}

} // namespace qg
