/*
 * Works out a component's callbacks from its enabled flag, its node's activity and whether it is
 * dying. SetEnabled and TearDown change a flag and leave it to SyncWithNode to find which
 * callbacks are due. A disabled component keeps its tasks as long as its node stays active.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine
{

void Component::SetEnabled(bool value)
{
    if (std::exchange(enabled, value) == value)
        return;
    node->InvalidateLayout();
    SyncWithNode();
}

void Component::Remove()
{
    if (dying)
        return;
    SetEnabled(false);
    TearDown();
    MarkDestroyed();
    node->Detach(*this);
}

Ref<Node> Component::Find(std::string_view path) const
{
    return node->Find(path);
}

Node& Component::At(std::string_view path) const
{
    return node->At(path);
}

TaskHandle Component::StartTask(AsyncTask task)
{
    if (node->ActiveInHierarchy() && !dying)
        return World::Instance().Tasks().Start(*this, std::move(task));
    if (!node->dying && !dying)
        Log::Error("{} can't start a task on the inactive node \"{}\"", TypeName(typeid(*this)), node->Path());
    return {};
}

void Component::StopAllTasks()
{
    World::Instance().Tasks().StopAll(*this);
}

// Compares states instead of replaying changes, so it stays right when a callback changes them again.
void Component::SyncWithNode()
{
    if (!node->ActiveInHierarchy())
        StopAllTasks();
    else if (!dying && !std::exchange(awake, true))
        RunGuarded(*this, "Awake", [this] { Awake(); });

    // Read after Awake, which may itself have disabled the component. `running` is then stored
    // before the callbacks, so a nested call does not fire them twice.
    const bool shouldRun = enabled && !dying && node->ActiveInHierarchy();
    if (std::exchange(running, shouldRun) == shouldRun)
        return;
    World::Instance().OnRunningChanged();
    World::Instance().RequestRedraw();
    if (shouldRun)
        RunGuarded(*this, "OnEnable", [this] { OnEnable(); });
    else
        RunGuarded(*this, "OnDisable", [this] { OnDisable(); });
}

void Component::TearDown()
{
    if (std::exchange(dying, true))
        return;
    // With `dying` set this can disable but not wake or enable. Tasks are stopped separately,
    // because the node may still be active.
    SyncWithNode();
    StopAllTasks();
    if (awake)
        RunGuarded(*this, "OnDestroy", [this] { OnDestroy(); });
}

} // namespace engine
