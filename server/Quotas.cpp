#include "Quotas.h"

#include <algorithm>

namespace server
{
namespace
{
// Addresses whose allowance is whole again are forgotten once this many are known.
constexpr std::size_t AddressesKept = 10'000;
} // namespace

bool AccountQuota::Take(std::string_view address, Time now)
{
    if (allowances.size() >= AddressesKept)
        ForgetFullAllowances(now);
    auto found = allowances.find(address);
    if (found == allowances.end())
        found = allowances.emplace(std::string(address), Allowance{Burst, now}).first;

    Allowance& allowance = found->second;
    allowance = {Refilled(allowance, now), now};
    if (allowance.Accounts < 1)
        return false;
    allowance.Accounts -= 1;
    return true;
}

double AccountQuota::Refilled(const Allowance& allowance, Time now)
{
    // A clock that went back refills nothing.
    const double elapsed = std::chrono::duration<double>(std::max(now - allowance.Counted, Time::duration{})).count();
    return std::min(Burst, allowance.Accounts + elapsed / std::chrono::duration<double>(Refill).count());
}

void AccountQuota::ForgetFullAllowances(Time now)
{
    std::erase_if(allowances, [&](const auto& entry) { return Refilled(entry.second, now) >= Burst; });
    // Under a flood from many addresses, the oldest give way.
    while (allowances.size() >= AddressesKept)
        allowances.erase(
            std::ranges::min_element(allowances, {}, [](const auto& entry) { return entry.second.Counted; }));
}
} // namespace server
