#pragma once

#include "core/Prelude.h"
#include "core/data/GirlName.h"
#include "core/economy/AutoResizeBitArray.h"
#include "core/values/Request.h"

#include <optional>

namespace heartwick
{

class DateOverlay;
class DatePanel;
class Gifting;
class GiftPurchase;
class Girl;
class GirlStats;
class InteractionBox;
class Requirement;

// The romance screen: the character list, and the portrait, controls and requirements of the selected character.
class Girls : public Component
{
public:
    // The scene's own, or null.
    static Ref<Girls> Current();
    static inline Ref<Girl> CurrentGirl;
    static inline int UnlockedGirlCount = 1;

    // What the guide and the introductions follow (tutorial/GuideCues.cpp): a character chosen, met without an
    // introduction, one whose final picture was won, and one to be introduced, the first time or again.
    static inline Event<Girl&> OnGirlChosen;
    static inline Event<Girl&> OnMetWithoutIntro;
    static inline Event<Girl&> OnFinalPicture;
    static inline Event<Girl&, bool> OnIntroductionDue;
    // A character was met or rose a level, which may open the phone (conversations/Components.cpp).
    static inline Request<void()> CheckPhoneUnlock{"Girls::CheckPhoneUnlock"};
    // What the attribution hears (services/attribution/FirstUnlocks.cpp): a character unlocked, and one who became a
    // Lover. Each may come again for the same character, after a reset.
    static inline Event<GirlName> OnGirlUnlocked;
    static inline Event<GirlName> OnLoverReached;

    // Selection and interactions (Girls.cpp)

    // Selects a character, who greets the player or introduces himself.
    void SetGirl(Girl& girl);
    // Redraws the current character, and offers the level-up when it is due.
    void SetGirl();
    void BumpAffection();
    void PokeGirl();
    void GiftGirl(std::int64_t heartPayout, bool outfit);
    void SetGirlOutfit();
    void DateGirl(std::int64_t hearts);
    void ClickGirl();
    void ClickDate();
    void ClickGift();
    void ClickStats();
    void HideInteractions();
    // Refreshes which gifts and dates the player can afford.
    void UpdateGifts();

    // Requirements and level-ups (GirlsRequirements.cpp, GirlsLevelUp.cpp)

    void UpdateRequirements(const Ref<Girl>& girl);
    void UpdateRequirementFill(int index, float fillAmount);
    SpritePtr GetRequirementSprite(const Requirement& requirement) const;
    static void ForceNewReqsCurrentGirl();
    void OnClickAccept();
    // Shows the milestone picture of the current character's love level, if it has one.
    void LoadScene();
    static void LaunchIntro(Girl& girl, bool firstMeeting);

    // Speed dating (GirlsSpeedDating.cpp)

    // A test device may switch speed dating on before its character is unlocked.
    static inline bool DebugSpeedDating = false;
    static bool SpeedDatingEnabled();
    void UpdateSpeedRequirements();
    void CompleteSpeedRequirement(int index);

    // Unlocking (GirlsUnlocking.cpp). An `id` counts from 1, a `position` from 0.

    static bool IsUnlocked(int id);
    static int TotalUnlockedGirlCount();
    static bool WasGirlPreviouslyUnlocked(GirlName girl);
    // Whether every core character owns his outfit of this kind.
    static bool HasAllOutfits(std::string_view spriteKey);
    const std::vector<int>& UnlockedGirls() const { return unlockedGirls; }
    void CheckUnlockGirls();
    void UnlockGirls();
    void UnlockGirl(int position);
    void EnableGirl(int position);
    void StoreState() const;
    static void LoadState();

    // What moves and counts (GirlsDisplay.cpp)

    void UpdateHeartText();
    void HeartParticles(std::int64_t count) const;
    void SetSprite(const SpritePtr& sprite);
    void Update() override;

    // Set-up (GirlsStartup.cpp)

