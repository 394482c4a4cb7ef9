/*
 * Works out one step of an open chat's countdown as a value and changes neither the chat nor the
 * clock. The waited element's lock is tested first, then whether a countdown runs, and only then
 * is the frame's time taken off.
 */
#include "conversations/phone/ChatClock.h"

namespace heartwick::PhoneRules
{
namespace
{

// The typing bubble shows for this long before a message arrives.
constexpr double TypingSeconds = 4;

} // namespace

ChatStep StepChat(const PhoneModel& contact, const PhoneModel::PhoneMessage& waited, const ChatClock& clock,
                  float seconds, const World& world)
{
    using enum ChatStep::Kind;
    const auto isLocked = [&](const PhoneModel::PhoneMessage& element) {
        return element.NewConversation && !CheckRequirements(world.Contact(contact.Id), element.ConversationId, world);
    };
    ChatStep step{.CurrentTime = clock.CurrentTime};
    if (isLocked(waited))
    {
        step.What = Locked;
        step.StoreWaiting = clock.StoredDate() != PhoneDate::WaitingForConversation;
        return step;
    }
    if (clock.CurrentTime < 0 || waited.AsResponse())
        return step;

    step.CurrentTime = clock.CurrentTime - seconds;
    // Strictly below zero: a clock that lands on exactly 0 still counts down in this step, without
    // typing, and arrives in a later one.
    if (step.CurrentTime < 0)
    {
        step.What = Arrived;
        step.EndsHere = !waited.NextMessage || isLocked(*waited.NextMessage);
        return step;
    }
    step.What = CountingDown;
    step.StartsTyping = step.CurrentTime > 0 && step.CurrentTime < TypingSeconds && !clock.Typing && !waited.AsImage();
    step.TypingShown = step.StartsTyping && waited.Message != HiddenMarker;
    // With a wait of 10 seconds and 4 left, the fill is 0.6. The test also keeps a zero wait out
    // of the division.
    if (waited.Time > 0)
        step.TimerFill = static_cast<float>(1 - step.CurrentTime / waited.Time);
    return step;
}

} // namespace heartwick::PhoneRules
