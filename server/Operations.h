#pragma once

#include "Players.h"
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

    std::string_view Path;
    // From the token, never from the body; 0 for an operation that needs no token.
    PlayerId Player;
    const std::string& Body;
    const Json& Request;
};

struct Operation
{
    std::string_view Path;
    Json (*Run)(const Call&);
    bool NeedsToken = true;
    bool DuringMaintenance = false;
    bool ChangesInventory = false;
};

const Operation* FindOperation(std::string_view path);
} // namespace server
