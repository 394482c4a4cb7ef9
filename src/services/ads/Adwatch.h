#pragma once

namespace heartwick
{
// The popup that offers a rewarded ad.
// TODO(ads): there is no such popup yet, so there is nothing to refresh.
class Adwatch
{
public:
    static void CheckUpdateAdState() {}
};
} // namespace heartwick
