#pragma once

#include <cstdint>
#include <vector>

namespace heartwick
{

// What a timed object changed during an update.
enum class UpdateType : std::uint8_t
{
    None,
    Money,
    Skill
};

// Something that game time drives: a job, a hobby, a character or a date. See GameState::RegisterUpdate.
class IUpdateable
{
public:
    // Leaves the frame loop, so that the loop never meets a dead object.
    virtual ~IUpdateable();

    // `dt` is game time in seconds and may be anything from one frame to a boosted week.
    virtual UpdateType PerformUpdate(float dt) = 0;
    // Writes the running timer to the save store.
    virtual void SaveCurrentTime() = 0;
};

// Gives `dt` to each of the objects that is a `Kind`. An update may start or stop any object, itself included, so the
// walk checks its place after each.
template <class Kind = IUpdateable>
void AdvanceEach(const std::vector<IUpdateable*>& objects, float dt)
{
    for (std::size_t i = 0; i < objects.size();)
    {
        IUpdateable* const object = objects[i];
        if (dynamic_cast<Kind*>(object))
            object->PerformUpdate(dt);
        if (i < objects.size() && objects[i] == object)
            ++i;
    }
}

} // namespace heartwick
