/*
 * Small stateless helpers for colours, strings, bit masks, the node tree and web pages. Bad input
 * mostly gets a fallback, such as white, grey or null, and not an exception.
 */
#include "core/hub/Utilities.h"

#include "core/data/EventData.h"
#include "core/data/GirlName.h"
#include "core/data/Universe.h"
#include "core/format/DisplayNames.h"
#include "core/time/ServerClock.h"
#include "platform/Config.h"
#include "platform/UrlOpener.h"

#include <bit>

namespace heartwick::Utilities
{
namespace
{

// The colour of a hue, in sixths of a turn, whose channels run from `low` to `high`.
Color FromHue(float sextants, float low, float high)
{
    const auto channel = [=](float lead) {
        const float k = std::fmod(lead + sextants, 6.f);
        // For hue 0, red has k = 5 and gets `high`, while green (3) and blue (1) get `low`, which
        // is pure red.
        return high - (high - low) * Clamp01(std::min(k, 4 - k));
    };
    return {channel(5), channel(3), channel(1), 1};
}

void OpenSitePage(std::string_view path)
{
    platform::OpenUrl(platform::GetConfig().SiteUrl + std::string(path));
}

} // namespace

Color ColorFromHex(std::string_view hex)
{
    // Only the seven-character form passes, such as #FF8000.
    if (const std::optional<Color> color = Color::FromHex(hex); color && hex.size() == 7)
        return *color;
    Log::Warning("[Utilities] Invalid hex string: {}", hex);
    return Color::White();
}

Color HSV2RGB(float h, float s, float v)
{
    v = std::max(v, 0.f);
    // The hue wraps, so 1.25 and 0.25 give the same colour.
    return FromHue((h - std::floor(h)) * 6, v * (1 - std::max(s, 0.f)), v);
}

Color HSL2RGB(float h, float sl, float l)
{
    const float high = l <= 0.5f ? l * (1 + sl) : l + sl - l * sl;
    // A hue outside 0 to 1, or black, gives the plain grey of `l`.
    return high > 0 && h >= 0 && h < 1 ? FromHue(h * 6, 2 * l - high, high) : Color{l, l, l, 1};
}

bool IsValidEmail(std::string_view email)
{
    return email.size() >= 3 && Contains(email, "@");
}

GirlName GetGirlFromString(std::string_view name)
{
    return FindCharacter(name);
}

int CountFromFlag(int flag)
{
    // popcount takes only unsigned types; a negative flag counts its sign bit too.
    return std::popcount(static_cast<unsigned>(flag));
}

std::vector<std::uint8_t> CreateBitMask(int length, int ones)
{
    std::vector<std::uint8_t> mask;
    for (int i = 0; i < length; ++i)
        mask.push_back(static_cast<std::uint8_t>((1 << std::clamp(std::max(ones, 0) - 8 * i, 0, 8)) - 1));
    return mask;
}

Ref<Node> GetTransformFromPath(Node& root, std::string_view path)
{
    Ref<Node> node = root;
    // A missing step leaves `node` null, and that is what is returned.
    for (const std::string& step : Split(path, '/'))
        if (node = node->Find(step); !node)
        {
            Log::Error("No transform found for: {}  at: {}", path, step);
            break;
        }
    return node;
}

void DestroyChildren(Node& parent)
{
    // Backwards, so that a removal does not shift the children still to come.
    for (int i = parent.ChildCount() - 1; i >= 0; --i)
        parent.Child(i).Destroy();
}

void DestroyChildrenImmediate(Node& parent)
{
    for (int i = parent.ChildCount() - 1; i >= 0; --i)
        parent.Child(i).DestroyNow();
}

int GetLatestLTEID()
{
    // The events up to this one had all run before the table began.
    int latest = 137;
    for (const EventData& event : Universe::Events)
        if (event.StartTimeUTC < ServerNow())
            latest = std::max<int>(latest, event.EventID);
    return latest;
}

void OpenTermsOfUse()
{
    OpenSitePage("/termsofuse.html");
}

void OpenPrivacyPolicy()
{
    OpenSitePage("/privacy.html");
}

void OpenPrivacyPolicyPartners()
{
    OpenSitePage("/privacy.html#third-party");
}

} // namespace heartwick::Utilities
