#pragma once

#include "core/Prelude.h"
#include "core/data/OutfitModel.h"
#include "core/hub/IUpdateable.h"
#include "engine/storage/Package.h"
#include "romance/character/Expression.h"
#include "romance/models/BoyModel.h"
#include "romance/models/GrowthStage.h"
#include "romance/requirements/Requirement.h"

#include <array>
#include <map>
#include <optional>
#include <set>

namespace heartwick
{

struct StatsModel;

// The time until an interaction may be used again, in game seconds.
struct Cooldown
{
    float Remaining = 0;
    float Length = 0;

    bool IsRunning() const { return Remaining > 0; }
    void Start(float seconds) { Remaining = Length = seconds; }
};

// One courted character in play: his progress, his answers and his art. It is also his row in the character list.
class Girl : public Component, public IUpdateable
{
public:
    using GirlType = heartwick::GirlType;
    using LoveLevel = heartwick::LoveLevel;
    using SpriteType = heartwick::SpriteType;
    using Situation = heartwick::Situation;
    using SpriteCallback = Callback<PackagePtr, SpritePtr>;
    // For each requirement of the level, how many of its gift or date he has had.
    using Counts = std::array<int, 4>;

    // What he says when the level can be passed.
    struct LevelUpOffer
    {
        std::string InteractionText;
        std::string ButtonText;
    };

    // The roster (GirlRoster.cpp)

    static inline std::vector<Ref<Girl>> ActiveGirls;
    // The character who was shown last, and the one before him.
    static inline GirlName LastGirl = GirlName::Unknown;
    static inline GirlName PrevGirl = GirlName::Unknown;

    // Builds a row for every character of the current universe, and loads his state.
    static void Init();
    static void Reset(bool keepClothing);
    static Ref<Girl> FindGirl(GirlName name);
    static Ref<Girl> FindGirl(int id);
    // -1 for a character who is not in play.
    static int GetLove(GirlName name);
    static int MaxLevel();

    // Love and hearts (Girl.cpp)

    GirlName GetGirlName() const { return Data ? Data->GirlName : GirlName::Unknown; }
    // Null when the "Stats" table has no row for him.
    const StatsModel* Stats() const;
    std::string GetAnalyticsId() const;
    int FavouriteSkillLevel() const;

    int Love() const { return std::max(0, love); }
    // A rise starts the new level's counts and earns prestige.
    void ChangeLove(int value);
    // Only stores the value.
    void SetLove(int value);
    bool IsMet() const { return love > 0 || hearts > 0; }
    bool IsAtTopLevel() const { return Love() >= MaxLevel(); }
    GrowthStage Stage() const;

    std::int64_t Hearts() const { return hearts; }
    std::int64_t HeartRequirement() const;
    bool HasAllHearts() const { return hearts >= HeartRequirement(); }
    // A gain shows and sounds. The value is capped at the requirement, and a negative one fills it.
    void SetHearts(std::int64_t value);
    void AddHearts(std::int64_t gain) { SetHearts(SaturatingAdd(hearts, gain)); }
    // The silent form, for hearts that come by themselves.
    void SetHearts(std::int64_t value, bool playParticles);

    bool HasOutfit(const OutfitModel& outfit) const;
    void AwardOutfit(const OutfitModel& outfit);
    // Takes off an adult outfit while adult art is off; true when it did.
    bool RemoveForbiddenOutfit();

    UpdateType PerformUpdate(float dt) override;
    void SaveCurrentTime() override {}

    // Saving (GirlSaving.cpp)

    void StoreState() const;
    void StoreStateFast() const;
    void LoadState();
    void ClearState(bool keepClothing) const;

    // Interactions (GirlInteractions.cpp). Each sets his expression, and gives his line in the current language.

    std::string Talk(bool triggerAudio);
    std::string Poke(bool triggerAudio);
    std::string Greeting();
    // The same line again, in whatever the language is now.
    std::string LastGreeting() const { return Line(lastGreetingToken); }
    // Records what the next `Gift()` gives.
    void GiveGift(short giftId, int quantity);
    std::string Gift(short giftId = 0);
    std::string Gift(const OutfitModel& outfit);
    // Records a finished date, which `Date` then remarks on.
    void GiveDate(Requirement::DateType kind);
    std::string Date();
    void FinishDate();
    SpriteType GetSprite(Situation situation) const;
    // The name of a line's voice clip.
    std::string GetStringFromToken(int token) const;

    // The next level (GirlLevelUp.cpp)

    void GetRequirements();
    void ResetRequirements() { currentRequirementLevel = -1; }
    bool MeetsRequirements() const;
    bool IsReadyToLevel() const { return MeetsRequirements() && HasAllHearts(); }
    bool HasCashRequirement() const;
    std::optional<LevelUpOffer> GetText();
    void AdvanceRelationship();
    void AwardDiamondsPopup(int count) const;

