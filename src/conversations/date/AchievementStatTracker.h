#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class DialogueManager;

// Keeps a date's statistics (how often it was played, its mood, the time spent in it) and collects the achievements
// that its rules grant for them. The main scene completes them.
class AchievementStatTracker final : public Component
{
public:
    static constexpr std::string_view DATE_COUNT_PREF_KEY = "ach.sta.{0}.dc";
    static constexpr std::string_view TOTAL_TIME_PREF_KEY = "ach.sta.{0}.tt";

    enum class StatType
    {
        DateCount = 0,
        Mood = 1,
        TotalTime = 2,
    };
    enum class StatComparison
    {
        Equal = 0,
        Less = 1,
        Greater = 2,
    };

    // Written "id stat comparison target": "241 DateCount Equal 1".
    struct AchievementUnlockInfo
    {
        std::int16_t AchievementId = 0;
        StatType Stat = StatType::DateCount;
        StatComparison Comparison = StatComparison::Equal;
        int Target = 0;

        std::string ToString() const;
    };

    struct Stats
    {
        int DateCount = 0;
        int Mood = 0;
        float TotalTime = 0;
    };

    std::string DateUid;
    std::vector<AchievementUnlockInfo> AchievementUnlocks;
    Ref<DialogueManager> Manager;

    // The achievements whose rules hold for these statistics, in the rules' order.
    static std::vector<std::int16_t> Unlocked(const std::vector<AchievementUnlockInfo>& rules, const Stats& stats);
    void OnMoodChange(int value);

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CheckAchievements();
    // Adds the time since the last count to the time spent in the date.
    void CountTime();
    void Save() const;

    bool counting = false;
    double startTime = 0;
    Stats stats;
};

void ReadField(std::string_view text, Node& node, AchievementStatTracker::AchievementUnlockInfo& value);

} // namespace heartwick
