#pragma once

#include "core/Prelude.h"
#include "core/values/Request.h"

#include <functional>
#include <string>

namespace heartwick
{
// The game's own telemetry. Reports gather in a queue and go to the back-end's relay in batches; while telemetry is
// stopped they are dropped. What is still queued when the game closes is kept and goes with the first batch of the
// next start, and a batch whose token was refused waits for a new sign-in and goes again.
class AnalyticsManager : public Component
{
public:
    // How far the player is with one requirement of a character's love level.
    struct GirlRequirement
    {
        GirlRequirement() = default;
        template <class RequirementType>
        GirlRequirement(RequirementType type, int id, std::int64_t quantity, std::int64_t current)
            : Type(static_cast<int>(type)), Id(static_cast<std::int16_t>(id)), Quantity(quantity), Current(current)
        {
        }

        std::string ToString() const;

        int Type = 0;
        std::int16_t Id = 0;
        std::int64_t Quantity = 0;
        std::int64_t Current = 0;
    };

    // Starting twice, or stopping twice, throws std::logic_error.
    static void Initialize(const std::string& authToken);
    static void DestroyInstance();
    static bool IsInitialized();
    static void SetAuthToken(const std::string& value);
    static void SaveState();
    static void LoadState();

    static void OnAchievementUnlocked(int id);
    static void OnAdView(std::string_view format, std::string_view placement, std::string_view placementDetail,
                         std::string_view universeId);
    static void OnGirlProgress(int girlId, int level, std::string_view universeId, const GirlRequirement& req1,
                               const GirlRequirement& req2, const GirlRequirement& req3, const GirlRequirement& req4);
    static void OnHardReset();
    static void OnLteUpdate(int id, bool isMultiDay, int progress, int missedDays);
    static void OnPhoneFlingUpdate(int girlId, int messageId);
    static void OnPromotionShown(std::string_view id, std::string_view type, std::string_view offerId,
                                 std::string_view adId, std::string_view action, int durationMs,
                                 std::string_view screen);
    static void OnResourceChange(std::string_view resource, std::string_view itemType, std::string_view itemSubtype,
                                 std::string_view itemId, std::string_view amount, std::string_view balance,
                                 std::string_view universeId);
    static void OnSoftReset(float additionalResetBoost);
    static void OnStoreItemClicked(std::string_view itemId, int position);
    static void OnStorePageOpen(std::string_view pageId, const std::vector<std::string>& itemIds,
                                std::string_view universeId);
    static void OnTimeBlockUpdate(int freeBlocks, const std::vector<std::string>& allocations,
                                  std::string_view changedItem, int delta);
    static void OnTutorialStep(int step, std::string_view name);
    // Reports a snapshot of the whole game.
    static void TrackPlayerState();

    // What the telemetry can't see from where it lies, handed in by the features above it: the text of the whole
    // game's snapshot, and whether the game still waits for its current event, for which the first snapshot waits. The
    // second subscribes the manager to the event's arrival and says so.
    static inline Request<std::string()> CollectPlayerState{"AnalyticsManager::CollectPlayerState"};
    static inline Request<bool(AnalyticsManager&)> AwaitCurrentEvent{"AnalyticsManager::AwaitCurrentEvent"};

    // A store page's view id ties its clicks and purchases to the report of its opening.
    static void UpdateViewId();
    static void ClearViewId();

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    static void TrackEvent(std::string_view eventType, std::string_view payloadJson);
    static const std::optional<std::string>& CurrentViewId();
    static void NoteSnapshot();

    void OnUniverseReady(bool ready);
    bool IsSendDue() const;
    AsyncTask SendAnalyticsRoutine();
    void KeepUnsent();
    void TakeKept();
    void OnSignedInAgain();

    // Each event as its JSON text.
    std::vector<std::string> eventQueue;
    double lastQueueTime = 0;
    TaskHandle currentSendRoutine;
    // A refused batch is back at the head of the queue, which waits for the new token.
    bool awaitingSignIn = false;
};
} // namespace heartwick
