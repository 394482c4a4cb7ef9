/*
 * Takes a spoken line from request to playback. SetVoiceover schedules the line at once when its
 * slot holds the right package; otherwise it queues the line and starts a load, and
 * OnBundleArrived asks for it again. Update then waits out the delay and calls Play, which checks
 * that the package is still the one the clip came from. There is one queued line, one scheduled
 * line and one audio source for all slots, so a later request replaces an earlier one.
 */
#include "presentation/sound/Voiceover.h"

#include "content/packages/AssetBundleManager.h"
#include "core/data/Universe.h"
#include "core/format/DisplayNames.h"
#include "core/hub/GameState.h"
#include "core/hub/SceneComponents.h"
#include "core/save/Settings.h"
#include "presentation/CastRequests.h"
#include "presentation/sound/VoiceRules.h"

namespace heartwick
{
namespace
{

using BundleType = Voiceover::BundleType;

constexpr float LineDelaySeconds = 0.5f;

bool IsShowing(const Node& canvas, std::string_view path)
{
    const auto popup = canvas.Find(path);
    return popup && popup->ActiveSelf();
}

// The guide and the event introductions are not to be talked over.
bool IsInterrupting(const Node& canvas, BundleType type)
{
    // Each of the two kinds may speak over its own popup but not over the other's; Boy and Album
    // lines give way to both.
    return (type != BundleType::Zivi && IsShowing(canvas, "Popups/Intro Tutorial")) ||
           (type != BundleType::Intro && IsShowing(canvas, "Popups/Modern Intro"));
}

// Lines may share a recording: the package's "Takes" then has a row "line`recording" for each.
AudioClipPtr FindClip(const Package& bundle, std::string_view id)
{
    if (AudioClipPtr clip = bundle.LoadAudio(id))
        return clip;
    // A missing table reads as empty text, and a row without exactly two cells is skipped.
    for (const Row& take : ReadTable(bundle.LoadText("Takes").value_or("")))
        if (take.size() == 2 && EqualsIgnoreCase(take[0], id))
            return bundle.LoadAudio(take[1]);
    return nullptr;
}

} // namespace

Ref<Voiceover> Voiceover::Current()
{
    return TheOnly<Voiceover>(".");
}

void Voiceover::Describe(Fields& fields)
{
    fields("VoiceoverSource", VoiceoverSource);
}

bool Voiceover::HasVolume()
{
    return Settings::VoiceVolume() > 0 && Universe::Rules().HasVoices;
}

std::string Voiceover::GetBundleName(GirlName girl, bool forceFullVoices)
{
    // Forcing replaces only the player's setting: a DLC speaker still gets the short set.
    const bool full = SpeaksInFull(CastRequests::TypeOf(girl), forceFullVoices || Settings::FullVoicesEnabled());
    return VoicePackage(VoiceStem(girl), full);
}

bool Voiceover::Holds(BundleType type, GirlName girl)
{
    const PackagePtr& bundle = SlotOf(type).Bundle;
    // The name depends on the full voices setting, so for a speaker who follows it, a change of
    // the setting makes the held package count as the wrong one.
    return bundle && bundle->Name().starts_with(GetBundleName(girl));
}

void Voiceover::SetVoiceover(BundleType type, std::string_view id, GirlName girl)
{
    // A refused request isn't queued and loads nothing.
    if (IsInterrupting(GetNode(), type))
        return;
    if (!id.empty())
    {
        const Line line{type, girl, std::string(id)};
        if (Holds(type, girl))
            return Schedule(line);
        queued = line;
    }
    PreloadBundle(type, girl);
}

void Voiceover::PreloadBundle(BundleType type, GirlName girl)
{
    if (type == BundleType::Zivi)
        girl = GirlName::Unknown;
    Slot& slot = SlotOf(type);
    const std::string wanted = GetBundleName(girl);
    if (Holds(type, girl) || slot.Loading == wanted)
        return;
    // Must come before Loading is set and the request number is copied, because it clears the one
    // and raises the other.
    UnloadBundle(type);
    if (!Universe::Rules().HasVoices || !GameState::AssetManager)
        return;
    // The source is shared, so this also cuts off a line that came from another slot.
    VoiceoverSource->Stop();
    slot.Loading = wanted;
    // The number is copied at the time of asking. If this load is number 5 and the speaker changes
    // again, the slot moves on to 6, and the answer to 5 is recognised as stale.
    const auto onArrived = [this, type, request = slot.Request](const PackagePtr& bundle) {
        OnBundleArrived(type, request, bundle);
    };
    GameState::AssetManager->GetBundle(wanted, false, {this, onArrived});
}

AsyncTask Voiceover::PreloadBundleAsync(BundleType type, GirlName girl)
{
    const Ref<Voiceover> self = this;
    PreloadBundle(type, girl);
    // The reference is tested first after each frame, since the component may be destroyed during
    // the wait. The wait also ends when a load brings no package.
    while (self && !SlotOf(type).Loading.empty())
        co_await NextFrame{};
}

void Voiceover::OnBundleArrived(BundleType type, int request, PackagePtr bundle)
{
    Slot& slot = SlotOf(type);
    if (request != slot.Request)
    {
        // Nobody holds a late package, so it is given back here.
        if (bundle)
            GameState::AssetManager->UnloadBundle(bundle);
        return;
    }
    slot.Loading.clear();
    slot.Bundle = std::move(bundle);
    // Going through SetVoiceover repeats the test for interrupting popups. If the load failed,
    // Holds is false and the line stays queued.
    if (queued && queued->Type == type && Holds(type, queued->Speaker))
        SetVoiceover(type, queued->Id, queued->Speaker);
}

// Also disowns a load that is under way.
void Voiceover::UnloadBundle(BundleType type)
{
    Slot& slot = SlotOf(type);
    if (slot.Bundle && GameState::AssetManager)
        GameState::AssetManager->UnloadBundle(slot.Bundle, true);
    // Raising the number is what makes OnBundleArrived reject a load still under way.
    slot = {nullptr, "", slot.Request + 1};
}

void Voiceover::OnDestroy()
{
    for (const BundleType type : {BundleType::Boy, BundleType::Zivi, BundleType::Album, BundleType::Intro})
        UnloadBundle(type);
}

void Voiceover::Schedule(const Line& line)
{
    const Package& bundle = *SlotOf(line.Type).Bundle;
    AudioClipPtr clip = FindClip(bundle, line.Id);
    // A line without a recording changes nothing, so one scheduled earlier keeps its turn.
    if (!clip)
        return;
    scheduled = line;
    scheduledClip = std::move(clip);
    newId = fmt::format("{}_{}", Utilities::ToFriendlyString(line.Speaker), line.Id);
    desiredBundleName = bundle.Name();
    queued.reset();
}

void Voiceover::Update()
{
    // Only a change of id starts the delay: the same line asked for twice in a row plays once, and
    // a different line asked for during the delay starts it afresh.
    if (newId != currentId)
    {
        currentId = newId;
        audioDelay = LineDelaySeconds;
    }
    else if (audioDelay > 0 && (audioDelay -= Clock::DeltaTime()) <= 0)
        Play();
}

void Voiceover::Play()
{
    const PackagePtr& bundle = SlotOf(scheduled.Type).Bundle;
    // The slot may have been emptied or refilled during the delay. The line is then dropped, not
    // retried, since the delay has already run out.
    if (Settings::VoiceVolume() == 0 || !VoiceoverSource || !bundle || bundle->Name() != desiredBundleName)
        return;
    VoiceoverSource->Stop();
    VoiceoverSource->SetVolume(Settings::VoiceVolume() *
                               CastRequests::VoiceVolume(scheduled.Speaker, Settings::FullVoicesEnabled()));
    VoiceoverSource->Clip = scheduledClip;
    VoiceoverSource->Play();
}

void Voiceover::CacheBundles()
{
    CacheBundle(GetBundleName(GirlName::Unknown, true));
    for (const GirlName girl : CastRequests::UnlockedUnder(GetNode()))
        CacheBundle(GetBundleName(girl, true));
}

void Voiceover::CacheBundle(const std::string& bundleName)
{
    if (!HasVolume() || GameState::AssetManager->IsCached(bundleName))
        return;
    // The downloaded name is built with full voices forced, but the current character's is not, so
    // the two match only if that character speaks in full now.
    const auto release = [this, bundleName](const PackagePtr& bundle) {
        if (!bundle)
            return;
        // The character on screen is about to need his, so the slot takes a share of it first.
        if (const auto current = CastRequests::Current(); current && bundleName == GetBundleName(*current))
            PreloadBundle(BundleType::Boy, *current);
        GameState::AssetManager->UnloadBundle(bundle);
    };
    GameState::AssetManager->GetBundle(bundleName, false, {this, release});
}

} // namespace heartwick
