#pragma once

#include "core/hub/IUpdateable.h"
#include "core/hub/ProgressReason.h"
#include "core/values/QueuedReactiveProperty.h"

#include <span>

namespace heartwick
{

class AssetBundleManager;
struct GetDynamoUserSessionResponse;
struct HubField;
struct SpeedBoosts;

// The hub of the main scene, on its canvas: it starts the game, runs its clock, saves it and resets it, and through it
// the screens find each other. A scene reload makes a new hub; the statics live on.
// Each group of operations below is defined in the file that its heading names.
class GameState final : public Component
{
public:
    using UpdateType = heartwick::UpdateType;

    static constexpr int initialTimeBlocks = 6;
    static constexpr int AchievementsPerTimeBlock = 5;
    static constexpr float MaximumPrestige = 14000;

    // Empty outside the main scene.
    static Ref<GameState> currentState;
    // Turns true at the end of start-up. Whatever needs the loaded game listens to it.
    static ReactiveProperty<bool> UniverseReady;
    // Whether the game may tick: cleared before any reset or scene reload.
    static inline bool Initialized = false;
    static inline bool IsHardReset = false;
    static inline std::shared_ptr<AssetBundleManager> AssetManager;
    static inline int CurrentVersion = 0;
    static inline std::string BuildDetails;

    // The timed objects that are running, in the order in which they started.
    static inline std::vector<IUpdateable*> FrameUpdates;

    // Lifetime counters. The income is -1 until a new game's first payout, and the time is in minutes.
    static QueuedReactiveProperty<double> TotalIncome;
    static QueuedReactiveProperty<std::int64_t> HeartCount;
    static inline std::int64_t GiftCount = 0;
    static inline int DateCount = 0;
    static inline int LoverRequirementCount = 0;
    static inline int TotalTime = 0;
    static inline int Purchases = 0;

    // How many hobby rows are unlocked, from the top; -1 until it is loaded. The next frame shows a rise.
    static inline int UnlockedHobbies = -1;
    // Raise it to have requirements and achievements checked once, in this frame.
    static inline bool UpdateAchievements = false;
    static inline bool HasPreregistration = false;
    static inline bool VaruzaPFTrigger = false;
    static inline bool NSFW = false;
    static inline bool NSFWAllowed = false;
    // The factors of the three permanent boosts inside a parallel event.
    static inline std::array<int, 3> PESBoostValues{2, 4, 8};

    static inline std::string LatestPromotionPurchase;
    static inline std::string SaleString = "NovemberSale2024.";
    static DateTime EndOfSale;

    // The prestige multiplier in force, and what the next reset will add to it.
    ReactiveProperty<float> TimeMultiplier{1};
    ReactiveProperty<float> PendingPrestige{0};
    // Permanent boosts: 1 is x2, 2 is x4 and 4 is x8.
    int PurchasedSpeedBoosts = 0;
    DateTime Boost2EndTime, Boost4EndTime, Boost8EndTime, AdBoost2EndTime;
    DateTime TimeSkip2EndTime, IncreaseIncome2EndTime, PhoneFlingAdCooldownTime;
    // When the game was saved before the last absence.
    DateTime SaveDateTime;
    // Set while a boost ad runs, so that coming back from it shows no report.
    bool FromAdd2xBoostAd = false;
    bool cellphoneUnlocked = false;
    // Starts the elapsed-time read-out of test devices.
    bool startCounting = false;

    Ref<Label> MoneyText;
    Ref<Label> DiamondText;

    // GameState.cpp: the way to the scene's main components.
    static Ref<GameState> CurrentState() { return currentState; }
    // False until the first hub of the run has woken.
    static bool FirstInitDone() { return !inInit; }
    static Ref<Node> GetJobsContentPanel();
    static Ref<Node> GetHobbiesContentPanel();
    // As Find, but what is missing is logged.
    Ref<Node> FindChild(std::string_view path) const;
    template <class T>
    Ref<T> FindChild(std::string_view path) const
    {
        const Ref<Node> child = FindChild(path);
        const Ref<T> component = child ? child->Get<T>() : nullptr;
        if (child && !component)
            Log::Error("Component not found at: {}", path);
        return component;
    }

    // GameStateStartup.cpp
    // Sets up the package manager, once for the process, and then calls back.
    static void InitializeAssetManager(Callback<> onComplete);
    void RetryLoading();

