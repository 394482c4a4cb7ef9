/*
 * Moves the clocks of the entries on each track, hands over from one entry to the next and lays
 * the result over a skeleton. Setting an animation replaces a track's current entry at once,
 * adding one queues it, and Update starts queued entries and drops tracks with nothing left to do.
 * Apply changes only the skeleton, never the tracks. It blends from whatever the bones and slots
 * already hold, so they must be in the setup pose beforehand, and the world transforms must be
 * worked out afterwards.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/base/Log.h"

#include <cmath>

namespace engine
{

float AnimationState::TrackEntry::AnimationTime() const
{
    // Zero has to be caught here, because fmod by zero gives NaN. With a duration of 2, a time of
    // 5 gives 1 when looping and 2 when not.
    const float duration = Duration();
    if (duration <= 0)
        return 0;
    return Loop ? std::fmod(Time, duration) : std::min(Time, duration);
}

const Animation* AnimationState::Find(std::string_view name) const
{
    const Animation* found = data->FindAnimation(name);
    if (!found)
        Log::Warning("The skeleton has no animation {}", name);
    return found;
}

void AnimationState::Start(Track& track, TrackEntry entry)
{
    // Without a mix time the old entry is not kept, and pointers to it die once nothing else
    // shares it.
    if (entry.MixDuration > 0 && track.Current)
        entry.MixingFrom = std::move(track.Current);
    track.Current = std::make_shared<TrackEntry>(std::move(entry));
}

AnimationState::TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop, float mixDuration)
{
    const Animation* animation = Find(name);
    if (!animation)
        return nullptr;
    // The lookup creates a missing track, so it waits until the name is known: IsMoving and Apply
    // dereference Current unchecked, and a track without one must not stay in the map.
    Track& playing = tracks[track];
    playing.Queue.clear();
    Start(playing, {animation, std::string(name), loop, 0, 1, mixDuration});
    return playing.Current.get();
}

AnimationState::TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay)
{
    const Animation* animation = Find(name);
    if (!animation)
        return nullptr;
    Track& playing = tracks[track];
    // With nothing ahead to wait for, the entry starts at once and the delay is not used.
    if (!playing.Current)
        return SetAnimation(track, name, loop);
    // The mix duration is 0, so the entry cuts in unless the caller sets one. The returned pointer
    // is into the queue and dies when the entry starts, since Start moves it into an object of its
    // own.
    return &playing.Queue.emplace_back(TrackEntry{animation, std::string(name), loop, 0, 1, 0, 0, delay});
}

AnimationState::TrackEntry& AnimationState::SetEmptyAnimation(int track, float mixDuration)
{
    Track& playing = tracks[track];
    playing.Queue.clear();
    // With no mix time, or nothing to mix from, the next Update drops the track unless something
    // has been queued behind.
    Start(playing, {nullptr, {}, false, 0, 1, mixDuration});
    return *playing.Current;
}

AnimationState::TrackEntry& AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay)
{
    Track& playing = tracks[track];
    if (!playing.Current)
        return SetEmptyAnimation(track, mixDuration);
    return playing.Queue.emplace_back(TrackEntry{nullptr, {}, false, 0, 1, mixDuration, 0, delay});
}

void AnimationState::ClearTrack(int track)
{
    tracks.erase(track);
}

void AnimationState::ClearTracks()
{
    tracks.clear();
}

const AnimationState::TrackEntry* AnimationState::GetCurrent(int track) const
{
    const auto found = tracks.find(track);
    // The empty animation counts as nothing playing, even while the old entry is still mixing out.
    return found == tracks.end() || !found->second.Current || !found->second.Current->Played
               ? nullptr
               : found->second.Current.get();
}

void AnimationState::Update(float seconds)
{
    for (auto playing = tracks.begin(); playing != tracks.end();)
    {
        Track& track = playing->second;
        if (TrackEntry* entry = track.Current.get())
        {
            entry->Time += seconds * entry->TimeScale;
            // The mix runs in plain seconds, so it ends on time even if TimeScale is 0.
            entry->MixTime += seconds;
            if (entry->MixingFrom)
            {
                entry->MixingFrom->Time += seconds * entry->MixingFrom->TimeScale;
                if (entry->MixTime >= entry->MixDuration)
                    entry->MixingFrom.reset();
            }
            // One long step can pass several queued entries, hence the loop, and Start replaces
            // Current, so it is read afresh each time. Time is not wrapped for looping entries, so
            // a loop gives way after its first pass plus the delay. With a duration of 1, a delay
            // of 0.5, a TimeScale of 2 and a time of 1.7, 0.1 seconds are left over for the next
            // entry.
            while (!track.Queue.empty() && track.Current->Time >= track.Current->Duration() + track.Queue.front().Delay)
            {
                // The time beyond the start carries over, so a queue does not drift with the frame rate.
                const float over = (track.Current->Time - track.Current->Duration() - track.Queue.front().Delay) /
                                   std::max(track.Current->TimeScale, 1e-6f);
                TrackEntry next = std::move(track.Queue.front());
                track.Queue.pop_front();
                next.Time = over * next.TimeScale;
                Start(track, std::move(next));
            }
        }
        // An empty entry has to stay while the old one mixes out or others wait behind it.
        const bool cleared =
            !track.Current || (!track.Current->Played && !track.Current->MixingFrom && track.Queue.empty());
        playing = cleared ? tracks.erase(playing) : std::next(playing);
    }
}

// TimeScale is not looked at, so a paused entry with time left still counts as moving.
bool AnimationState::IsMoving() const
{
    return std::ranges::any_of(tracks, [](const auto& each) {
        const Track& track = each.second;
        const TrackEntry& entry = *track.Current;
        return entry.MixingFrom || entry.MixTime < entry.MixDuration || !track.Queue.empty() ||
               (entry.Played && entry.Duration() > 0 && (entry.Loop || entry.Time < entry.Duration()));
    });
}

// Bones and slots are matched by index, so the skeleton must be built from the same data.
void AnimationState::Apply(Skeleton& skeleton) const
{
    for (const auto& [number, track] : tracks)
    {
        const TrackEntry& entry = *track.Current;
        const float alpha = entry.MixDuration > 0 ? std::min(1.0f, entry.MixTime / entry.MixDuration) : 1;
        // A new animation is blended over the old one at full weight: at alpha 0.25, rotations of
        // 40 and 80 give 50. The empty animation has nothing to blend in, so the old entry itself
        // fades towards what lies beneath.
        if (entry.MixingFrom)
            ApplyEntry(*entry.MixingFrom, entry.Played ? 1 : 1 - alpha, skeleton);
        if (entry.Played)
            ApplyEntry(entry, alpha, skeleton);
    }
}

void AnimationState::ApplyEntry(const TrackEntry& entry, float alpha, Skeleton& skeleton) const
{
    // Attachments cannot be blended and switch at any alpha above 0, so an entry without weight
    // must stop here.
    if (!entry.Played || alpha <= 0)
        return;
    const Animation& animation = *entry.Played;
    const float time = entry.AnimationTime();
    for (const BoneTimeline& timeline : animation.Bones)
    {
        const auto values = Sample(timeline.Keys, time);
        const BoneData& setup = data->Bones()[static_cast<std::size_t>(timeline.Bone)];
        Skeleton::Bone& bone = skeleton.Bones()[static_cast<std::size_t>(timeline.Bone)];
        // Targets are built from the setup pose and not from the current value, so a higher track
        // replaces a lower one and does not add to it.
        const auto blend = [alpha](float& value, float target) { value += (target - value) * alpha; };
        switch (timeline.What)
        {
        case BoneTimeline::Property::Rotate:
            blend(bone.Rotation, setup.Rotation + values[0]);
            break;
        case BoneTimeline::Property::Translate:
            blend(bone.X, setup.X + values[0]);
            blend(bone.Y, setup.Y + values[1]);
            break;
        case BoneTimeline::Property::Scale:
            blend(bone.ScaleX, setup.ScaleX * values[0]);
            blend(bone.ScaleY, setup.ScaleY * values[1]);
            break;
        }
    }
    for (const AttachmentTimeline& timeline : animation.Attachments)
    {
        // This finds the first key later than the time, so the one before it is in force. Before
        // the first key the slot keeps what it shows.
        const auto after = std::ranges::upper_bound(timeline.Keys, time, {}, &std::pair<float, std::string>::first);
        if (after != timeline.Keys.begin())
            skeleton.SetAttachment(timeline.Slot, (after - 1)->second);
    }
    for (const ColorTimeline& timeline : animation.Colors)
    {
        const auto values = Sample(timeline.Keys, time);
        Color& tint = skeleton.Slots()[static_cast<std::size_t>(timeline.Slot)].Tint;
        // Unlike bone values, a keyed colour stands alone and is not combined with the slot's
        // setup tint.
        tint = {tint.R + (values[0] - tint.R) * alpha, tint.G + (values[1] - tint.G) * alpha,
                tint.B + (values[2] - tint.B) * alpha, tint.A + (values[3] - tint.A) * alpha};
    }
}

} // namespace engine
