#include "core/hub/Utilities.h"

#include "content/integration/ServerItem.h"
#include "content/packages/AssetBundleManager.h"
#include "core/data/EventData.h"
#include "core/data/Universe.h"
#include "core/format/DisplayNames.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/ServerClock.h"
#include "platform/Config.h"
#include "platform/UrlOpener.h"
#include "romance/album/Album.h"
#include "romance/dates/Date.h"
#include "romance/models/PhoneModel.h"
#include "services/attribution/EventForwarders.h"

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
        return high - (high - low) * Clamp01(std::min(k, 4 - k));
    };
    return {channel(5), channel(3), channel(1), 1};
}

// Sets one bit of a saved set and returns the set, unless the bit was set before or this universe reports no firsts.
std::optional<std::uint64_t> MarkFirstTime(std::string_view key, int id)
{
    if (!Universe::Rules().ReportsProgress)
        return std::nullopt;
    const std::uint64_t bit = std::uint64_t{1} << (id & 63);
    const auto marked = static_cast<std::uint64_t>(PlayerPrefs::GetLong(key, 0, true));
    if (marked & bit)
        return std::nullopt;
    PlayerPrefs::SetLong(key, static_cast<std::int64_t>(marked | bit), true);
    return marked | bit;
}

// The attribution service takes only the events for which its account has a token, and so far that is one.
void SendAdjustToken(std::string_view eventName, int count = 0)
{
    if (!EqualsIgnoreCase(eventName, "pfsunlocked"))
        return;
    AdjustEventManager::QueueEvent("adjust." + platform::GetConfig().ContactsUnlockedToken, {},
                                   count != 0 ? EventParams{{"Count", std::to_string(count)}} : EventParams{});
}

void OpenSitePage(std::string_view path)
{
    platform::OpenUrl(platform::GetConfig().SiteUrl + std::string(path));
}

} // namespace

Color ColorFromHex(std::string_view hex)
{
    if (const std::optional<Color> color = Color::FromHex(hex); color && hex.size() == 7)
        return *color;
    Log::Warning("[Utilities] Invalid hex string: {}", hex);
    return Color::White();
}

Color HSV2RGB(float h, float s, float v)
{
    v = std::max(v, 0.f);
    return FromHue((h - std::floor(h)) * 6, v * (1 - std::max(s, 0.f)), v);
}

Color HSL2RGB(float h, float sl, float l)
{
    const float high = l <= 0.5f ? l * (1 + sl) : l + sl - l * sl;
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

ServerItem GetServerItemFromString(std::string_view name)
{
    if (const std::optional<ServerItem> item = ParseServerItem(name))
        return *item;
    throw std::invalid_argument("Invalid item name " + std::string(name));
}

PhoneFlingPurchases GetPhoneFlingPurchaseFromString(std::string_view name)
{
    return ParsePhoneFling(name);
}

int CountFromFlag(int flag)
{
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

void SendGirlUnlockedEvent(GirlName girl)
{
    if (MarkFirstTime("GameStateGirlsUnlocked", RosterPosition(girl)))
        SendAdjustToken("girl" + ToFriendlyString(girl) + "Unlocked");
}

void SendGirlLoverEvent(GirlName girl)
{
    if (MarkFirstTime("GameStateGirlsLover", RosterPosition(girl)))
        SendAdjustToken("girl" + ToFriendlyString(girl) + "Lover");
}

void SendPFUnlockedEvent(const PhoneModel& girl)
{
    if (const auto unlocked = MarkFirstTime("GameStatePFsUnlocked", girl.Id))
    {
        SendAdjustToken("girlPF" + ReplaceAll(girl.Name, " ", "") + "Unlocked");
        SendAdjustToken("PFsUnlocked", std::popcount(*unlocked));
    }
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

AsyncTask LoadSpriteAsync(std::string assetBundleName, std::string assetName, Callback<SpritePtr> onLoaded)
{
    const PackagePtr package = co_await GameState::AssetManager->GetBundleAsync(assetBundleName, false);
    if (!package)
        co_return;
    const SpritePtr sprite = package->LoadSprite(assetName);
    GameState::AssetManager->UnloadBundle(package);
    onLoaded(sprite);
}

AsyncTask InstantiateDateImageAsync(std::string assetBundleName, std::string assetName, Ref<Node> dateNode,
                                    int albumIndex)
{
    const auto file = [dateNode, albumIndex](SpritePtr sprite) {
        // The album shows each date a second time, this many places on.
        constexpr int RepeatDistance = 4;
        dateNode->Get<Date>()->DateImage = sprite;
        std::vector<SpritePtr>& album = Album::Current()->Dates;
        for (const int index : {albumIndex, albumIndex + RepeatDistance})
            if (index >= 0 && index < std::ssize(album))
                album[index] = sprite;
    };
    return LoadSpriteAsync(std::move(assetBundleName), std::move(assetName), {dateNode.Pointer(), file});
}

} // namespace heartwick::Utilities
