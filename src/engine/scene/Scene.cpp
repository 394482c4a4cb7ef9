/*
 * Passes each call on to the one World, which holds all the state. Load only notes a request that
 * World::Update carries out late in the frame, while LoadNow replaces the scene before it returns.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/World.h"

namespace engine::Scene
{

void Load(std::string name, std::any handover)
{
    World::Instance().RequestScene(std::move(name), std::move(handover));
}

std::any& Handover()
{
    return World::Instance().Handover();
}

void LoadNow(const std::string& name)
{
    World::Instance().LoadScene(name);
}

const std::string& CurrentName()
{
    return World::Instance().SceneName();
}

void LoadHeld(const std::string& name)
{
    World::Instance().LoadSceneHeld(name);
}

float HeldProgress()
{
    constexpr float Built = 0.9f;
    const World& world = World::Instance();
    if (!world.HasHeldScene())
        return 1;
    return world.IsHeldSceneBuilt() ? Built : 0;
}

void AllowActivation()
{
    World::Instance().AllowHeldActivation();
}

Node& Top()
{
    return World::Instance().Top();
}

Node& CreateRoot(std::string name)
{
    return Top().CreateChild(std::move(name));
}

// Only direct children of Top are compared with the kept nodes when a scene goes, so the node has
// to become a root first.
void KeepAcrossLoads(Node& node)
{
    node.SetParent(Top());
    World::Instance().Keep(node);
}

} // namespace engine::Scene
