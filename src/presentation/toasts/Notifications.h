#pragma once

#include "core/Prelude.h"

#include <deque>

namespace heartwick
{

// The toasts under the top bar, one at a time, and the banner that drops down for a time block won by achievements.
// Anything may post at any time, also before the scene exists.
class Notifications : public Component
{
public:
    enum class NotificationType
    {
        Achievement,
        Message
    };

    struct Notification
    {
        NotificationType Type;
        std::string Text;
        std::string LocalizationId;
        std::string TextToInterpolate;
    };

    std::vector<Ref<Label>> NotificationTexts;
    Ref<Image> AchievementDropdown;
    // Where the banner rests, above the top edge.
    float SafeAreaOffset = 0;
    // Where dialogs open. While one shows, the next toast and the banner wait for it to close: both lie beneath
    // dialogs.
    std::vector<Ref<Node>> DialogParents;

    // For messages only. With `interpolatedText`, the English text has a {0} for it.
    static void AddNotification(NotificationType type, std::string_view text, std::string_view locaId = {},
                                std::string_view interpolatedText = {});
    // Announces a completed achievement by its title and data id, and has the achievements store their state.
    static void AddNotification(std::string_view achievementTitle, short achievementId);
    // Drops the banner, with its sound or without, once no dialog shows.
    static void AddAchievement();
    void DoAchievement();
    static void Clear();
    static const std::deque<Notification>& Pending();

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    void StepDropdown();
    void StepTicker();
    void Show(const Notification& toast);
    void RotateLines();
    void FadeWhileIdle();

    // The newest line first.
    std::vector<Ref<Label>> notificationOrder;
    float notificationTime = 0;
};

// Whether a dialog shows in any of these: a shown child with a shown "Dialog" of its own.
bool IsDialogShown(const std::vector<Ref<Node>>& dialogParents);

} // namespace heartwick
