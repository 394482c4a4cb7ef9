#pragma once

#include "core/Prelude.h"
#include "engine/scene/Prefab.h"

namespace heartwick
{

// The entries of a long chat that are far from what shows, kept as data until they are needed. Each holds its place
// in the list with an empty node of its size, so the list's height, its order and its count of children are those of
// the built chat, and building an entry in its place moves nothing.
class DeferredEntries
{
public:
    // Sets up the node that the prefab made, once it has taken its stand-in's place.
    using Setup = std::function<void(Node&)>;

    bool Empty() const { return entries.empty(); }
    void Clear() { entries.clear(); }
    // Holds a place at the end of `content`. A bubble gives its text, by which it is measured before it is built.
    Node& Add(Node& content, const Prefab& prefab, float height, bool active, std::optional<std::string> text,
              Setup setup);
    // The height of a prefab's node as it is made, taken once.
    float PrefabHeight(Node& content, const Prefab& prefab);
    bool Holds(const Node& node) const;
    // A stand-in bubble's text; none for a built node or for an entry that is not a bubble.
    const std::string* TextOf(const Node& node) const;
    // Builds the entry that this stand-in holds a place for, in its place and at its size.
    Node& Build(Node& standIn);
    // Up to this many stand-ins, the newest first; only those that are `wanted`, if that is given.
    std::vector<Ref<Node>> Newest(int count, const std::function<bool(const Node&)>& wanted = {}) const;

private:
    struct Entry
    {
        Ref<Node> StandIn;
        Prefab Made;
        std::optional<std::string> Text;
        Setup Fill;
    };

    std::vector<Entry>::const_iterator Find(const Node& node) const;

    // Oldest first.
    std::vector<Entry> entries;
    std::unordered_map<std::string, float> prefabHeights;
};

} // namespace heartwick
