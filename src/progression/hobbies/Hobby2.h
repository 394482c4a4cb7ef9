#pragma once

#include "core/data/HobbyModel.h"
#include "core/hub/IUpdateable.h"
#include "core/values/ReactiveProperty.h"
#include "progression/activities/ActivityIcon.h"
#include "progression/gilding/Gilding.h"

#include <set>

namespace heartwick
{

// One hobby: a timer that holds time blocks and raises a skill, and its row in the hobbies list.
class Hobby2 : public Component, public IUpdateable
{
public:
    // Every row that has started or loaded its state, running or not.
    static inline std::vector<Ref<Hobby2>> ActiveHobbies;
    // The ids of the unlocked hobbies.
    static inline std::set<short> AvailableHobbies;

    static short GildedMultiplier() { return Gilding::Multiplier(); }
    static short GildingCost() { return Gilding::Cost(); }
    static std::string GetTime(std::int64_t seconds);

    // Ties a new row to its table entry.
    void Init(const HobbyModel& hobby);

    // The length of the present level in seconds.
    double BaseTime() const;
    bool Enabled() const { return isActive; }
    bool Locked() const { return locked; }
    bool AtMaxLevel() const { return Level.Value() >= Data->MaxLevel; }

    void Unlock(bool spawnParticles);
    void DebugUnlock();

    UpdateType PerformUpdate(float dt) override;
    bool HasEnoughFreeTime() const;
    void EnableHobby();
    void DisableHobby();
    // Starts or stops the hobby, or offers the time blocks that it lacks.
    void ToggleHobby();

    // Gilds the hobby, with or without a celebration. Neither charges anything.
    void AddMultiplier();
    void AddMultiplierSilent();

    void SaveCurrentTime() override;
    void StoreState();
    void LoadState();
    void ClearState(bool keepGilding) const;
    // Leaves the time blocks and the frame loop to the hub's own reset.
    void Reset();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    const HobbyModel* Data = nullptr;
    ReactiveProperty<int> Level{0};
    bool Gilded = false;
    SpritePtr HobbySprite1, HobbySprite2;

    SpritePtr Checkbox, PlayIcon, PauseIcon;
    SpritePtr UnlockedBackground, UnlockedIcon, UnlockedProgress;

private:
    std::string Key(std::string_view field) const;
    void JoinActiveHobbies();
    void AnnounceNewLevel();

    void FindChildren();
    void TranslateRow();
    void ShowLevel();
    void ShowUnlocked();
    void ShowRunning();
    void ShowStopped();
    void ShowGilding();
    void ShowCountdown();
    void ClearCountdown();
    float ShareOfLevel() const;

    std::vector<double> states;
    double currentTime = 0;
    bool isActive = false;
    bool locked = true;
    bool playedUnlockParticles = false;

    Ref<Image> progressBar;
    Ref<Label> remainingText, levelText;
    ActivityIcon icon;
    // After a refused start, the countdown stands for this many seconds more.
    float reminderTime = 0;
    std::int64_t lastRemaining = -1;
};

} // namespace heartwick
