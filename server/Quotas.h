#pragma once

#include "Settings.h"

#include <map>
#include <string>
#include <string_view>

namespace server
{
// How fast one client address may open new accounts: a few at once, and then one every few minutes, far more than
// the devices behind one address ever need, and far too few to fill the database.
class AccountQuota
{
public:
    static constexpr double Burst = 30;
    static constexpr std::chrono::seconds Refill = std::chrono::minutes(2);

    // Takes one account from the address's allowance; false when none is left.
    bool Take(std::string_view address, Time now);

private:
    struct Allowance
    {
        double Accounts = Burst;
        Time Counted;
    };

    static double Refilled(const Allowance& allowance, Time now);
    void ForgetFullAllowances(Time now);

    std::map<std::string, Allowance, std::less<>> allowances;
};

// How much user data one account may hold. The game keeps a handful of entries, a save among them.
struct UserDataQuota
{
    static constexpr std::int64_t MaxEntries = 100;
    static constexpr std::int64_t MaxBytes = 16 << 20;
};
} // namespace server
