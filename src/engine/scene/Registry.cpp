/*
 * Keeps the name tables behind scene files. Lookups return null for an unknown key, or a pointer
 * into a std::map, which stays valid while other entries are added.
 */
#include "engine/scene/Registry.h"

namespace engine
{

namespace
{

template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

Registry& Registry::Instance()
{
    static Registry registry;
    return registry;
}

void Registry::AddComponent(const std::string& name, ComponentType type)
{
    // An existing entry is left as it is, so registering one type twice under a name passes and a
    // different type throws.
    if (*components.try_emplace(name, type).first->second.Type != *type.Type)
        throw std::logic_error("Two components are called " + name);
}

void Registry::AddAction(const std::string& name, ActionType action)
{
    // Unlike components, a later action replaces an earlier one of the same name.
    actions.insert_or_assign(name, std::move(action));
}

void Registry::Shorthand(const std::string& host, const std::string& attribute, const std::string& component)
{
    shorthands[{host, attribute}] = component;
}

const Registry::ComponentType* Registry::FindComponent(const std::string& name) const
{
    return Lookup(components, name);
}

const Registry::ComponentType* Registry::FindComponent(const std::type_info& type) const
{
    // A type registered under several names yields the first in name order.
    for (const auto& [name, component] : components)
        if (*component.Type == type)
            return &component;
    return nullptr;
}

const Registry::ActionType* Registry::FindAction(const std::string& name) const
{
    return Lookup(actions, name);
}

const std::string* Registry::FindShorthand(const std::string& host, const std::string& attribute) const
{
    return Lookup(shorthands, {host, attribute});
}

} // namespace engine
