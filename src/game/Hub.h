#pragma once

#include "core/hub/GameState.h"

#include <span>

namespace heartwick
{

struct GetDynamoUserSessionResponse;
struct HubField;

// The game composed of its features, on the main scene's canvas, where the scene names it "GameState". It starts the
// game, runs its clock, saves the rows of every feature, reports the time away, loads the cloud's copy and resets the
// run, and so answers what the features ask of the hub.
// Each group of operations below is defined in the file that its heading names.
class Hub final : public GameState
{
public:
    // HubStartup.cpp
    // Sets up the package manager, once for the process, and then calls back.
    static void InitializeAssetManager(Callback<> onComplete);
    void RetryLoading();

    // HubClock.cpp
    void SafeUpdate(DateTime now);
    void UpdateJobProgress(float dt) override;
    void UpdateHobbyProgress(float dt) override;

    // HubOffline.cpp
    void CalculateOfflineProgress();
    void UpdateOfflineProgress(float dt, float wallTime, ProgressReason reason) override;
    void UpdateOfflineProgressMoney(double moneyValue) override;
    bool IsOfflinePopupEnabled() const override;

    // HubFields.cpp: the hub's own values in the save, in the order in which they load.
    static std::span<const HubField> SavedFields();

    // HubSaving.cpp
    void ForceSave() override;
    void StoreState() override;
    void NormalizeAdEndDates();
    void Quit();

    // HubCloud.cpp
    void CloudSave(bool notify) override;
    // The manual save button.
    void Export();
    void RestoreSaveFromVantrel();
    void BackupNonMigratedSave();
    void LoadGameFromVantrel();
    void ShowSignIn();

    // HubReset.cpp
    void CheckMaxCapBeforePrestige();
    void Prestige() override;
    void ResetAll();
    void PrepareReset() override;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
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

    SpeedBoosts BoostsAt(DateTime moment) const override;
    // Calls `step` with the time that counts: the device's, or inside a parallel event the server's.
    void WithTrustedTime(void (Hub::*step)(DateTime), const char* missingPopupError);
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

    // Seconds of play that do not yet make a minute.
    static inline float seconds = 0;

    // Empty before the first frame, and again after a pause.
    std::optional<DateTime> lastTime;
    double moneyCache = -1;
    int diamondsCache = -1;
    int unlockedHobbies = -1;
    float elapsedTime = 0;
    float boostedElapsedTime = 0;

    bool requestedSessionId = false;
    float exportDisable = 0;
    double inMaintenanceNextCheck = 0;
    bool isPaused = false;
    bool hasCheckedServerTime = false;
    bool awardedPrereg = false;
};

} // namespace heartwick
