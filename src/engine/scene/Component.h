#pragma once

#include "engine/base/Object.h"
#include "engine/scene/AsyncTask.h"

#include <string_view>

namespace engine
{

class Fields;
class Node;

// A piece of behaviour or of looks on a node. An exception that leaves a callback is logged, and the frame goes on.
class Component : public Object
{
public:
    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return running; }
    // Takes the component off its node at once.
    void Remove();

    // Shorthands for the node's operations of the same names.
    Ref<Node> Find(std::string_view path) const;
    Node& At(std::string_view path) const;
    template <class T>
    Ref<T> Find(std::string_view path) const;
    template <class T>
    T& At(std::string_view path) const;
    template <class T>
    Ref<T> Get() const;

    // Runs the task's first step now. It ends when the node is deactivated or the component destroyed; on an inactive
    // node it does not start, and an error is logged.
    TaskHandle StartTask(AsyncTask task);
    void StopAllTasks();

    // Lists the values that a scene file can set and that a clone takes over.
    virtual void Describe(Fields&) {}

    // Once, when the node first becomes active in the hierarchy. Scene references are already set.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first `Update`.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only after `Awake`.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // The window was closed or the process was asked to end: the last chance to save.
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class World;

    void SyncWithNode();
    void TearDown();

    Node* node = nullptr;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool dying = false;
};

} // namespace engine
