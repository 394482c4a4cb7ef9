#pragma once

#include "core/Prelude.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Package.h"

namespace heartwick
{

class AudioMixer;
class LoadingScreen;

// Plays a date's voice lines from its voice package, and says whose mouth moves while one plays.
class AudioManager final : public Component
{
public:
    using TalkEvent = Event<const std::string&>;
    using ClipCallback = Callback<AudioClipPtr, bool>;

    std::string AssetBundleName;
    Ref<AudioMixer> Mixer;
    Ref<LoadingScreen> Loading;
    TalkEvent OnTalkStart;
    TalkEvent OnTalkEnd;

    // 20 log10 of the volume, from -80 dB at silence.
    static float AudioLinearToDecibels(float linear);

    void PlayVoiceover(const std::string& id, const std::string& character);
    void CancelAll();
    // Answers once the clips are loaded, or at once after that. Throws std::invalid_argument for an empty id or no
    // callback.
    void RequestClip(const std::string& id, ClipCallback callback);
    bool IsLoaded() const { return loaded; }
    // Takes the clips of the voice package, and answers the requests that waited for them.
    void TakeClips(const Package& package);

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct ClipRequest
    {
        std::string Id;
        ClipCallback Respond;
    };

    AsyncTask LoadClips();
    AsyncTask Talk(std::string character, float seconds);
    void EndAllTalkEvents();
    void Answer(const ClipRequest& request) const;

    std::map<std::string, AudioClipPtr, std::less<>> audioClips;
    std::vector<ClipRequest> clipRequests;
    Ref<AudioSource> source;
    PackagePtr audioBundle;
    std::map<std::string, TaskHandle, std::less<>> characterTalkRoutines;
    int loadId = -1;
    bool loaded = false;
};

} // namespace heartwick
