#pragma once

#include "core/Prelude.h"
#include "core/values/Request.h"

#include <optional>

namespace heartwick
{

// What the server's clock asks of the back-end's client, which lies above core. The client answers once the game has
// registered it (content/integration/ClockAnswers.cpp).
struct ClockRequests
{
    // Whether the player is signed in: without it, the back-end is not asked the time.
    static inline Request<bool()> SignedIn{"ClockRequests::SignedIn"};
    // Whether this device tests the game, whose server time is then the device's, moved by the date offset.
    static inline Request<bool()> TestDevice{"ClockRequests::TestDevice"};
    // Asks the back-end its time, and calls back with it, or with none when the request failed.
    static inline Request<void(Callback<std::optional<DateTime>>)> AskTime{"ClockRequests::AskTime"};
};

} // namespace heartwick
