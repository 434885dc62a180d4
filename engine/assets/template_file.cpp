/*
 * Turns a parsed template or scene document into a tree of objects and components. Parse and Load
 * differ only in where the text comes from; both hand an XmlSource to build, which makes the
 * Template and walks the document with one Reader. The Reader copies in the base an element names,
 * then lays the element's own attributes, components and children over it, so the document
 * overrides what it inherits. References are only collected during the walk and are set once the
 * whole tree exists. The paths being built sit in a per-thread list, which is how a chain of bases
 * is checked for loops and length.
 */
#include "engine/assets/template_file.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/core/log.h"
#include "engine/scene/layers.h"

#include <algorithm>
#include <set>
#include <typeinfo>

namespace qg
{

namespace
{

// Paths being loaded on this thread, to refuse templates that extend
// themselves through a chain.
thread_local std::vector<std::string> loadingPaths;

// A reference property met during the walk. It waits for ResolveReferences because the object it
// names may stand further down the document.
struct PendingReference
{
    Component* component;
    GameObject* owner;
    // Points into the registry's own table, so the registry entry must stay in place until the
    // references are resolved.
    const ComponentRegistry::ReferenceSetter* setter;
    std::string text;
    // Kept only to give an error its line; it is a handle into the XmlSource's document, which has
    // to outlive the Reader.
    pugi::xml_node node;
    std::string property;
};

// Hands a parsed value on; false when there is none.
template <class T, class F> bool applyParsed(const std::optional<T>& value, F&& use)
{
    if (value)
        use(*value);
    // Presence is what counts, not the value: a parsed false or 0 still gives true.
    return value.has_value();
}

// Fills one Template from one document. The two matched sets hold the components and children this
// document has already claimed or created, so that each inherited one is overridden at most once.
class Reader
{
public:
    Reader(const XmlSource& source, Template& target, ResourceStore& store, const ComponentRegistry& registry,
           bool isScene)
        : source(source), target(target), store(store), registry(registry), isScene(isScene)
    {
    }

    bool ReadObject(const pugi::xml_node& node, GameObject& object, bool isRoot, int depth = 1);
    void ResolveReferences();

private:
    bool applyBase(const pugi::xml_node& node, const char* attribute, GameObject& object);
    void readAttributes(const pugi::xml_node& node, GameObject& object, bool isRoot);
    void readComponent(const pugi::xml_node& node, GameObject& object);
    Component* existingOfType(GameObject& object, const Component& probe);
    GameObject* childFor(const pugi::xml_node& node, GameObject& parent);
    GameObject* resolve(GameObject& owner, std::string_view path);

