/*
 * Turns happenings in the game into telemetry events: a report method packs its arguments into a
 * JSON payload and hands it to TrackEvent under a fixed event name. The store page and item click
 * reports and the resource change also read the current view id, so that id must be set before
 * they are called if they are to carry it. The player snapshot differs in that its payload is
 * ready text, asked of the game through CollectPlayerState and guarded against exceptions.
 */
#include "content/backend/RecordJson.h"
#include "content/telemetry/AnalyticsManager.h"
#include "core/data/Universe.h"

namespace heartwick
{
namespace
{
using Wire::Dump;
using Wire::Json;

// Gives JSON null for an absent text, so the key stays in the payload and "no view id" remains
// distinct from an empty one.
Json OrNull(const std::optional<std::string>& text)
{
    return text ? Json(*text) : Json();
}
} // namespace

// The result is JSON text, not a JSON value. OnGirlProgress stores it as a string, so a reader of
// that event has to parse the requirement fields a second time.
std::string AnalyticsManager::GirlRequirement::ToString() const
{
    return Dump({{"Type", Type}, {"Id", Id}, {"Quantity", Quantity}, {"Current", Current}});
}

void AnalyticsManager::OnAchievementUnlocked(int id)
{
    // The id goes out as text behind a fixed prefix: 7 becomes "ACH7".
    TrackEvent("achievement_unlocked", Dump({{"achievement_id", fmt::format("ACH{}", id)}}));
}

void AnalyticsManager::OnAdView(std::string_view format, std::string_view placement, std::string_view placementDetail,
                                std::string_view universeId)
{
    TrackEvent("ad_view", Dump({{"ad_format", format},
                                {"placement", placement},
                                {"placement_detail", placementDetail},
                                {"universe_id", universeId}}));
}

void AnalyticsManager::OnGirlProgress(int girlId, int level, std::string_view universeId, const GirlRequirement& req1,
                                      const GirlRequirement& req2, const GirlRequirement& req3,
                                      const GirlRequirement& req4)
{
    // All four requirement slots are always sent. A slot filled with a default GirlRequirement
    // goes out with zeros in all its fields, not as null.
    TrackEvent("girl_progress", Dump({{"girl_id", girlId},
                                      {"girl_level", level},
                                      {"universe_id", universeId},
                                      {"requirements_status_1", req1.ToString()},
                                      {"requirements_status_2", req2.ToString()},
                                      {"requirements_status_3", req3.ToString()},
                                      {"requirements_status_4", req4.ToString()}}));
}

void AnalyticsManager::OnHardReset()
{
    // This event has no data of its own, and since a payload must be JSON text, the literal null
    // stands in for an object.
    TrackEvent("hard_reset", "null");
}

void AnalyticsManager::OnLteUpdate(int id, bool isMultiDay, int progress, int missedDays)
{
    // The type is sent as a JSON boolean, true for a multi-day event, and not as a name or a
    // number.
    TrackEvent(
        "lte_update",
        Dump({{"lte_id", id}, {"lte_type", isMultiDay}, {"lte_progress", progress}, {"lte_misses", missedDays}}));
}

void AnalyticsManager::OnPhoneFlingUpdate(int girlId, int messageId)
{
    // Sent for every bubble of a chat that is opened again, so written out directly, with the bytes of a dump.
    TrackEvent("phone_fling_update",
               "{\"girl_id\":" + std::to_string(girlId) + ",\"message_id\":" + std::to_string(messageId) + "}");
}

void AnalyticsManager::OnPromotionShown(std::string_view id, std::string_view type, std::string_view offerId,
                                        std::string_view adId, std::string_view action, int durationMs,
                                        std::string_view screen)
{
    TrackEvent("promotion_action", Dump({{"placement_id", id},
                                         {"placement_type", type},
                                         {"offer_id", offerId},
                                         {"ad_id", adId},
                                         {"action", action},
                                         {"duration", durationMs},
                                         {"source", screen}}));
}

void AnalyticsManager::OnResourceChange(std::string_view resource, std::string_view itemType,
                                        std::string_view itemSubtype, std::string_view itemId, std::string_view amount,
                                        std::string_view balance, std::string_view universeId)
{
    // The amount arrives as text and is compared as text, so it is exactly "0" that gets logged.
    // The log entry doesn't stop the report, which goes out either way.
    if (amount == "0")
        Log::Error("Amount was zero!\nresource: {}\nitemType: {}\nitemSubtype: {}\nitemId: {}\namount: {}\n"
                   "balance: {}\nuniverseId: {}",
                   resource, itemType, itemSubtype, itemId, amount, balance, universeId);
    // The view id is read at the moment of the change, which links a purchase to the store page
    // open at that time; without one the field is null.
    TrackEvent("resource_change", Dump({{"resource", resource},
                                        {"item_type", itemType},
                                        {"item_id", itemId},
                                        {"amount", amount},
                                        {"balance", balance},
                                        {"universe_id", universeId},
                                        {"page_view_id", OrNull(CurrentViewId())},
                                        {"item_subtype", itemSubtype}}));
}

void AnalyticsManager::OnSoftReset(float additionalResetBoost)
{
    TrackEvent("soft_reset", Dump({{"additional_reset_boost", additionalResetBoost}}));
}

void AnalyticsManager::OnStoreItemClicked(std::string_view itemId, int position)
{
    // Unlike the page report, which is told its universe by the caller, a click takes the universe
    // that is current when it is reported.
    TrackEvent("shop_item_click", Dump({{"item_id", itemId},
                                        {"item_page_position", position},
                                        {"page_view_id", OrNull(CurrentViewId())},
                                        {"universe_id", Universe::CurrentUniverse().Id}}));
}

void AnalyticsManager::OnStorePageOpen(std::string_view pageId, const std::vector<std::string>& itemIds,
                                       std::string_view universeId)
{
    // The item ids become one text in the order of the list: "a" and "b" are sent as "a,b". An id
    // that itself held a comma could not be told apart from two ids.
    TrackEvent("shop_page_open", Dump({{"page_id", pageId},
                                       {"content_arrangement", Join(itemIds, ",")},
                                       {"page_view_id", OrNull(CurrentViewId())},
                                       {"universe_id", universeId}}));
}

void AnalyticsManager::OnTimeBlockUpdate(int freeBlocks, const std::vector<std::string>& allocations,
                                         std::string_view changedItem, int delta)
{
    // A change of zero sends nothing, so the type_of_change of a sent event is never 0; its sign
    // tells in which direction the blocks moved.
    if (delta != 0)
        TrackEvent("time_block_update", Dump({{"time_blocks_free", freeBlocks},
                                              {"time_block_allocation", allocations},
                                              {"location_id", changedItem},
                                              {"type_of_change", delta}}));
}

void AnalyticsManager::OnTutorialStep(int step, std::string_view name)
{
    TrackEvent("tutorial", Dump({{"step_number", step}, {"step_name", name}}));
}

void AnalyticsManager::TrackPlayerState()
{
    // Noted before the check below, so a snapshot counts as taken even while telemetry is stopped.
    NoteSnapshot();
    // Leaving here spares the work of collecting the whole game's state for a report that would be
    // dropped.
    if (!IsInitialized())
        return;

    Log::Info("[AnalyticsManager] TrackPlayerState Start");
    // Collecting runs code of other features. A standard exception from it costs this one snapshot
    // and a warning, and the caller carries on; the closing log line is written in that case too.
    try
    {
        TrackEvent("player_state", CollectPlayerState());
    }
    catch (const std::exception& error)
    {
        Log::Warning("[AnalyticsManager] TrackPlayerState threw an exception: {}", error.what());
    }
    Log::Info("[AnalyticsManager] TrackPlayerState End");
}
} // namespace heartwick
