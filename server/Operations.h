#pragma once

#include "Players.h"
#include "Quotas.h"
#include "Rules.h"
#include "Settings.h"
#include "TelemetryLog.h"
#include "Tokens.h"

#include <nlohmann/json.hpp>

namespace server
{
using Json = nlohmann::json;

// One request, with everything that an operation may touch.
struct Call
{
    const Settings& Config;
    const Rules& Offers;
    const Tokens& Signer;
    Players& Accounts;
    const TelemetryLog& Telemetry;
    AccountQuota& NewAccounts;

    std::string_view Path;
    // Where the request came from, as the connection tells.
    std::string_view Address;
    // From the token, never from the body; 0 for an operation that needs no token.
    PlayerId Player;
    const std::string& Body;
    const Json& Request;
};

// What an operation needs of a body: a sign-in or a purchase names a few ids.
inline constexpr std::size_t SmallBodyBytes = 64 << 10;
// Saves, and batches of telemetry.
inline constexpr std::size_t LargeBodyBytes = 4 << 20;

struct Operation
{
    std::string_view Path;
    Json (*Run)(const Call&);
    bool NeedsToken = true;
    bool DuringMaintenance = false;
    bool ChangesInventory = false;
    // A longer body is not read, and is answered as malformed.
    std::size_t MaxBodyBytes = SmallBodyBytes;
};

const Operation* FindOperation(std::string_view path);
} // namespace server
