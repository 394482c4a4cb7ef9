#pragma once

#include "Quotas.h"
#include "Rules.h"
#include "Settings.h"
#include "Storage.h"

#include <atomic>
#include <mutex>

namespace server
{
struct Operation;

struct Reply
{
    int Status = 0;
    std::string Body;
};

// A request as the connection handed it over.
struct Incoming
{
    std::string_view Path;
    std::string_view Token;
    // Nothing for a body that was longer than its operation takes, which is answered as malformed.
    std::optional<std::string> Body;
    std::string_view Address;
};

// Turns a request into a reply: finds the operation, knows the player by the token, and runs the operation in a
// transaction of its own. Any thread may call it.
class Api
{
public:
    explicit Api(const Settings& settings);

    Reply Handle(const Incoming& request);
    void SetMaintenance(bool value) { maintenance = value; }

private:
    std::string RunOnSoundDatabase(const Operation& operation, const Incoming& request);
    std::string Run(const Operation& operation, const Incoming& request);
    PlayerId Authenticate(std::string_view token);

    const Settings& settings;
    const Rules rules;
    std::atomic<bool> maintenance;
    std::mutex mutex;
    AccountQuota newAccounts;
    // Opened by the first request, which keeps the disk out of start-up.
    std::optional<Storage> storage;
};
} // namespace server
