#pragma once

#include "conversations/phone/PhoneRules.h"

// The clock of an open chat: what a frame's time brings about, as a value for the messenger to show.
namespace heartwick::PhoneRules
{

// The text of an element that arrives without a bubble of its own.
inline constexpr std::string_view HiddenMarker = "INACTIVE";

// Where the open chat's clock stands before a step.
struct ChatClock
{
    // Seconds until the waited element arrives; negative when nothing counts down.
    double CurrentTime = -1;
    // The typing bubble is already there.
    bool Typing = false;
    // The contact's stored date, asked for only when the chat stops at a locked conversation.
    std::function<std::int64_t()> StoredDate;
};

struct ChatStep
{
    enum class Kind
    {
        // Nothing counts down: a reply is due, or the chat has ended for now.
        Still,
        // The waited element opens a conversation that is not available yet; the chat stops until it is.
        Locked,
        CountingDown,
        Arrived,
    };
    Kind What = Kind::Still;
    // The clock after the step.
    double CurrentTime = -1;
    // Locked: the stored date does not say yet that the chat waits for a conversation.
    bool StoreWaiting = false;
    // CountingDown: the typing bubble appears in this step, with its dots or, for an element that is not shown,
    // without.
    bool StartsTyping = false;
    bool TypingShown = false;
    // CountingDown: the share of the wait that has passed, for an element with a wait of its own.
    std::optional<float> TimerFill;
    // Arrived: nothing follows a message for now, for it is the last element or the next opens a conversation that is
    // not available yet.
    bool EndsHere = false;
};

// One step of `seconds` for the waited element of the contact's chat. Conversations are available by the unlock
// rules of the contact that the world holds under the same id.
ChatStep StepChat(const PhoneModel& contact, const PhoneModel::PhoneMessage& waited, const ChatClock& clock,
                  float seconds, const World& world);

} // namespace heartwick::PhoneRules
