/*
 * Moves the three dots of the typing bubble along a sine wave whose lower half is cut off, so each
 * dot hops and then rests for as long. Awake looks the dots up, and Update places them from the
 * time gathered so far before adding the frame's own.
 */
#include "conversations/phone/PendingReply.h"

namespace heartwick
{
namespace
{

constexpr float DotRest = 12;
constexpr float DotHop = 36;
constexpr float DotSpeed = 3;
constexpr float DotLag = 0.5f;
constexpr float DotSpacing = 50;

} // namespace

std::array<float, 3> PendingReply::DotHeights(float seconds)
{
    std::array<float, 3> heights{};
    for (int dot = 0; dot < 3; ++dot)
    {
        // Neighbouring dots are half a radian apart. At 0 seconds the phases are -0.5, 0 and 0.5,
        // which gives heights of 12, 12 and about 29.
        const float phase = DotSpeed * seconds + DotLag * static_cast<float>(dot - 1);
        heights[static_cast<std::size_t>(dot)] = DotRest + DotHop * std::max(0.0f, std::sin(phase));
    }
    return heights;
}

void PendingReply::Awake()
{
    for (int dot = 0; dot < 3; ++dot)
        dots[static_cast<std::size_t>(dot)] = At("Background/Text " + std::to_string(dot + 1));
}

void PendingReply::Update()
{
    const std::array<float, 3> heights = DotHeights(currentTime);
    for (int dot = 0; dot < 3; ++dot)
        if (const Ref<Node>& node = dots[static_cast<std::size_t>(dot)])
            node->SetAnchoredPosition(
                {DotSpacing * static_cast<float>(dot - 1), heights[static_cast<std::size_t>(dot)]});
    currentTime += Clock::DeltaTime();
}

} // namespace heartwick
