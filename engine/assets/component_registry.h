#pragma once

#include "engine/assets/property_values.h"
#include "engine/assets/xml_source.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qg
{

// Finds an object of the template being loaded by path: relative to the
// component's object ("Body/Arm", "." for itself), or from the template's
// root when it starts with '/' ("/Weapon/Tip"; in a scene file the root is
// the top-level object). Null when there is none.
using ReferenceResolver = std::function<GameObject*(std::string_view path)>;

// Component types by the name template files use, each with a factory and
// the properties a file may set. Each type registers once, at start-up:
//
//   ComponentRegistry::Instance().Register<Attackable>("Attackable")
//       .Field("hitpoints", &Attackable::hitpoints)           // parsed by ParseInto
//       .Property("team", [](Attackable& a, std::string_view t) { return a.SetTeam(t); })
//       .Reference("weapon", &Attackable::weapon)             // Ref<GameObject> or Ref<SomeComponent>
//       .Node("Clip", [](Attackable& a, const pugi::xml_node& n, const XmlSource& src) { ... });
//
// In a file, <Component type="Attackable" hitpoints="40" weapon="Hand/Axe"> sets
// attribute properties; child elements go to the Node reader of their name.
// References are set after the whole tree exists; the component copies them
// on Clone and must remap them in RemapReferences (map.Remap(weapon)), so a
// copy points at its own children.
class ComponentRegistry
{
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using ValueSetter = std::function<bool(Component&, std::string_view)>;
    using ReferenceSetter = std::function<bool(Component&, std::string_view, const ReferenceResolver&)>;
    using NodeReader = std::function<bool(Component&, const pugi::xml_node&, const XmlSource&)>;

    struct TypeInfo
    {
        std::string name;
        Factory factory;
        std::map<std::string, ValueSetter, std::less<>> values;
        std::map<std::string, ReferenceSetter, std::less<>> references;
        std::map<std::string, NodeReader, std::less<>> nodes;
    };

    template <class T> class Builder
    {
    public:
        explicit Builder(TypeInfo* info) : info(info) {}

        Builder& Property(const std::string& name, std::function<bool(T&, std::string_view)> set)
        {
            info->values[name] = [set](Component& c, std::string_view text)
            { return set(static_cast<T&>(c), text); };
            return *this;
        }
        template <class V> Builder& Field(const std::string& name, V T::*member)
        {
            info->values[name] = [member](Component& c, std::string_view text)
            { return ParseInto(text, static_cast<T&>(c).*member); };
            return *this;
        }
        template <class U> Builder& Reference(const std::string& name, Ref<U> T::*member)
        {
            info->references[name] =
                [member](Component& c, std::string_view path, const ReferenceResolver& find)
            {
                U* target = ComponentRegistry::resolveAs<U>(find(path));
                (static_cast<T&>(c).*member).Reset(target);
                return target != nullptr;
            };
            return *this;
        }
        // A list of paths separated by spaces or commas.
        template <class U> Builder& ReferenceList(const std::string& name, std::vector<Ref<U>> T::*member)
        {
            info->references[name] =
                [member](Component& c, std::string_view paths, const ReferenceResolver& find)
            {
                auto& list = static_cast<T&>(c).*member;
                list.clear();
                bool all = true;
                for (const std::string& path : SplitList(paths))
                {
                    U* target = ComponentRegistry::resolveAs<U>(find(path));
                    all = all && target;
                    list.emplace_back(target);
                }
                return all;
            };
            return *this;
        }
        Builder& Node(const std::string& element,
                      std::function<bool(T&, const pugi::xml_node&, const XmlSource&)> read)
        {
            info->nodes[element] = [read](Component& c, const pugi::xml_node& node, const XmlSource& source)
            { return read(static_cast<T&>(c), node, source); };
            return *this;
        }

    private:
        TypeInfo* info;
    };

    static ComponentRegistry& Instance();

    // Registers T under name with a default-constructing factory. A second
    // registration of the same name replaces the first with a warning.
    template <class T> Builder<T> Register(const std::string& name)
    {
        return Builder<T>(add(name, [] { return std::unique_ptr<Component>(std::make_unique<T>()); }));
    }
    Builder<Component> RegisterWithFactory(const std::string& name, Factory factory)
    {
        return Builder<Component>(add(name, std::move(factory)));
    }

    const TypeInfo* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::unique_ptr<Component> Create(std::string_view name) const;

    // Setting one property by name, as a file would (false and no change when
    // the type, the property or the text is wrong).
    bool SetValue(Component& component, std::string_view typeName, std::string_view property,
                  std::string_view text) const;

    void Unregister(std::string_view name);

private:
    TypeInfo* add(const std::string& name, Factory factory);
    template <class U> static U* resolveAs(GameObject* object)
    {
        if constexpr (std::is_same_v<U, GameObject>)
            return object;
        else
            return object ? object->GetComponent<U>() : nullptr;
    }

    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types;
};

} // namespace qg
