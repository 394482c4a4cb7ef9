/*
 * Drives the node tree through each frame and replaces scenes. Update starts new components, calls
 * the fixed, normal and late updates with the tasks in between, and only then destroys doomed
 * nodes and loads or builds scenes, so that the tree changes hands outside those callbacks.
 * Components are called through `running`, a flat list gathered again from the tree when something
 * has marked it stale. Destroyed objects wait in the graveyard, which EndFrame empties in slices.
 */
#include "engine/scene/World.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

#include <cxxabi.h>

namespace engine
{

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // "engine::Node" becomes "Node". Without a colon rfind gives npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

void LogFailure(const Component& component, std::string_view during, const std::exception& error)
{
    Log::Error("{} on \"{}\", in {}: {}", TypeName(typeid(component)), component.GetNode().Path(), during,
               error.what());
}

World::World()
{
    top.activeInHierarchy = true;
    top.sizeDelta = {CanvasWidth, CanvasHeight};
}

World& World::Instance()
{
    static World world;
    return world;
}

void World::Update()
{
    StartNewComponents();
    // Time left over is carried to the next frame. Were the fixed step 0.02, a frame of 0.05 would
    // call FixedUpdate twice and keep 0.01.
    for (fixedTimeOwed += Clock::DeltaTime(); fixedTimeOwed >= Clock::FixedDeltaTime;
         fixedTimeOwed -= Clock::FixedDeltaTime)
        CallStarted("FixedUpdate", &Component::FixedUpdate);
    CallStarted("Update", &Component::Update);
    tasks.Run(TaskPhase::AfterUpdate);
    StartNewComponents();
    CallStarted("LateUpdate", &Component::LateUpdate);

    // The list is swapped out first, so nodes doomed by these callbacks wait for the next frame.
    for (const Ref<Node>& node : std::exchange(doomed, {}))
        if (node)
            node->DestroyNow();
    // The request is cleared before loading, so a load that throws is not tried again each frame,
    // and a request made during the load survives for the next one.
    if (const auto name = std::exchange(requestedScene, std::nullopt))
        LoadScene(*name, std::exchange(requestedHandover, {}));
    else if (held)
        StepHeldScene();
    // Components of a scene loaded just now get their Start before it is drawn, and the layout is
    // settled after whatever Start changed.
    StartNewComponents();
    Layout::Flush();
}

void World::EndFrame()
{
    // A whole scene takes milliseconds to give back; what is left after this goes in the frames that follow.
    constexpr std::chrono::microseconds FreeingSlice{1000};
    tasks.Run(TaskPhase::EndOfFrame);
    FreeDestroyed(std::chrono::steady_clock::now() + FreeingSlice);
}

void World::FreeDestroyed(std::optional<std::chrono::steady_clock::time_point> until)
{
    while (!graveyard.empty())
    {
        if (until && std::chrono::steady_clock::now() >= *until)
            return;
        // A node that still holds something is taken apart instead of freed: with children A and
        // B, the queue goes from P to A, B, P. Its next turn finds P empty and frees it, so the
        // time is checked between single objects even in a deep tree.
        auto* node = dynamic_cast<Node*>(graveyard.front().get());
        if (!node || (node->components.empty() && node->children.empty()))
        {
            graveyard.pop_front();
            continue;
        }
        // In the order of the node's own destructor: its components, then its children, the first child first, and
        // the node itself after them, so that none outlives its parent.
        std::exchange(node->components, {}).clear();
        node->visuals.clear();
        std::vector<std::unique_ptr<Node>> children = std::exchange(node->children, {});
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            graveyard.push_front(std::move(*child));
    }
}

void World::RefreshRunning()
{
    if (!std::exchange(runningIsStale, false))
        return;
    running.clear();
    CollectRunning(top);
}

void World::CollectRunning(const Node& node)
{
    for (const auto& component : node.components)
        if (component->running)
        {
            running.push_back(component.get());
            hasUnstarted |= !component->started;
        }
    for (const auto& child : node.children)
        if (child->activeInHierarchy)
            CollectRunning(*child);
}

// A Start may add further components, so this repeats until a pass finds none unstarted. `started`
// is set before the call, so a Start that throws is not called again.
void World::StartNewComponents()
{
    for (RefreshRunning(); std::exchange(hasUnstarted, false); RefreshRunning())
        for (Component* component : running)
            if (component->running && !std::exchange(component->started, true))
                RunGuarded(*component, "Start", [component] { component->Start(); });
}

void World::CallStarted(std::string_view during, void (Component::*callback)())
{
    RefreshRunning();
    // Asked again before each call, since an earlier callback may have stopped this component;
    // such changes only mark the list stale.
    for (Component* component : running)
        if (component->running && component->started)
            RunGuarded(*component, during, [&] { (component->*callback)(); });
}

void World::Broadcast(std::string_view during, const std::function<void(Component&)>& call)
{
    RefreshRunning();
    for (Component* component : running)
        if (component->running)
            RunGuarded(*component, during, [&] { call(*component); });
}

void World::ActivateTogether(const std::vector<Node*>& nodes)
{
    std::vector<Component*> affected;
    for (Node* node : nodes)
    {
        node->activeSelf = true;
        node->InvalidateLayout();
        node->UpdateActiveFlags(affected);
    }
    for (Component* component : affected)
        component->SyncWithNode();
}

// Works in rounds over all the nodes: flags, then the components' reaction to them, then teardown,
// and only then the marks and the burial. A callback thus meets the whole group already inactive,
// but none of it marked as destroyed yet.
void World::DestroyTogether(const std::vector<Node*>& roots)
{
    std::vector<Node*> nodes;
    std::vector<Component*> components;
    for (Node* root : roots)
        root->CollectSubtree(nodes);
    for (Node* node : nodes)
    {
        node->dying = true;
        node->activeInHierarchy = false;
        for (const auto& component : node->components)
            components.push_back(component.get());
    }

    for (Component* component : components)
        component->SyncWithNode();
    for (Component* component : components)
        component->TearDown();

    // Collected afresh, since the callbacks may have added to the doomed trees.
    nodes.clear();
    for (Node* root : roots)
        root->CollectSubtree(nodes);
    for (Node* node : nodes)
    {
        for (const auto& component : node->components)
            component->MarkDestroyed();
        node->MarkDestroyed();
    }
    // A root without a parent is not buried.
    for (Node* root : roots)
        if (root->parent)
            Bury(root->Detach());
    RequestRedraw();
}

void World::DestroyScene(const std::vector<Ref<Node>>& spared)
{
    std::erase_if(kept, [](const Ref<Node>& node) { return !node; });
    // Gathered apart from the children, because the destruction detaches roots from that list.
    // Those already dying are left to the call that is destroying them.
    std::vector<Node*> roots;
    for (const auto& root : top.children)
        if (!root->dying && std::ranges::find(kept, root.get()) == kept.end() &&
            std::ranges::find(spared, root.get()) == spared.end())
            roots.push_back(root.get());
    DestroyTogether(roots);
}

void World::LoadScene(const std::string& name, std::any carried)
{
    // Read first: a scene that can't be read throws while the one that shows is still whole.
    SceneFile scene(name);
    // The held build goes first: its unfinished roots are children of `top` as well, and
    // DestroyScene takes them along.
    held.reset();
    DestroyScene();
    // Set before building, so that callbacks run by the activation already see the new name and
    // handover.
    sceneName = name;
    handover = std::move(carried);
    Clock::MarkSceneLoaded();
    scene.Build(top);
}

void World::LoadSceneHeld(const std::string& name)
{
    held = HeldScene{.Build = std::make_unique<HeldSceneBuild>(name, top)};
}

void World::AllowHeldActivation()
{
    if (held)
        held->Allowed = true;
}

void World::StepHeldScene()
{
    // What a frame may spend on building, leaving the rest of it to the scene that shows meanwhile.
    constexpr std::chrono::microseconds Slice{3000};
    // The pictures that will show first are decoded on other threads while the current scene plays on.
    constexpr std::size_t PicturesPrepared = 4;
    // The frame that completes the build only starts on the pictures, so the swap comes in a later
    // frame at the earliest, even if it was allowed long before.
    if (!held->Build->Done())
    {
        if (held->Build->Step(std::chrono::steady_clock::now() + Slice))
            Image::PrepareLargestPictures(held->Build->ActiveRoots(), PicturesPrepared);
    }
    else if (held->Allowed)
        ActivateHeldScene();
}

void World::ActivateHeldScene()
{
    // Taken out before any callback runs, so that one of them can start another held load without
    // touching this one.
    HeldScene scene = std::move(*std::exchange(held, std::nullopt));
    // The new roots already stand beside the old ones and would go with them if they weren't
    // spared.
    DestroyScene(scene.Build->Roots());
    sceneName = scene.Build->Name();
    handover.reset();
    Clock::MarkSceneLoaded();
    std::vector<Node*> active;
    for (const Ref<Node>& root : scene.Build->ActiveRoots())
        if (root)
            active.push_back(root.Pointer());
    ActivateTogether(active);
}

void World::Clear()
{
    held.reset();
    DestroyScene();
    // The kept nodes outlast the first round and go in the second, so the scene's own nodes are
    // torn down while they are still there.
    kept.clear();
    DestroyScene();
    // Cleared only now, since the callbacks above may have requested a scene.
    requestedScene.reset();
    requestedHandover.reset();
    handover.reset();
    sceneName.clear();
    // Drops the ended tasks before the components that own them are freed.
    tasks.Run(TaskPhase::EndOfFrame);
    FreeDestroyed(std::nullopt);
}

} // namespace engine