    void Describe(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;

    Prefab BoyPrefab;
    // The parent of the character rows.
    Ref<Node> ListContent;
    Ref<Node> GirlInformation;
    // The portrait.
    Ref<engine::Image> Image;
    Ref<engine::Image> Poke;
    Ref<engine::Image> AffectionPointer;
    Ref<engine::Image> AffectionFill;
    Ref<Label> AffectionText;
    std::vector<Color> AffectionColors;
    Ref<Label> HeartValue;
    Ref<Label> StatBonus;
    Ref<heartwick::InteractionBox> InteractionBox;
    Ref<Button> TalkButton, GiftButton, DateButton;
    Ref<GirlStats> StatInteraction;
    Ref<Gifting> GiftInteraction;
    Ref<DatePanel> DateInteraction;
    Ref<heartwick::DateOverlay> DateOverlay;
    Ref<GiftPurchase> GiftBuyPopup, DateBuyPopup;
    // The hearts row, then one row for each requirement.
    std::vector<Ref<Node>> Requirements;
    SpritePtr HobbyIcon, TimeIcon, JobIcon, MoneyIcon, StatsIcon, HeartIcon, DiamondIcon, PrestigeIcon, AchievementIcon,
        AlbumIcon, LoverIcon;
    // By date index; empty until the date list has its pictures.
    std::vector<SpritePtr> DateIcons;
    // The character whose portrait is on screen.
    Ref<Girl> PreviousGirl;
    bool DisableHeartParticles = false;

private:
    enum class Interaction
    {
        None,
        Poke,
        Talk,
        Gift,
        Date,
        Outfit,
        Greeting
    };

    // All that the hearts readout depends on.
    struct HeartReadout
    {
        GirlName Name = GirlName::Unknown;
        int Love = 0;
        std::int64_t Hearts = 0;
        int Language = 0;

        bool operator==(const HeartReadout&) const = default;
    };

    // The poke's clock runs from 0, and nothing moves from here on.
    static constexpr float PokeOver = 2.5f;

    void MeetWithIntro(Girl& girl);
    static void MeetWithoutIntro(Girl& girl);
    void SetGirlInternal(Girl& girl, Interaction interaction, std::int64_t heartPayout = 0);
    void UpdateControls(const Girl& girl);
    void React(Girl& girl, Interaction interaction);
    void Answer(Girl& girl, Interaction interaction, std::int64_t heartPayout);
    void OfferLevelUp(Girl& girl);
    bool ToggleInteraction(const Node& panel);

    void ShowRequirementRows(Girl& girl);
    void ShowTopLevel(const Girl& girl);
    void LevelUp(Girl& girl);
    void BeginMilestone(Girl& girl);

    void BuyMissingGifts(Girl& girl, std::size_t slot);
    void BuyMissingDates(Girl& girl, std::size_t slot);

    void UpdateGirlsUnlocked(int position);
    void DimLockedEntries() const;

    void ShowLoveLevel(const Girl& girl);
    void UpdateAffectionPointerPosition(const Girl& boy);
    void UpdateTalkPokeCooldowns();
    void RequestPortrait(Girl& girl);
    void StartPokeAnimation();
    void StopPokeAnimation();
    void AnimatePoke(float dt);
    void PulseAffectionPointer(float dt);
    void PlayUnlockEffects();

    void OnUniverseReady(bool ready);
    void SelectSavedGirl();

    float pokeAnimation = PokeOver;
    float pokeStartX = 79;
    float heartTempo = 0;
    // What the readouts show, so that they are formatted only when it changes.
    HeartReadout lastHeartText;
    std::int64_t lastHeartRequirement = -1;
    int heartRowLanguage = -1;
    bool topLevelShown = false;

    // Roster positions, in the order of unlocking.
    std::vector<int> unlockedGirls;
    int unlockedGirlsCount = 0;
    // Everyone who was ever unlocked; read on first use.
    std::optional<AutoResizeBitArray> girlsUnlocked;
    // The rows whose unlock effect waits for the list to be on screen.
    std::vector<Ref<Node>> fadingImages;
};

} // namespace heartwick
