#pragma once

#include "core/hub/IUpdateable.h"
#include "core/hub/ProgressReason.h"
#include "core/values/QueuedReactiveProperty.h"

namespace heartwick
{

class AssetBundleManager;
struct SpeedBoosts;

// The hub of the main scene, on its canvas, as every feature sees it: the run's multiplier, boosts and counters, the
// timed objects and the save queue, and the way for the screens to find each other. The game that composes the
// features (`Hub`) is the one that starts, runs, saves and resets it; what a feature asks of that is declared here as
// an operation that it must supply. A scene reload makes a new hub; the statics live on.
// Each group of operations below is defined in the file that its heading names.
class GameState : public Component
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
    // Shows or hides the node at the path, if there is one; what is missing is logged.
    void Show(std::string_view path, bool shown = true) const;

    // GameState.cpp: the timed objects.
    static void RegisterUpdate(IUpdateable* object);
    static void UnregisterUpdate(IUpdateable* object);
    static float PurchasedMultiplier();
    static int PurchasedAdMultiplier();
    // These move timed objects ahead by `dt` times the prestige multiplier and the bought boosts.
    void UpdateProgress(float dt, bool includePurchasedMultiplier);
    // The operations that are declared `= 0` here are the composition's (game/Hub.h), which knows the features.
    virtual void UpdateJobProgress(float dt) = 0;
    virtual void UpdateHobbyProgress(float dt) = 0;

    // Moves the game ahead and reports the gains; `wallTime` is the time that the report speaks of.
    virtual void UpdateOfflineProgress(float dt, float wallTime, ProgressReason reason) = 0;
    virtual void UpdateOfflineProgressMoney(double moneyValue) = 0;
    virtual bool IsOfflinePopupEnabled() const = 0;

    // GameState.cpp: the save queue.
    // Saves five seconds after the last call, and within a minute of the first. Like the next, it does nothing without
    // a hub.
    static void QueueSave();
    // Saves in the next frame, and to the cloud soon after.
    static void QueueQuickSave();
    virtual void ForceSave() = 0;
    // Puts the running game into the save store, without writing the store to disk.
    virtual void StoreState() = 0;
    virtual void CloudSave(bool notify) = 0;

    virtual void Prestige() = 0;
    // Clears what must not outlive the scene. A scene load has to follow.
    virtual void PrepareReset() = 0;

    void Describe(Fields& fields) override;

protected:
    void ShowError(const std::string& text) const;

    // The boosts in force at `moment`, the ads' factor among them.
    virtual SpeedBoosts BoostsAt(DateTime moment) const = 0;
    // Stores the game and writes the store; the next frame may queue a cloud save.
    void SaveNow();
    void RunSaveQueue();

    static inline bool inInit = true;

    bool queueSave = false;
    // The first counts down to the queued save, and the second up from when it was first asked for.
    float timeSinceLastQueue = 0;
    float timeSinceFirstQueue = 0;
    bool queueCloudSave = false;
    // In seconds since the scene was loaded.
    double lastCloudSave = 60;
};

} // namespace heartwick
