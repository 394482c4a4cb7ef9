#pragma once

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

// Turns a request into a reply: finds the operation, knows the player by the token, and runs the operation in a
// transaction of its own. Any thread may call it.
class Api
{
public:
    explicit Api(const Settings& settings);

    Reply Handle(std::string_view path, std::string_view token, const std::string& body);
    void SetMaintenance(bool value) { maintenance = value; }

private:
    std::string RunOnSoundDatabase(const Operation& operation, std::string_view path, std::string_view token,
                                   const std::string& body);
    std::string Run(const Operation& operation, std::string_view path, std::string_view token, const std::string& body);
    PlayerId Authenticate(std::string_view token) const;

    const Settings& settings;
    const Rules rules;
    std::atomic<bool> maintenance;
    std::mutex mutex;
    // Opened by the first request, which keeps the disk out of start-up.
    std::optional<Storage> storage;
};
} // namespace server
