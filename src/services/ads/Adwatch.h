#pragma once

namespace heartwick
{
// The popup that offers a rewarded ad.
// TODO(ads): there is no such popup yet, so there is nothing to refresh.
class Adwatch
{
public:
    static void CheckUpdateAdState() {}
    // Opens the popup for one kind of ad: a phone chat's wait, or one of the two task slots of an event.
    static void InitPhoneSkip() {}
    static void InitLTESkip1() {}
    static void InitLTESkip2() {}
};
} // namespace heartwick
