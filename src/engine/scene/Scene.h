#pragma once

#include "engine/scene/Node.h"

#include <any>
#include <optional>

// The loaded scene, together with the nodes that are kept across loads.
namespace engine::Scene
{

// Replaces the scene by "scenes/<name>.xml" at the end of the frame, or at once. What one scene leaves for the next
// travels with the load as its handover, rather than in statics that outlive both. A scene that can't be read throws
// `UnreadableScene` out of the load, or out of the frame, and the scene that showed stays; so does a held one, from
// the frame that builds it.
void Load(std::string name, std::any handover = {});
void LoadNow(const std::string& name);
// The handover of the load that built this scene, for the one that takes it first; a load held back carries none.
std::any& Handover();
template <class T>
std::optional<T> TakeHandover()
{
    std::any& carried = Handover();
    T* value = std::any_cast<T>(&carried);
    if (!value)
        return std::nullopt;
    std::optional<T> taken = std::move(*value);
    carried.reset();
    return taken;
}
const std::string& CurrentName();
// Builds a scene beside the current one, a few milliseconds a frame, without starting any of it; `AllowActivation`
// then swaps the two at the end of a frame once it is built. The progress is 0 while it is built, 0.9 once it is
// built, and 1 once it has started, like a load held back elsewhere.
void LoadHeld(const std::string& name);
float HeldProgress();
void AllowActivation();

// The nameless parent of every root node.
Node& Top();
// A path that starts with a root node's name: "Canvas/Popups".
inline Ref<Node> Find(std::string_view path)
{
    return Top().Find(path);
}

template <class T>
Ref<T> FindFirst(bool includeInactive = false)
{
    return Top().GetInChildren<T>(includeInactive);
}

template <class T>
std::vector<Ref<T>> FindAll(bool includeInactive = false)
{
    return Top().GetAllInChildren<T>(includeInactive);
}

Node& CreateRoot(std::string name);
// Makes the node a root that scene loads leave alone.
void KeepAcrossLoads(Node& node);

} // namespace engine::Scene
