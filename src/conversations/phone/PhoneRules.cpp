/*
 * Decides what a contact's chat shows from its message chain, its text form and its stored date,
 * without touching a screen. In the text form, parts joined by "`" stand for elements in chain
 * order, and the last one can hold the wait for the next element. HasNotification reads that wait
 * and compares it with the stored date, and PlanReminder builds on its answer. PlanReplay walks
 * the same parts to rebuild the chat.
 */
#include "conversations/phone/PhoneRules.h"

#include "core/time/SavedDate.h"

namespace heartwick::PhoneRules
{
namespace
{

constexpr float SecondsPerSkipStep = 21600;
constexpr int DiamondsPerSkipStep = 5;
constexpr int MostSkipDiamonds = 50;
constexpr int ShortestReminderSeconds = 7200;
constexpr double ShortestReplayWait = 0.01;

bool IsMet(std::optional<int> level, short target)
{
    return level && *level >= target;
}

bool OpensLockedConversation(const PhoneModel::PhoneMessage& element,
                             const std::function<bool(int conversationId)>& available)
{
    return element.NewConversation && !available(element.ConversationId);
}

} // namespace

bool CheckRequirements(const PhoneModel* contact, int conversationId, const World& world)
{
    if (!contact || conversationId < 0 || conversationId >= std::ssize(contact->UnlockData))
        return false;
    const auto [type, value, target] = contact->UnlockData[static_cast<std::size_t>(conversationId)];
    switch (type)
    {
    case PhoneModel::UnlockType::JobLevel:
        return IsMet(world.JobLevel(value), target);
    case PhoneModel::UnlockType::HobbyLevel:
        return IsMet(world.HobbyLevel(value), target);
    case PhoneModel::UnlockType::BoyLevel:
        return IsMet(world.BoyLove(value), target);
    // This condition compares with `value`, not `target`: it asks how many messages of the other
    // contact's chat have been reached.
    case PhoneModel::UnlockType::CellSprite: {
        const PhoneModel* other = world.Contact(contact->UnlockPhoneFling);
        return other && other->PathPref.Pref().NumMessages >= value;
    }
    case PhoneModel::UnlockType::None:
        return true;
    default:
        return false;
    }
}

Notification HasNotification(const PhoneModel& contact, std::string_view status, std::int64_t dateValue, DateTime now,
                             bool unlocked, const std::function<bool(int conversationId)>& available)
{
    Notification answer;
    int next = 0;
    if (!status.empty() && Contains(status, "`"))
    {
        // A text form with more parts than the chain has elements gives no badge, and Seconds
        // stays at the end marker.
        const int parts = CountParts(status);
        if (parts > contact.MessageCount)
            return answer;
        // A last part that is not a number is treated as the end marker.
        answer.Seconds = ParseNumber<int>(status.substr(status.rfind('`') + 1)).value_or(PhonePrefs::Eof);
        next = parts - 1;
    }
    // No countdown to compare with. An untouched chat is new as soon as the contact is unlocked; a
    // started one is new only if its next element exists and that element's conversation is
    // available.
    if (dateValue == PhoneDate::Never || dateValue == PhoneDate::WaitingForConversation ||
        answer.Seconds == PhonePrefs::Eof)
    {
        if (status.empty())
            answer.Type = unlocked ? NotificationType::NewMessage : NotificationType::None;
        else if (const PhoneModel::PhoneMessage* element = contact.MessageAt(next);
                 element && available(element->ConversationId))
            answer.Type = NotificationType::NewMessage;
        return answer;
    }
    // A stored wait of 0 means that the player's reply is due, so the date plays no part. While a
    // longer wait still runs, Type stays None and Seconds keeps the wait, which is the case
    // PlanReminder accepts.
    if (answer.Seconds == 0)
        answer.Type = NotificationType::PendingReply;
    else if ((now - DecodeDate(dateValue)).TotalSeconds() >= answer.Seconds)
        answer.Type = NotificationType::NewMessage;
    return answer;
}

int SkipPrice(float remainingSeconds)
{
    // A started step counts in full: 25000 seconds are 2 steps and cost 10. The cap of 50 is
    // reached with the tenth step.
    const float steps = std::ceil(remainingSeconds / SecondsPerSkipStep);
    return static_cast<int>(std::min(static_cast<float>(DiamondsPerSkipStep) * steps, float{MostSkipDiamonds}));
}

int FirstPicturePosition(const PhoneModel& contact)
{
    // Relies on MessageAt giving an element for every index below MessageCount, as the result is
    // used unchecked.
    for (int index = 0; index < contact.MessageCount; ++index)
        if (contact.MessageAt(index)->AsImage())
            return index + 1;
    return contact.MessageCount + 1;
}

bool ShouldShowContactIcon(const PhoneModel& contact, bool unlocked)
{
    constexpr short LastEarnedContact = 20;
    if (!unlocked)
        return false;
    return contact.Id > LastEarnedContact || contact.PathPref.Pref().NumMessages >= FirstPicturePosition(contact);
}

// Walks the chain once. For message, picture, message, waited message, picture, it gives Last 2,
// Reply 4 and Next 5.
PinupPositions FindRelativePositionInPinups(const PhoneModel& contact, const PhoneModel::PhoneMessage* waited)
{
    PinupPositions positions;
    bool pastWaited = false;
    int position = 0;
    for (const PhoneModel::PhoneMessage* element = contact.FirstMessage; element; element = element->NextMessage)
    {
        // Replies do not advance the position, so the counter leaves them out.
        if (!element->AsResponse())
            ++position;
        // Counting starts afresh with each conversation. If the waited element came earlier and no
        // picture followed it there, it is forgotten, Next stays -1 and no counter shows.
        if (element->NewConversation)
        {
            positions.Last = position - 1;
            positions.Reply = -1;
            pastWaited = false;
        }
        // Marked before the picture test, so that a waited element which is itself a picture
        // becomes Next.
        if (element == waited)
        {
            positions.Reply = position;
            pastWaited = true;
        }
        if (element->AsImage())
        {
            if (!pastWaited)
                positions.Last = position;
            else
            {
                positions.Next = position;
                break;
            }
        }
    }
    return positions;
}

PinupCounter CountToNextPicture(const PinupPositions& positions, bool beforeDelivery)
{
    PinupCounter counter;
    if (positions.Next == -1)
        return counter;
    counter.Shown = true;
    // With Last 2, Reply 4 and Next 5, the total is 3; Done is 2 after delivery and 1 before it.
    // The total is at least 1.
    counter.Total = positions.Next - positions.Last >= 2 ? positions.Next - positions.Last : 1;
    if (!beforeDelivery)
        counter.Done = positions.Reply - positions.Last;
    else
        counter.Done = positions.Reply > positions.Last ? positions.Reply - positions.Last - 1 : 0;
    return counter;
}

ReplayPlan PlanReplay(const PhoneModel& contact, std::string_view status, double elapsed,
                      const std::function<bool(int conversationId)>& available)
{
    ReplayPlan plan;
    const std::vector<int> values = SplitStatus(status);
    plan.StoredEnd = !values.empty() && values.back() == PhonePrefs::Eof;
    const PhoneModel::PhoneMessage* current = contact.FirstMessage;
    if (current && !values.empty())
        plan.Waited = current;
    // Each value settles one element. With "0`-2`600" and 200 seconds elapsed, the first message
    // is shown, the second reply is chosen, and the third element waits 400 seconds, or its own
    // delay if that is shorter.
    for (std::size_t part = 0; part < values.size(); ++part)
    {
        const int value = values[part];
        if (!current)
            break;
        // The end marker uses up no element, so `current` stays where it is. It is tested first so
        // that it is never read as a wait or a choice.
        if (value == PhonePrefs::Eof)
        {
            plan.CurrentTime = PhonePrefs::Eof;
            continue;
        }
        if (value > 0)
        {
            // A negative elapsed time counts as 0, so a clock set back cannot lengthen the wait.
            const double left = std::max(value - std::max(elapsed, 0.0), ShortestReplayWait);
            plan.CurrentTime = std::min(left, static_cast<double>(current->Time));
            break;
        }
        // The time value, unlike the record of what was read, never opens a conversation that is locked.
        if (part + 1 == values.size() && OpensLockedConversation(*current, available))
        {
            plan.CurrentTime = PhonePrefs::Eof;
            break;
        }
        if (const PhoneModel::PhoneResponse* response = current->AsResponse())
        {
            if (value == -2)
                plan.Steps.push_back({ReplayStep::Kind::Reply2, &response->Response2});
            else if (value == -1)
                plan.Steps.push_back(
                    {response->Response2.Message.empty() ? ReplayStep::Kind::Action : ReplayStep::Kind::Reply1,
                     &response->Response1});
            // Any other value means that no reply was chosen yet. The replay stops with the clock
            // at 0 and Waited on this element.
            if (value != -1 && value != -2)
            {
                plan.CurrentTime = 0;
                break;
            }
            // Steps and Choices grow together, one value for each step.
            plan.Choices.push_back(value);
        }
        else
        {
            plan.Steps.push_back({current->AsImage() ? ReplayStep::Kind::Picture : ReplayStep::Kind::Message, current});
            plan.Choices.push_back(0);
        }
        // Waited stays on the last element here, so Ended is what tells a finished chat from a
        // waiting one.
        if (!current->NextMessage)
        {
            plan.Ended = true;
            plan.CurrentTime = -1;
            break;
        }
        current = current->NextMessage;
        plan.Waited = current;
    }
    return plan;
}

std::optional<Reminder> PlanReminder(const PhoneModel& contact, std::string_view status, std::int64_t dateValue,
                                     Notification notification)
{
    if (notification.Type != NotificationType::None || notification.Seconds == PhonePrefs::Eof ||
        notification.Seconds < ShortestReminderSeconds)
        return std::nullopt;
    if (dateValue == PhoneDate::Never || dateValue == PhoneDate::WaitingForConversation)
        return std::nullopt;
    // The last part is the wait, so the number of parts before it is the index of the waited
    // element: 3 parts give index 2, the third one.
    const PhoneModel::PhoneMessage* next = contact.MessageAt(CountParts(status) - 1);
    if (!next)
        return std::nullopt;
    return Reminder{next, DecodeDate(dateValue) + TimeSpan::FromSeconds(notification.Seconds)};
}

std::int64_t EncodeDate(DateTime utc)
{
    return SavedDate::ToBinary(utc);
}

// Callers here rule out PhoneDate::Never and PhoneDate::WaitingForConversation first, since those
// are markers and not moments.
DateTime DecodeDate(std::int64_t value)
{
    return SavedDate::FromBinary(value);
}

} // namespace heartwick::PhoneRules