    // Pictures (GirlArt.cpp)

    // Answers at once or after a download, and not at all when there is no such picture or he is no longer shown.
    void GetSprite(SpriteType type, SpriteCallback callback);
    void GetSprite(SpriteType type) { CurrentSpriteType = type; }
    // `dateIndex` counts from 0. The callback takes over the package's reference; without a picture it is not called.
    void GetDateImage(int dateIndex, SpriteCallback callback);
    static std::array<int, 5> GetDateOffsets(GirlName name);
    int GetDateOffset(int dateIndex) const;
    // Hands his story pictures to the album. `onSuccess` is not called when their package can't be had.
    AsyncTask LoadPinupAssets(Callback<> onSuccess = {});
    void UnloadOutfit();
    void UnloadBundles();
    void UnloadLoadedBundle(const std::string& name);
    void OnDestroy() override { UnloadBundles(); }

    // Downloading ahead (GirlDownloads.cpp)

    // Patterns in which "{0}" stands for his lower-case name.
    std::vector<std::string> GetBundleNames() const;
    std::vector<std::string> GetAllBundles() const;
    void PreloadBoyBundles() const;
    bool IsCached() const;
    void CacheAllAssets(bool onClick);
    void LoadAssets();

    // His row in the list (GirlListEntry.cpp)

    static Color GetIconColor(GirlName name);
    // Shows how to unlock each character who is still locked.
    static void InitDeeplinking();
    static bool WaitingOnFlingCompletion(const BoyModel& boy);
    static void CheckZoruToggleArt();
    void SetIcon();
    AsyncTask SetIconAsync();
    void OnClick();
    void CheckStoreButton() const;

    const BoyModel* Data = nullptr;
    SpriteType CurrentSpriteType = SpriteType::Happy;
    const OutfitModel* Clothing = nullptr;
    // Sets of Requirement::DateType flags: the dates of this level, and of all levels.
    int ReceivedDates = 0;
    int LifetimeDates = 0;
    Counts GiftCount{};
    Counts DateCount{};
    Cooldown TalkCooldown, PokeCooldown, GiftCooldown, DateCooldown;
    // The level-up is a two-line exchange, and this is the second line.
    bool DisplayFollowUp = false;
    // Those of the current level, after the hearts. One of a kind that no level can ask for is empty, and is never met.
    std::vector<std::optional<Requirement>> Requirements;
    bool DownloadPending = false;

private:
    struct Icons
    {
        SpritePtr Locked, Animal, Hybrid, Human, PesLocked;
    };

    static void OnVantrelLoaded(bool loaded);
    void SetUpRow();
    void OnTap();
    SpritePtr ChooseIcon() const;
    void ShowDownloadPending(bool pending);

    bool IsCurrent() const;
    bool IsOnScreen() const;
    void EarnPassiveHearts(float dt);

    std::string Key(std::string_view field) const;
    void StoreOutfits() const;
    bool LoadCounts(std::string_view field, Counts& counts) const;
    void LoadClothing();
    void LoadOutfits();
    void RestoreAlbum();

    std::string Say(int token, const std::string& clip) const;
    std::string Line(int token) const;
    std::optional<Requirement> BuildRequirement(int slot, const BoyModel::BoyRequirement& entry);
    void PayRequirements();

    std::string PackageStem() const;
    void RequestPortraitBundle(const std::string& name, SpriteType type, const SpriteCallback& callback);
    AsyncTask HandPinupsToAlbum(std::string name);
    void WearEventOutfit();
    std::string PortraitName(SpriteType type) const;
    void KeepBundle(const std::string& name, const PackagePtr& package);
    void SelectOutfitBundle(const PackagePtr& package);
    bool ShowAnimatedPortrait() const;
    bool GetAnimatedAssetsFromBundle(const Package& package) const;

    int love = 0;
    std::int64_t hearts = 0;
    bool heartsHitMax = false;
    // The fraction of a heart that his favourite hobby has earned.
    float currentTime = 0;
    std::vector<short> availableOutfits;
    // Hearts are stored many times a second.
    std::string girlHeartString;

    short gift = 0;
    int giftQuantity = 0;
    Requirement::DateType date{};
    int lastGreetingToken = 0;
    int currentRequirementLevel = -1;

    // A package that failed to load is recorded as null.
    std::map<std::string, PackagePtr> loadedBundles;
    std::set<std::string> unavailableBundles;
    PackagePtr outfitBundle;
    std::optional<OutfitModel> eventOutfit;
    Icons icons;
};

} // namespace heartwick
