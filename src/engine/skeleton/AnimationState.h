#pragma once

#include "engine/skeleton/Skeleton.h"

#include <deque>
#include <map>

namespace engine
{

// Plays animations on numbered tracks. Every frame the skeleton starts from its setup pose and the tracks are laid
// over it, lowest first, so a higher track wins wherever both move the same thing. A new animation on a track can
// blend in from the old one over a mix time; an animation queued behind another starts when that one has played.
class AnimationState
{
public:
    struct TrackEntry
    {
        // None for the empty animation, which clears its track once it has mixed in.
        const Animation* Played = nullptr;
        std::string Name;
        bool Loop = false;
        float Time = 0;
        // This track's speed.
        float TimeScale = 1;
        float MixDuration = 0;
        float MixTime = 0;
        // A queued entry starts this long after the one before it has played through.
        float Delay = 0;
        std::shared_ptr<TrackEntry> MixingFrom;

        float Duration() const { return Played ? Played->Duration : 0; }
        bool HasPlayedThrough() const { return Time >= Duration(); }
        // Where in the animation the entry stands: looping round, or held at the end.
        float AnimationTime() const;
    };

    explicit AnimationState(SkeletonDataPtr skeletonData) : data(std::move(skeletonData)) {}

    // An unknown name is logged and changes nothing; it gives none.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop, float mixDuration = 0);
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntry& SetEmptyAnimation(int track, float mixDuration);
    TrackEntry& AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    const TrackEntry* GetCurrent(int track) const;

    void Update(float seconds);
    void Apply(Skeleton& skeleton) const;
    // Whether the pose can still change as time goes by.
    bool IsMoving() const;

private:
    struct Track
    {
        std::shared_ptr<TrackEntry> Current;
        std::deque<TrackEntry> Queue;
    };

    const Animation* Find(std::string_view name) const;
    void Start(Track& track, TrackEntry entry);
    void ApplyEntry(const TrackEntry& entry, float alpha, Skeleton& skeleton) const;

    SkeletonDataPtr data;
    std::map<int, Track> tracks;
};

} // namespace engine
