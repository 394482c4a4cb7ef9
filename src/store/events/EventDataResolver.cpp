/*
 * Decides whether an event popup may be shown and keeps a record of how often and when each one
 * was. IsEventValid collects the facts about the game and lets FailedRequirement compare them with
 * the event's requirements. The record is a map by popup name that is loaded from the preferences
 * on first use and written back as JSON after each count. PopupInformation and CountPopupAndSave
 * both load it when needed, so neither depends on the other being called first.
 */
#include "store/events/EventDataResolver.h"

#include "content/backend/RecordJson.h"
#include "content/integration/ServerItem.h"
#include "content/integration/VantrelIntegration.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/values/DeveloperFeed.h"
#include "presentation/screens/MobileFeaturesUtil.h"
#include "progression/events/TaskManager.h"
#include "services/ads/AdManager.h"
#include "services/privacy/PrivacySettings.h"
#include "store/events/EventValidity.h"

namespace heartwick
{
namespace
{

constexpr const char* UnmetTitle = "Popup req. not met.";
constexpr float UnmetDelaySeconds = 0.5f;
constexpr float UnmetSeconds = 3;

// Completed events and owned items are passed as functions, so they are looked up only for the ids
// a requirement names; the other facts are read at once.
EventFacts GameFacts()
{
    return {
        .CompletedLte =
            [](int id) { return TaskManager::CompletedEquivalentEvent(id) || TaskManager::IsCompletedEventSet(id); },
        .OwnsItem =
            [](std::int64_t id) {
                // The range is checked before the cast, so an id below 0, or equal to
                // ServerItemCount or above, simply counts as not owned.
                return id >= 0 && id < ServerItemCount && VantrelIntegration::HasItem(static_cast<ServerItem>(id));
            },
        .ClientVersion = RequirementData::GetClientVersion(),
        .ApiLevel = MobileFeaturesUtil::GetSDKInt(),
        .OfferwallAvailable = AdManager::Init() && AdManager::IronSourceOfferAvailable.Value(),
        .TapjoyOfferwallAvailable = AdManager::TapjoyOfferAvailable.Value(),
        .AdsDisabled = PrivacySettings::AdsDisabled};
}

} // namespace

bool EventDataResolver::IsEventValid(const RequirementData* requirementData, std::string_view popupName)
{
    // Missing data hides the event, whereas a requirement mask of 0 lets it through without
    // collecting any facts.
    if (!requirementData)
    {
        Log::Warning("Event data is null!");
        return false;
    }
    if (requirementData->hideEventRequirement == 0)
        return true;
    // Holds the requirement that was not met, and is empty when all are.
    const std::optional<HideEventRequirement> failed = FailedRequirement(*requirementData, GameFacts());
    // The popup's makers see on their own devices why it stayed away.
    if (failed && VantrelIntegration::IsTestDevice() && Contains(popupName, "_"))
        DeveloperFeed::Noted.Invoke(
            {UnmetTitle, UnmetRequirementText(*failed, popupName), UnmetSeconds, UnmetDelaySeconds});
    return !failed;
}

// Each popup name becomes a key whose value holds the count and an ISO time. FromJson reads this
// same shape, so the two must change together.
std::string EventDataResolver::ToJson(const std::map<std::string, PopupInfo>& popups)
{
    Wire::Json json = Wire::Json::object();
    for (const auto& [name, info] : popups)
        json[name] = {{"shownCount", info.shownCount}, {"shownAt", info.shownAt.ToIso()}};
    return Wire::Dump(json);
}

// All or nothing: one entry with a missing field, a wrong type or an unreadable time rejects the
// whole text, not just that popup.
std::optional<std::map<std::string, EventDataResolver::PopupInfo>> EventDataResolver::FromJson(std::string_view text)
{
    const Wire::Json json = Wire::Parse(text);
    if (!json.is_object())
        return std::nullopt;
    std::map<std::string, PopupInfo> popups;
    for (const auto& [name, value] : json.items())
    {
        const auto count = value.find("shownCount");
        const auto at = value.find("shownAt");
        if (count == value.end() || !count->is_number_integer() || at == value.end() || !at->is_string())
            return std::nullopt;
        const std::optional<DateTime> shownAt = DateTime::ParseIso(at->get<std::string>());
        if (!shownAt)
            return std::nullopt;
        popups[name] = {count->get<int>(), *shownAt};
    }
    return popups;
}

// Afterwards the map exists in every case. No saved text gives an empty map silently; unreadable
// text gives one with a warning.
void EventDataResolver::LoadState()
{
    const std::string text = PlayerPrefs::GetString(POPUP_INFO_SAVE_KEY, "", true);
    if (!text.empty())
    {
        popupInformation = FromJson(text);
        if (!popupInformation)
            Log::Warning("[EventDataResolver] The saved popup counts could not be read, and start again.");
    }
    if (!popupInformation)
        popupInformation.emplace();
}

// Writes the whole map, which must have been loaded before.
void EventDataResolver::SaveState()
{
    PlayerPrefs::SetString(POPUP_INFO_SAVE_KEY, ToJson(*popupInformation), true);
    GameState::QueueSave();
}

void EventDataResolver::CountPopupAndSave(const std::string& assetName)
{
    // Loading first keeps the other popups' counts, as the save below replaces the full record.
    if (!popupInformation)
        LoadState();
    // A name not seen before gets a new entry here; for a known one, a count of 2 becomes 3.
    PopupInfo& info = (*popupInformation)[assetName];
    ++info.shownCount;
    info.shownAt = Clock::UtcNow();
    SaveState();
}

const std::map<std::string, EventDataResolver::PopupInfo>& EventDataResolver::PopupInformation()
{
    if (!popupInformation)
        LoadState();
    return *popupInformation;
}

} // namespace heartwick
