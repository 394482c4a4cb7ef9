/*
 * Plays effects on a pool of sources and keeps one piece of music looping, at the volumes in
 * Settings. InitMusic waits for the asset manager, takes the loop and any lead-in from the track's
 * package and hands over to PlayMusic. That plays the lead-in as an effect and starts the loop a
 * little later on the Music source.
 */
#include "presentation/sound/Audio.h"

#include "content/integration/VantrelIntegration.h"
#include "content/packages/AssetBundleManager.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/hub/SceneComponents.h"
#include "core/save/Settings.h"
#include "engine/storage/Resources.h"
#include "presentation/events/PesManager.h"
#include "presentation/sound/MusicTrack.h"

namespace heartwick
{
namespace
{

constexpr float LeadInSeconds = 0.581f;

AudioClipPtr BuiltInClip(std::string_view name)
{
    return name.empty() ? nullptr : Resources::LoadAudio(std::string(name));
}

// An active event's track wins over the promotion's. Its lead-in is empty, so its loop starts
// straight away.
MusicTrack WantedMusic()
{
    if (Universe::PES && PesManager::ActivePES)
        return {PesManager::ActivePES->DataAssetBundleName, PesManager::ActivePES->MusicTrack, ""};
    return MusicForPromotion(VantrelIntegration::Promotion);
}

} // namespace

Ref<Audio> Audio::Current()
{
    return TheOnly<Audio>(".");
}

void Audio::Describe(Fields& fields)
{
    fields("Sources", Sources);
    fields("Music", Music);
    fields("Effect", Effect);
}

void Audio::PlayOnce(AudioFile file)
{
    // The lead-in has no built-in clip; InitMusic loads it. Until then it is null, and the
    // overload below ignores it.
    PlayOnce(file == AudioFile::MusicIntro ? MusicIntro : BuiltInClip(PlayedClipName(file)));
}

void Audio::PlayOnce(const AudioClipPtr& clip, float volume)
{
    if (!clip)
        return;
    if (volume == EffectsVolume)
        volume = Settings::EffectsVolume();
    // The lead-in plays in the effects pool but belongs to the music, so the music's volume
    // overrides any that was passed.
    if (Contains(clip->Name(), "Main Loop Intro"))
        volume = Settings::MusicVolume();
    const auto source = FindAvailableSource();
    if (!source || volume == 0 || (!focus && Contains(clip->Name(), "hoverselect")))
        return;
    source->SetVolume(volume);
    source->Clip = clip;
    source->Loop = false;
    source->Play();
}

AudioClipPtr Audio::GetAudioClip(AudioFile audioFile) const
{
    return BuiltInClip(SharedClipName(audioFile));
}

void Audio::PlayWithVolume(float volume)
{
    Effect->Stop();
    Effect->SetVolume(volume);
    Effect->Play();
}

Ref<AudioSource> Audio::FindAvailableSource() const
{
    for (const auto& source : Sources)
        if (source && !source->IsPlaying())
            return source;
    return nullptr;
}

void Audio::SetVolume(bool forcePlay)
{
    for (const auto& source : Sources)
        if (source)
            source->SetVolume(Settings::EffectsVolume());
    if (!Music)
        return;
    Music->SetVolume(Settings::MusicVolume());
    if (Settings::MusicVolume() == 0)
        Music->Pause();
    else if (forcePlay)
        ResumeMusic();
}

void Audio::ResumeMusic()
{
    if (Music->IsPaused())
        Music->Resume();
    else if (!Music->IsPlaying() && Music->Clip)
        Music->Play();
}

AsyncTask Audio::InitMusic()
{
    // A load spans several frames, and a slider may ask again meanwhile. The flag turns those
    // calls away, so that only one load runs.
    if (loadingMusic || Music->IsPlaying() || Settings::MusicVolume() == 0)
        co_return;
    loadingMusic = true;
    const MusicTrack track = WantedMusic();
    while (!GameState::AssetManager || !GameState::AssetManager->Initialized)
        co_await NextFrame{};
    AssetBundleAsync request = GameState::AssetManager->GetBundleAsync(track.Bundle, Universe::PES);
    const PackagePtr bundle = co_await request;
    // Cleared before the test for failure, so that a later call can try again.
    loadingMusic = false;
    if (!bundle)
        co_return;
    MusicIntro = track.LeadIn.empty() ? nullptr : bundle->LoadAudio(track.LeadIn);
    MusicLoop = bundle->LoadAudio(track.Loop);
    // Released only once both clips have been taken from it.
    GameState::AssetManager->UnloadBundle(bundle);
    PlayMusic(!track.LeadIn.empty());
}

void Audio::PlayMusic(bool mainMusic)
{
    if (Music->IsPlaying())
        return;
    // Passing true could make ResumeMusic start the previous clip before the new one is set.
    SetVolume(false);
    Music->Loop = true;
    Music->Clip = MusicLoop;
    if (!mainMusic)
        return Music->Play();
    PlayOnce(AudioFile::MusicIntro);
    // The volume may have dropped to 0 during the load. PlayOnce then drops the lead-in, and this
    // test holds back the loop.
    if (Settings::MusicVolume() > 0)
        Music->PlayDelayed(LeadInSeconds);
}

} // namespace heartwick
