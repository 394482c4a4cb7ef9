/*
 * Carries out taps through the driver, which also lets game time pass. A tap by path finds the
 * node, then hands over to the tap on a node, which retries and counts a failure. Failures add up
 * until the player goes away.
 */
#include "bot/Hands.h"

namespace heartwick
{

namespace
{

// Long enough for a popup to finish popping in.
constexpr int Tries = 6;
constexpr double SecondsBetweenTries = 0.25;
constexpr int MostMissesInASitting = 60;

} // namespace

bool Hands::Tap(Node& node, double seconds)
{
    const Ref<Node> target(node);
    // Copied now, because the node may be gone when the miss is reported.
    const std::string name = node.Path();
    std::optional<std::string> reason;
    for (int attempt = 0; attempt < Tries && target; ++attempt)
    {
        reason = driver.TryTap(*target);
        if (!reason)
        {
            ++taps;
            driver.Frame(seconds);
            return true;
        }
        // Six failed tries take 6 * 0.25 = 1.5 seconds.
        driver.Frame(SecondsBetweenTries);
    }
    Miss(name, *reason);
    return false;
}

bool Hands::Tap(std::string_view path, double seconds)
{
    if (const Ref<Node> node = driver.Find(path))
        return Tap(*node, seconds);
    throw std::runtime_error(fmt::format("there is no \"{}\"", path));
}

void Hands::Miss(std::string_view path, std::string_view reason)
{
    // Misses 1 to 60 just make Tap return false; the 61st throws.
    if (++missesThisSitting > MostMissesInASitting)
        throw std::runtime_error(fmt::format("\"{}\" can't be tapped: {}", path, reason));
}

bool Hands::Open(std::string_view panel, std::string_view tab)
{
    // A panel already in sight costs no tap, while a missing tab throws.
    return Sees(panel) || (Tap(fmt::format("Bottom UI/{}", tab)) && Sees(panel));
}

void Hands::PassTitle()
{
    driver.Play("ready");
    WaitForPictures();
}

void Hands::GoAway(double seconds)
{
    missesThisSitting = 0;
    driver.Away(seconds);
}

bool Hands::CanReach(std::string_view path) const
{
    const Ref<Node> node = driver.Find(path);
    return node && Driver::IsInReach(*node);
}

} // namespace heartwick