    // GameStateClock.cpp
    // The hub's own values in the save, in the order in which they load (GameStateFields.cpp).
    static std::span<const HubField> SavedFields();
    static void RegisterUpdate(IUpdateable* object);
    static void UnregisterUpdate(IUpdateable* object);
    static float PurchasedMultiplier();
    static int PurchasedAdMultiplier();
    void SafeUpdate(DateTime now);
    // These move timed objects ahead by `dt` times the prestige multiplier and the bought boosts.
    void UpdateProgress(float dt, bool includePurchasedMultiplier);
    void UpdateJobProgress(float dt);
    void UpdateHobbyProgress(float dt);

    // GameStateOffline.cpp
    void CalculateOfflineProgress();
    // Moves the game ahead and reports the gains; `wallTime` is the time that the report speaks of.
    void UpdateOfflineProgress(float dt, float wallTime, ProgressReason reason);
    void UpdateOfflineProgressMoney(double moneyValue);
    bool IsOfflinePopupEnabled() const;

    // GameStateSaving.cpp
    // Saves five seconds after the last call, and within a minute of the first. Like the next, it does nothing without
    // a hub.
    static void QueueSave();
    // Saves in the next frame, and to the cloud soon after.
    static void QueueQuickSave();
    void ForceSave();
    // Puts the running game into the save store, without writing the store to disk.
    void StoreState();
    void NormalizeAdEndDates();
    void Quit();

    // GameStateCloud.cpp
    void CloudSave(bool notify);
    // The manual save button.
    void Export();
    void RestoreSaveFromVantrel();
    void BackupNonMigratedSave();
    void LoadGameFromVantrel();
    void ShowSignIn();
    void UpdateLoginLoadSaveButtons();

    // GameStateReset.cpp
    void CheckMaxCapBeforePrestige();
    void Prestige();
    void ResetAll();
    // Clears what must not outlive the scene. A scene load has to follow.
    void PrepareReset();

    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void Show(std::string_view path, bool shown = true) const;
    void ShowError(const std::string& text) const;

    void Init();
    static void ReadVersion();
    void LoadTimeMultiplier();
    void LoadGameData();
    void PrepareGame();
    void OnAllowLoadChanged(bool allow);
    void FinishLoading();
    void PostInit();
    void WelcomeBack();
    void StartNewGame();

    SpeedBoosts BoostsAt(DateTime moment) const;
    // Calls `step` with the time that counts: the device's, or inside a parallel event the server's.
    void WithTrustedTime(void (GameState::*step)(DateTime), const char* missingPopupError);
    float MeasureFrame(DateTime now);
    float ApplyTestTools(float delta);
    void CountPlayTime(float delta);
    void WatchForFirstEvent();
    void RefreshBadges();
    void RefreshWalletLabels();
    void RevealNewHobbies();
    void RefreshRequirements();
    void TurnSpinners();

    void SafeCalculateOfflineProgress(DateTime now);
    float GetBoosts(float awaySeconds);

    void LoadState();
    void LoadCounters();
    void LoadRows();
    void SaveNow();
    void RunSaveQueue();
    void SaveBeforeExit();
    void WatchStorage();
    static void RepairCash();

    void UpdateCloudSession(bool notify);
    void DoVantrelInitialRequest(Callback<const GetDynamoUserSessionResponse&> callback);
    void LookForOlderGame(bool isNewPlayer);
    void CheckSave(bool loggedIn);
    void RearmSaveButton();
    void InMaintenance(bool value);
    void CheckInMaintenance();

    void CheckPrestigeTutorial(float value);

    static inline bool inInit = true;
    // Seconds of play that do not yet make a minute.
    static inline float seconds = 0;

    // Empty before the first frame, and again after a pause.
    std::optional<DateTime> lastTime;
    double moneyCache = -1;
    int diamondsCache = -1;
    int unlockedHobbies = -1;
    float elapsedTime = 0;
    float boostedElapsedTime = 0;

    bool queueSave = false;
    // The first counts down to the queued save, and the second up from when it was first asked for.
    float timeSinceLastQueue = 0;
    float timeSinceFirstQueue = 0;
    bool queueCloudSave = false;
    // In seconds since the scene was loaded.
    double lastCloudSave = 60;
    bool requestedSessionId = false;
    float exportDisable = 0;
    double inMaintenanceNextCheck = 0;

    bool isPaused = false;
    bool awardedPrereg = false;
    bool hasCheckedServerTime = false;
};

} // namespace heartwick
