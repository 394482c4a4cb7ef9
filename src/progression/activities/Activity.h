#pragma once

#include "core/Prelude.h"
#include "engine/storage/Package.h"

// What the jobs panel and the hobbies panel have in common.
namespace heartwick::Activity
{

// The packages with the viewers' pictures, which are released with this object.
class Pictures
{
public:
    Pictures() = default;
    Pictures(const Pictures&) = delete;
    ~Pictures();

    AsyncTask Load();
    bool IsLoaded() const { return avatars != nullptr; }
    // Both take the frame, 1 or 2. A parallel event brings its own pictures of jobs and hobbies.
    SpritePtr Idle(int frame) const;
    SpritePtr Busy(std::string_view stem, int frame) const;

private:
    PackagePtr avatars;
    PackagePtr eventData;
};

// Sparkles and a fanfare on a row that was unlocked or gilded.
void Celebrate(Node& row);
// Hands the back key on, as if the panel had no use for it.
void LeavePanel();

} // namespace heartwick::Activity
