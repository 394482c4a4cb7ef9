#pragma once

namespace heartwick
{

// Why the game moved ahead by more than a frame.
enum class ProgressReason : int
{
    None,
    KongregateAd,
    NutakuRegistration,
    Timelord,
    Offline,
    Purchased,
    DoubledProgress,
    Timeskip,
    KongregateAdIncreaseMoney,
    KongregateAdPhoneFlingSkip,
};

} // namespace heartwick
