#pragma once

#include "core/Prelude.h"
#include "core/data/GirlName.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Package.h"

#include <array>

namespace heartwick
{

// Plays the spoken lines of the characters and of the guide (GirlName::Unknown), half a second after they are asked
// for. It holds one voice package for each kind of use, and loads another when the speaker changes.
class Voiceover : public Component
{
public:
    // The scene's own, or null.
    static Ref<Voiceover> Current();
    enum class BundleType
    {
        Boy,
        Zivi,
        Album,
        Intro
    };

    Ref<AudioSource> VoiceoverSource;

    static bool HasVolume();
    static std::string GetBundleName(GirlName girl, bool forceFullVoices = false);

    // An empty id only makes sure that the package is loaded.
    void SetVoiceover(BundleType type, std::string_view id, GirlName girl);
    void PreloadBundle(BundleType type, GirlName girl);
    AsyncTask PreloadBundleAsync(BundleType type, GirlName girl);
    // Downloads the full voices of the guide and of every unlocked character, without keeping them in memory.
    void CacheBundles();

    void Describe(Fields& fields) override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Slot
    {
        PackagePtr Bundle;
        // The package that is on its way, if any, and the number of the latest request.
        std::string Loading;
        int Request = 0;
    };

    struct Line
    {
        BundleType Type = BundleType::Boy;
        GirlName Speaker = GirlName::Unknown;
        std::string Id;
    };

    Slot& SlotOf(BundleType type) { return slots[static_cast<std::size_t>(type)]; }
    bool Holds(BundleType type, GirlName girl);
    void UnloadBundle(BundleType type);
    void OnBundleArrived(BundleType type, int request, PackagePtr bundle);
    void Schedule(const Line& line);
    void Play();
    void CacheBundle(const std::string& bundleName);

    std::array<Slot, 4> slots;
    // Waits for its package.
    std::optional<Line> queued;
    Line scheduled;
    AudioClipPtr scheduledClip;
    std::string desiredBundleName;
    std::string currentId;
    std::string newId;
    float audioDelay = -1;
};

} // namespace heartwick
