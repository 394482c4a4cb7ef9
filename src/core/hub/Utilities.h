#pragma once

#include "core/Prelude.h"

namespace heartwick
{

enum class GirlName : std::int32_t;

// Small operations that every screen may need. See also ServerClock.h and Diamonds.h.
namespace Utilities
{

// "#rrggbb"; anything else gives white and a warning.
Color ColorFromHex(std::string_view hex);
inline Color WithA(Color color, float alpha)
{
    return color.WithAlpha(alpha);
}
// The hue is a fraction of a turn.
Color HSV2RGB(float h, float s, float v);
Color HSL2RGB(float h, float sl, float l);

inline bool IsNullOrWhiteSpace(std::string_view text)
{
    return Trim(text).empty();
}
bool IsValidEmail(std::string_view email);

// Names are matched without regard to case. An unknown one gives `Unknown`.
GirlName GetGirlFromString(std::string_view name);

int CountFromFlag(int flag);
// `length` bytes whose lowest `ones` bits are set.
std::vector<std::uint8_t> CreateBitMask(int length, int ones);

// Like Node::Find, but logs the step that is missing.
Ref<Node> GetTransformFromPath(Node& root, std::string_view path);
void DestroyChildren(Node& parent);
void DestroyChildrenImmediate(Node& parent);

// The highest id of the limited-time events that have started.
int GetLatestLTEID();

void OpenTermsOfUse();
void OpenPrivacyPolicy();
void OpenPrivacyPolicyPartners();

} // namespace Utilities
} // namespace heartwick