    const XmlSource& source;
    Template& target;
    ResourceStore& store;
    const ComponentRegistry& registry;
    bool isScene; // '/' paths start at the top-level object, which is instantiated on its own
    std::set<const Component*> matchedComponents;
    std::set<const GameObject*> matchedChildren;
    std::vector<PendingReference> pending;
};

// Gives true when the element names no base or the base was merged into object. False ends the
// load of the whole document, not just of this element.
bool Reader::applyBase(const pugi::xml_node& node, const char* attribute, GameObject& object)
{
    pugi::xml_attribute base = node.attribute(attribute);
    if (!base)
        return true;
    std::string basePath = base.value();
    // If A extends B and B extends A, the list holds A and B while B is being read, so B's base A
    // is found and refused.
    if (std::find(loadingPaths.begin(), loadingPaths.end(), basePath) != loadingPaths.end())
    {
        source.Error(node, "template " + basePath + " extends itself");
        return false;
    }
    // The list includes the document being read, so a chain may hold 64 documents and the 64th may
    // not name a further base.
    if (loadingPaths.size() >= size_t(TemplateFile::MAX_DEPTH))
    {
        source.Error(node, "templates extend one another more than " +
                               std::to_string(TemplateFile::MAX_DEPTH) + " deep");
        return false;
    }
    std::shared_ptr<Template> baseTemplate = store.TryLoad<Template>(basePath);
    if (!baseTemplate)
    {
        source.Error(node, "base template " + basePath + " could not be loaded");
        return false;
    }
    // The base is only copied from, since the store shares it. Its root merges into object itself,
    // so no extra level appears between object and the inherited children.
    target.CopyTree(baseTemplate->Root(), nullptr, &object);
    return true;
}

// Lays the attributes over what object already holds; an absent or bad one leaves an inherited
// value in place.
void Reader::readAttributes(const pugi::xml_node& node, GameObject& object, bool isRoot)
{
    Transform& t = object.GetTransform();
    // The base attribute was already used by applyBase and passes silently here, but only in its
    // own place: "extends" on a child object or "template" on a root element draws the unknown
    // attribute warning.
    for (pugi::xml_attribute a : node.attributes())
    {
        std::string_view name = a.name();
        std::string_view value = a.value();
        bool ok = true;
        if (name == "name")
            object.SetName(std::string(value));
        else if (name == "tag")
            object.SetTag(std::string(value));
        else if (name == "layer")
        {
            // A layer name wins; a number is tried only when no layer has that name. So "5" sets
            // layer 5, while "40" parses but fails the range test and leaves the layer alone.
            int layer = Layers::NameToLayer(value);
            if (layer < 0)
            {
                std::optional<int> number = ParseInt(value);
                ok = number && *number >= 0 && *number < 32;
                layer = number.value_or(0);
            }
            if (ok)
                object.SetLayer(layer);
        }
        else if (name == "position")
            ok = applyParsed(ParseVec3(value), [&](const Vec3& v) { t.SetLocalPosition(v); });
        else if (name == "rotation")
            ok = applyParsed(ParseEulerRotation(value), [&](const Quat& q) { t.SetLocalRotation(q); });
        else if (name == "scale")
            ok = applyParsed(ParseVec3(value), [&](const Vec3& v) { t.SetLocalScale(v); });
        else if (name == "active")
            ok = applyParsed(ParseBool(value), [&](bool b) { object.SetActive(b); });
        else if (!(isRoot && name == "extends") && !(!isRoot && name == "template"))
            source.Warning(node, "unknown attribute " + std::string(name));
        if (!ok)
            source.Error(node, "bad value \"" + std::string(value) + "\" for " + std::string(name) +
                                   "; it keeps its default");
    }
}

// Finds the first component of exactly the probe's type that this document has not claimed yet.
// typeid on references compares the runtime types, so a derived class does not match its base
// class.
Component* Reader::existingOfType(GameObject& object, const Component& probe)
{
    for (const auto& c : object.Components())
    {
        const Component& existing = *c;
        if (!matchedComponents.count(&existing) && typeid(existing) == typeid(probe))
            return c.get();
    }
    return nullptr;
}

void Reader::readComponent(const pugi::xml_node& node, GameObject& object)
{
    std::string type = node.attribute("type").value();
    if (type.empty())
    {
        source.Error(node, "component without a type; it is left out");
        return;
    }
    const ComponentRegistry::TypeInfo* info = registry.Find(type);
    if (!info || !info->factory)
    {
        source.Warning(node, "unknown component type " + type);
        return;
    }
    // Made even when an inherited component will be used, because its runtime type is what
    // existingOfType compares. In that case it is destroyed on return.
    std::unique_ptr<Component> fresh = info->factory();
    if (!fresh)
    {
        source.Error(node, "component type " + type + " could not be made");
        return;
    }
    // A component of the same type inherited from a base is overridden.
    Component* component = existingOfType(object, *fresh);
    if (!component)
        component = object.AddComponentInstance(std::move(fresh));
    // Once claimed, it is skipped by later elements. With one AudioSource inherited, a first
    // AudioSource element changes that one and a second element adds another.
    matchedComponents.insert(component);

    for (pugi::xml_attribute a : node.attributes())
    {
        std::string_view name = a.name();
        if (name == "type")
            continue;
        // Plain values are set at once, while references are queued for ResolveReferences. A name
        // registered as both would be taken as a value.
        if (auto v = info->values.find(name); v != info->values.end())
        {
            if (!v->second(*component, a.value()))
                source.Error(node, "bad value \"" + std::string(a.value()) + "\" for " + type + "." +
                                       std::string(name) + "; it keeps its default");
        }
        else if (auto r = info->references.find(name); r != info->references.end())
            pending.push_back({component, &object, &r->second, a.value(), node, std::string(name)});
        else
            source.Warning(node, "unknown property " + type + "." + std::string(name));
    }
    // Child elements carry the properties that need more than one string; comments and text
    // between them are skipped.
    for (pugi::xml_node child : node.children())
    {
        if (child.type() != pugi::node_element)
            continue;
        auto reader = info->nodes.find(std::string_view(child.name()));
        if (reader == info->nodes.end())
        {
            source.Warning(child, "unknown property " + type + "." + child.name());
            continue;
        }
        if (!reader->second(*component, child, source))
            source.Error(child, "bad " + std::string(child.name()) + " for " + type + "; it is left out");
    }
}

// Picks the object that a child element describes: an inherited one to override, or a new one.
// Only direct children of parent are compared, and an element without a name makes a new object.
GameObject* Reader::childFor(const pugi::xml_node& node, GameObject& parent)
{
    // An object named like an inherited child overrides that child, unless
    // it brings a template of its own.
    std::string name = node.attribute("name").value();
    if (!name.empty() && !node.attribute("template"))
        for (Transform* child : parent.GetTransform().Children())
        {
            GameObject* o = child->GetGameObject();
            if (o->Name() == name && !matchedChildren.count(o))
            {
                matchedChildren.insert(o);
                return o;
            }
        }
    GameObject* created = target.CreateObject(name.empty() ? "GameObject" : name, &parent);
    // New objects are claimed too, otherwise a later sibling element with the same name would
    // merge into this one instead of making a second object.
    matchedChildren.insert(created);
    return created;
}

// Reads one element and, by recursion, the objects nested in it. False travels up through every
// level and abandons the load; bad values and unknown elements are logged and reading goes on.
bool Reader::ReadObject(const pugi::xml_node& node, GameObject& object, bool isRoot, int depth)
{
    // Depth is 1 for the element that build passes in, so 64 levels are read and the 65th fails.
    // This bounds the recursion.
    if (depth > TemplateFile::MAX_DEPTH)
    {
        source.Error(node, "objects nested more than " + std::to_string(TemplateFile::MAX_DEPTH) + " deep");
        return false;
    }
    // The base has to come first: merged later, it would replace settings read from this element,
    // and the component and child lookups would find nothing inherited to override.
    if (!applyBase(node, isRoot ? "extends" : "template", object))
        return false;
    readAttributes(node, object, isRoot);
    for (pugi::xml_node child : node.children())
    {
        if (child.type() != pugi::node_element)
            continue;
        std::string_view element = child.name();
        if (element == "Component")
            readComponent(child, object);
        else if (element == "Object")
        {
            if (!ReadObject(child, *childFor(child, object), false, depth + 1))
                return false;
        }
        else
            source.Error(child, "unknown element <" + std::string(element) + ">; it is left out");
    }
    return true;
}

// Finds an object from a reference path, relative to owner unless it starts with '/'. From
// anywhere below a scene's top-level House, "/Door/Handle" climbs to House and looks up
// "Door/Handle" there. An empty path or "." means the starting object, so "/" alone gives the top
// one.
GameObject* Reader::resolve(GameObject& owner, std::string_view path)
{
    GameObject* from = &owner;
    if (!path.empty() && path.front() == '/')
    {
        Transform* top = &owner.GetTransform();
        // In a template the climb ends at the object without a parent, the root. In a scene it
        // ends one level below the container, and every owner lies under that container, so the
        // loop meets it.
        Transform* stop = isScene ? &target.Root().GetTransform() : nullptr;
        while (top->Parent() != stop)
            top = top->Parent();
        from = top->GetGameObject();
        path.remove_prefix(1);
    }
    if (path.empty() || path == ".")
        return from;
    Transform* found = from->GetTransform().Find(path);
    return found ? found->GetGameObject() : nullptr;
}

void Reader::ResolveReferences()
{
    for (const PendingReference& p : pending)
    {
        // The resolver borrows this Reader, so a setter may use it during the call but must not
        // keep it.
        ReferenceResolver find = [&](std::string_view path) { return resolve(*p.owner, path); };
        if (!(*p.setter)(*p.component, p.text, find))
            source.Error(p.node, "no object at \"" + p.text + "\" for " + p.property + "; it stays empty");
    }
}

} // namespace

namespace
{

// Gives null for a wrong root element or a failed read, and the partly filled Template is then
// dropped.
std::shared_ptr<Template> build(const XmlSource& source, const std::string& path, ResourceStore& store,
                                const ComponentRegistry& registry)
{
    pugi::xml_node root = source.Document().document_element();
    std::string_view element = root.name();
    if (element != "Template" && element != "Scene")
    {
        source.Error(root, "expected <Template> or <Scene>, found <" + std::string(element) + ">");
        return nullptr;
    }
    auto result = std::make_shared<Template>(path);
    Reader reader(source, *result, store, registry, element == "Scene");
    // Listed before reading starts, so that bases loaded on the way can see it, and removed again
    // before a failed read returns.
    loadingPaths.push_back(path);
    bool ok = true;
    // A template's element describes the root itself. A scene's objects go under the root, and
    // each is read as a non-root at depth 1, so it takes its base from "template" and the
    // container does not count towards the nesting limit.
    if (element == "Template")
        ok = reader.ReadObject(root, result->Root(), true);
    else
        for (pugi::xml_node child : root.children())
        {
            if (child.type() != pugi::node_element)
                continue;
            if (std::string_view(child.name()) != "Object")
            {
                source.Error(child, "unknown element <" + std::string(child.name()) + ">; it is left out");
                continue;
            }
            std::string name = child.attribute("name").value();
            GameObject* object = result->CreateObject(name.empty() ? "GameObject" : name, &result->Root());
            if (!(ok = reader.ReadObject(child, *object, false)))
                break;
        }
    loadingPaths.pop_back();
    if (!ok)
        return nullptr;
    // Has to follow the complete walk, as a path may lead to any object in the tree.
    reader.ResolveReferences();
    // A derived template takes its own name unless the file gives one.
    if (element == "Template" && !root.attribute("name"))
        result->Root().SetName(Template::NameOfPath(path));
    return result;
}

} // namespace

// fileName serves for messages only; path is what names the Template and what the loop check
// compares.
std::shared_ptr<Template> TemplateFile::Parse(const std::string& fileName, std::string text,
                                              const std::string& path, ResourceStore& store,
                                              const ComponentRegistry& registry)
{
    XmlSource source;
    if (!source.Parse(fileName, std::move(text)))
        return nullptr;
    return build(source, path, store, registry);
}

std::shared_ptr<Template> TemplateFile::Load(const std::filesystem::path& file, const std::string& path,
                                             ResourceStore& store, const ComponentRegistry& registry)
{
    XmlSource source;
    if (!source.Load(file.string()))
        return nullptr;
    return build(source, path, store, registry);
}

} // namespace qg
