#pragma once

#include <cstdint>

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

} // namespace heartwick
