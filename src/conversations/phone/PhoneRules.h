#pragma once

#include "romance/models/PhoneModel.h"

#include <functional>

// The phone's rules on plain values, apart from its screen.
namespace heartwick::PhoneRules
{

// What the unlock rules ask of the rest of the game. Each gives nothing when there is no such job, hobby, character
// or contact.
struct World
{
    std::function<std::optional<int>(short jobId)> JobLevel;
    std::function<std::optional<int>(short hobbyId)> HobbyLevel;
    // By the character's 1-based id.
    std::function<std::optional<int>(short boyId)> BoyLove;
    std::function<const PhoneModel*(short contactId)> Contact;
};

// Whether the unlock entry of conversation `conversationId` is met. An absent contact or entry is locked.
bool CheckRequirements(const PhoneModel* contact, int conversationId, const World& world);

enum class NotificationType
{
    None = 0,
    NewMessage = 1,
    PendingReply = 2,
};

struct Notification
{
    NotificationType Type = NotificationType::None;
    // The stored wait, or the end marker when there is none.
    int Seconds = PhonePrefs::Eof;
};

// The badge of a contact: whether something new waits to be read, or he waits for the player's reply.
Notification HasNotification(const PhoneModel& contact, std::string_view status, std::int64_t dateValue, DateTime now,
                             bool unlocked, const std::function<bool(int conversationId)>& available);

// The diamonds that deliver the waited element at once: 5 for each started 6 hours, at most 50.
int SkipPrice(float remainingSeconds);

// The 1-based position of the contact's first picture, or the chain's length + 1 without one.
int FirstPicturePosition(const PhoneModel& contact);
// A contact's own portrait is revealed by his first picture; those bought in the store show theirs at once.
bool ShouldShowContactIcon(const PhoneModel& contact, bool unlocked);

// Where the waited element stands between the pictures of its conversation.
struct PinupPositions
{
    int Reply = -1;
    int Last = 0;
    int Next = -1;
};
PinupPositions FindRelativePositionInPinups(const PhoneModel& contact, const PhoneModel::PhoneMessage* waited);

// The counter beside the picture icon: `done` of `total` elements until the next picture.
struct PinupCounter
{
    bool Shown = false;
    int Done = 0;
    int Total = 1;
};
// `beforeDelivery` when the waited element has not arrived yet, as on opening a chat.
PinupCounter CountToNextPicture(const PinupPositions& positions, bool beforeDelivery);

// What reopening a chat shows again, worked out from its text form.
struct ReplayStep
{
    enum class Kind
    {
        Message,
        Reply1,
        Reply2,
        // A single action, which leaves no bubble.
        Action,
        Picture,
    };
    Kind What = Kind::Message;
    const PhoneModel::PhoneMessage* Element = nullptr;
};

struct ReplayPlan
{
    std::vector<ReplayStep> Steps;
    // The text-form values of what was shown.
    std::vector<int> Choices;
    // Absent when nothing was read: the chat starts at its first element.
    const PhoneModel::PhoneMessage* Waited = nullptr;
    double CurrentTime = -1;
    // The chain's last element was shown.
    bool Ended = false;
    // The last value of the text form was the end marker.
    bool StoredEnd = false;
};

// `elapsed` is the time since the last store. A countdown keeps what is left of its wait, at least a hundredth of a
// second, and never more than the element's own delay. An element that opens a conversation which is not available
// is shown only when the record says that it was read before.
ReplayPlan PlanReplay(const PhoneModel& contact, std::string_view status, double elapsed,
                      const std::function<bool(int conversationId)>& available);

// When a reminder of the contact's next message should fire: the stored time plus the wait. Nothing for a wait under
// two hours, for a chat that is not counting down, or for an unknown element.
struct Reminder
{
    const PhoneModel::PhoneMessage* Next = nullptr;
    DateTime FireTimeUtc;
};
std::optional<Reminder> PlanReminder(const PhoneModel& contact, std::string_view status, std::int64_t dateValue,
                                     Notification notification);

// The stored form of a moment, and back.
std::int64_t EncodeDate(DateTime utc);
DateTime DecodeDate(std::int64_t value);

} // namespace heartwick::PhoneRules
