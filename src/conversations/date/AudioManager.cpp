/*
 * Loads the date's voice package in the background, keeps its clips by lower-case name, and plays
 * them with talk events around each line. Awake starts the load, which waits for the asset
 * manager, fetches the bundle and hands it to TakeClips. Requests made before that queue in
 * clipRequests and are answered there, while later ones are answered at once. PlayVoiceover looks
 * up the same clip table and runs one Talk task per character, whose start and end events tell
 * listeners when to move a mouth.
 */
#include "conversations/date/AudioManager.h"

#include "content/packages/AssetBundleManager.h"
#include "conversations/date/AudioMixer.h"
#include "core/hub/GameState.h"
#include "core/hub/LoadingScreen.h"
#include "core/save/Settings.h"

#include <cmath>

namespace heartwick
{
namespace
{

// The logarithm of zero is minus infinity, so quieter volumes are raised to this one. It comes to
// -80 dB, the level that AudioMixer::DecibelsToLinear turns back into 0.
constexpr float SilentLinear = 0.0001f;

// What a package's other assets are, for the warning about them.
std::string_view AssetTypeName(std::string_view file)
{
    if (file.ends_with(".png"))
        return "Texture2D";
    if (file.ends_with(".txt") || file.ends_with(".json"))
        return "TextAsset";
    return "Object";
}

// Cuts at the last dot only, so "a.b.wav" gives "a.b". Without a dot, rfind returns npos and the
// whole name is kept.
std::string_view Stem(std::string_view file)
{
    return file.substr(0, file.rfind('.'));
}

} // namespace

float AudioManager::AudioLinearToDecibels(float linear)
{
    return 20 * std::log10(std::max(linear, SilentLinear));
}

void AudioManager::Describe(Fields& fields)
{
    fields("AssetBundleName", AssetBundleName);
    fields("AudioMixer", Mixer);
    fields("LoadingScreen", Loading);
}

void AudioManager::Awake()
{
    source = Get<AudioSource>();
    StartTask(LoadClips());
}

void AudioManager::Start()
{
    if (!Mixer)
        return;
    const Settings::Data settings = Settings::GetData();
    Mixer->SetFloat("SFXVolume", AudioLinearToDecibels(settings.EffectsVolume));
    Mixer->SetFloat("MusicVolume", AudioLinearToDecibels(settings.MusicVolume));
    Mixer->SetFloat("VoiceoverVolume", AudioLinearToDecibels(settings.VoiceVolume));
}

AsyncTask AudioManager::LoadClips()
{
    co_await Until([] { return GameState::AssetManager && GameState::AssetManager->Initialized; });
    const AssetBundleAsync request = GameState::AssetManager->GetBundleAsync(AssetBundleName, true);
    audioBundle = co_await request;
    if (!audioBundle)
    {
        // loaded stays false here, so later requests go on being queued. The loading screen has no
        // entry yet, so none needs completing.
        Log::Error("Failed to load {} for date", AssetBundleName);
        co_return;
    }
    if (Loading)
        loadId = Loading->AddLoad(1);
    // A frame for the loading screen to show its entry.
    co_await NextFrame{};
    TakeClips(*audioBundle);
    if (Loading)
        Loading->CompleteLoad(loadId);
}

// Names are lower-cased here and again at each lookup, so ids match in any case. Two files that
// differ only in case or extension share a key, and the later one wins.
void AudioManager::TakeClips(const Package& package)
{
    for (const std::string& name : package.AssetNames())
    {
        if (name.ends_with(".wav") || name.ends_with(".ogg"))
        {
            if (const AudioClipPtr clip = package.LoadAudio(name))
                audioClips[ToLower(Stem(name))] = clip;
        }
        else
            Log::Warning("Invalid asset type when loading {}: {}", package.Name(), AssetTypeName(name));
    }
    // Set before the answers go out, so a callback that asks for another clip gets it at once
    // instead of joining a queue that is no longer read. The exchange empties the member before
    // the first callback runs.
    loaded = true;
    for (const ClipRequest& request : std::exchange(clipRequests, {}))
        Answer(request);
}

void AudioManager::Answer(const ClipRequest& request) const
{
    const auto found = audioClips.find(ToLower(request.Id));
    if (found == audioClips.end())
        Log::Error("Invalid audio clip ID " + request.Id);
    // The callback is called for a missing clip too, with null and false.
    request.Respond(found == audioClips.end() ? nullptr : found->second, found != audioClips.end());
}

void AudioManager::RequestClip(const std::string& id, ClipCallback callback)
{
    if (id.empty())
        throw std::invalid_argument("ID cannot be null");
    if (!callback)
        throw std::invalid_argument("Callback cannot be null");
    // After the load there is nothing to wait for.
    if (loaded)
        Answer({id, std::move(callback)});
    else
        clipRequests.push_back({id, std::move(callback)});
}

void AudioManager::PlayVoiceover(const std::string& id, const std::string& character)
{
    const auto found = audioClips.find(ToLower(id));
    if (found == audioClips.end())
    {
        Log::Error("Invalid audio clip ID {}", id);
        return;
    }
    // Comes after the lookup, so an unknown id leaves the current line alone. Listeners hear the
    // old line end before the new one starts.
    EndAllTalkEvents();
    if (const auto running = characterTalkRoutines.find(character); running != characterTalkRoutines.end())
        running->second.Stop();
    characterTalkRoutines[character] = StartTask(Talk(character, found->second->Length()));
    if (source)
    {
        source->Clip = found->second;
        source->Play();
    }
}

// The name is taken by value because the task outlives the call that started it, and a reference
// could dangle across the wait.
AsyncTask AudioManager::Talk(std::string character, float seconds)
{
    OnTalkStart.Invoke(character);
    co_await Seconds(seconds);
    OnTalkEnd.Invoke(character);
}

// Finished routines stay in the map, so OnTalkEnd can reach a listener again for a character who
// is already silent.
void AudioManager::EndAllTalkEvents()
{
    for (const auto& [character, routine] : characterTalkRoutines)
    {
        OnTalkEnd.Invoke(character);
        routine.Stop();
    }
}

void AudioManager::CancelAll()
{
    if (source)
        source->Stop();
    EndAllTalkEvents();
}

void AudioManager::OnDestroy()
{
    if (audioBundle && GameState::AssetManager)
        GameState::AssetManager->UnloadBundle(audioBundle, true);
    audioBundle.reset();
    audioClips.clear();
}

} // namespace heartwick
