#include "services/attribution/FirstUnlocks.h"

#include "conversations/phone/Cellphone.h"
#include "core/data/Universe.h"
#include "core/format/DisplayNames.h"
#include "core/save/PlayerPrefs.h"
#include "platform/Config.h"
#include "romance/screen/Girls.h"
#include "services/attribution/EventForwarders.h"

#include <bit>
#include <utility>

namespace heartwick
{
namespace
{

bool followingUnlocks = false;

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

void OnGirlUnlocked(GirlName girl)
{
    if (MarkFirstTime("GameStateGirlsUnlocked", RosterPosition(girl)))
        SendAdjustToken("girl" + Utilities::ToFriendlyString(girl) + "Unlocked");
}

void OnLoverReached(GirlName girl)
{
    if (MarkFirstTime("GameStateGirlsLover", RosterPosition(girl)))
        SendAdjustToken("girl" + Utilities::ToFriendlyString(girl) + "Lover");
}

void OnContactListed(const PhoneModel& contact)
{
    if (const auto unlocked = MarkFirstTime("GameStatePFsUnlocked", contact.Id))
    {
        SendAdjustToken("girlPF" + ReplaceAll(contact.Name, " ", "") + "Unlocked");
        SendAdjustToken("PFsUnlocked", std::popcount(*unlocked));
    }
}

} // namespace

void FollowFirstUnlocks()
{
    if (std::exchange(followingUnlocks, true))
        return;
    Girls::OnGirlUnlocked.AddListener(Static, &OnGirlUnlocked);
    Girls::OnLoverReached.AddListener(Static, &OnLoverReached);
    Cellphone::OnUnlockedContactListed.AddListener(Static, &OnContactListed);
}

} // namespace heartwick
