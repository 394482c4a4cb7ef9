#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/TaskScheduler.h"

#include <any>
#include <chrono>
#include <deque>
#include <optional>

namespace engine
{

void LogFailure(const Component& component, std::string_view during, const std::exception& error);
// The name of a class without its namespaces.
std::string TypeName(const std::type_info& type);

template <class F>
void RunGuarded(const Component& component, std::string_view during, F&& code)
{
    try
    {
        code();
    }
    catch (const std::exception& error)
    {
        LogFailure(component, during, error);
    }
}

// The engine's side of the scene: it owns the tree, calls the components, and holds on to whatever is destroyed until
// the frame ends, so that no callback loses the ground under its feet.
class World
{
public:
    static World& Instance();

    Node& Top() { return top; }
    TaskScheduler& Tasks() { return tasks; }

    // The frame up to drawing, and what follows it.
    void Update();
    void EndFrame();
    // Calls every running component.
    void Broadcast(std::string_view during, const std::function<void(Component&)>& call);

    // Activates nodes so that all of them are active before the first `Awake`.
    static void ActivateTogether(const std::vector<Node*>& nodes);
    // Destroys nodes so that all of them are inactive before the first `OnDisable`.
    void DestroyTogether(const std::vector<Node*>& nodes);
    void DestroyAtFrameEnd(Node& node) { doomed.emplace_back(node); }
    void Bury(std::unique_ptr<Object> object) { graveyard.push_back(std::move(object)); }

    void RequestScene(std::string name, std::any carried = {})
    {
        requestedScene = std::move(name);
        requestedHandover = std::move(carried);
    }
    void LoadScene(const std::string& name, std::any carried = {});
    // What the load that built the scene carried, until it is taken.
    std::any& Handover() { return handover; }
    // Builds the next scene beside the current one, all of it inactive, so that nothing of it runs yet. It is built a
    // few milliseconds at the end of each frame.
    void LoadSceneHeld(const std::string& name);
    bool HasHeldScene() const { return held.has_value(); }
    bool IsHeldSceneBuilt() const { return held && held->Build->Done(); }
    // At the end of the frame in which it is built the current scene goes and the held one starts.
    void AllowHeldActivation();
    const std::string& SceneName() const { return sceneName; }
    void Keep(Node& root) { kept.emplace_back(root); }
    // Destroys everything, kept nodes too.
    void Clear();

    void OnRunningChanged() { runningIsStale = true; }
    void RequestRedraw() { needsRedraw = true; }
    bool TakeRedrawRequest() { return std::exchange(needsRedraw, false); }

private:
    World();
    void RefreshRunning();
    void CollectRunning(const Node& node);
    void StartNewComponents();
    void CallStarted(std::string_view during, void (Component::*callback)());
    // Destroys every root but the kept ones and those spared.
    void DestroyScene(const std::vector<Ref<Node>>& spared = {});
    // Gives back the memory of what was destroyed, until the time is up, or all of it.
    void FreeDestroyed(std::optional<std::chrono::steady_clock::time_point> until);

    Node top{""};
    TaskScheduler tasks;
    std::vector<Component*> running;
    bool runningIsStale = true;
    bool hasUnstarted = false;
    double fixedTimeOwed = 0;
    std::vector<Ref<Node>> doomed;
    // In the order of burial.
    std::deque<std::unique_ptr<Object>> graveyard;
    std::vector<Ref<Node>> kept;
    std::string sceneName;
    std::optional<std::string> requestedScene;
    std::any requestedHandover;
    std::any handover;
    struct HeldScene
    {
        std::unique_ptr<HeldSceneBuild> Build;
        bool Allowed = false;
    };
    std::optional<HeldScene> held;
    void StepHeldScene();
    void ActivateHeldScene();
    bool needsRedraw = true;
};

} // namespace engine
