/*
 * Takes the event record that VantrelIntegration publishes, turns it into a schedule of parallel
 * events and passes that to PesManager::LoadPes; it also switches the store between an event's two
 * packs. A record reaches OnEventDataReadyPES as a listener call or, if one is already there,
 * straight from ListenForEventRecord. Schedules and packs both wait for the server time check
 * before acting. The runner and the waiting schedule belong to the file, so all Promotions objects
 * share them.
 */
#include "content/backend/BundleEventData.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/hub/Utilities.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/ServerClock.h"
#include "presentation/events/PesManager.h"
#include "presentation/events/PesSchedule.h"
#include "store/Store2.h"
#include "store/offers/Promotions.h"
#include "store/parallel/UniverseSwitch.h"

// Where the scene and the store hand over to a parallel event.
namespace heartwick
{
namespace
{

constexpr const char* TestDurationKey = "testMMPesDurationMinutes";

// One schedule is processed at a time; the newest that arrives meanwhile follows. A task ends with the scene's
// promotions that run it, so once they are gone none runs.
Ref<Promotions> scheduleRunner;
std::optional<std::vector<PESData>> nextSchedule;

TimeSpan MurderMysteryDuration()
{
    const float testMinutes = PlayerPrefs::GetFloat(TestDurationKey, 0, true);
    // The override needs both a test device and a stored value above 0; the default of 0 leaves
    // the regular length in days.
    if (VantrelIntegration::IsTestDevice() && testMinutes > 0)
        return TimeSpan::FromMinutes(testMinutes);
    return TimeSpan::FromDays(PesSchedule::MurderMysteryDays);
}

AsyncTask RunSchedules(std::vector<PESData> schedule)
{
    // The exchange empties the slot as it takes the schedule, so each is loaded once. If B and
    // then C arrive while A loads, C replaces B, and the loop runs A, then C.
    for (std::optional<std::vector<PESData>> next = std::move(schedule); next; next = std::exchange(nextSchedule, {}))
        co_await PesManager::LoadPes(std::move(*next));
    // Nothing suspends between finding the slot empty and this line, so no schedule can slip in
    // unseen.
    scheduleRunner = nullptr;
}

} // namespace

void Promotions::OnEventDataReadyPES(const std::shared_ptr<BundleEventData>& data)
{
    if (!IsActiveAndEnabled())
        return;
    // The flag is read and cleared only outside an event; inside one it stays set for a later
    // call.
    if (!Universe::PES && std::exchange(UniverseSwitch::CollectRewards, false))
        VantrelIntegration::ConsumeVantrelInventory();
    // Validate works on a copy, not on the shared record. Null data becomes an empty record, to
    // which the next steps can still add an event.
    BundleEventData record = data ? *data : BundleEventData();
    record.Validate();
    std::vector<PESData> schedule = record.EventData.value_or(std::vector<PESData>{});
    PesSchedule::MaybeAddMurderMystery(schedule, PlayerPrefs::GetLong(UniverseSwitch::Pes1StartKey, 0, true),
                                       Utilities::ServerNow(), MurderMysteryDuration());
    if (schedule.empty() || Universe::PES)
        return;
    Utilities::CheckCachedServerTime({this, [this, schedule](bool) {
                                          if (scheduleRunner)
                                              nextSchedule = schedule;
                                          else
                                          {
                                              // Set before the task starts: a task that ended at
                                              // once would clear the runner first, and setting it
                                              // afterwards would leave it marked as busy.
                                              scheduleRunner = this;
                                              StartTask(RunSchedules(schedule));
                                          }
                                      }});
}

void Promotions::ListenForEventRecord()
{
    auto& eventData = VantrelIntegration::OnEventDataReady;
    eventData.AddLateListener(this, &Promotions::OnEventDataReadyPES);
    if (eventData.Value())
        OnEventDataReadyPES(eventData.Value());
}

void Promotions::HearEventRecordAgain()
{
    auto& eventData = VantrelIntegration::OnEventDataReady;
    eventData.RemoveListener(this, &Promotions::OnEventDataReadyPES);
    eventData.AddListener(this, &Promotions::OnEventDataReadyPES);
}

void Store2::CheckPESPacks()
{
    const std::shared_ptr<PesManager> pes = PesManager::ActivePES;
    const Ref<Node> content = Find("Content/Special Content/PES Special/Content");
    if (!Universe::PES || !pes || !pes->IsPesLoaded || !content || !content->Find("Starter Pack"))
        return;
    // The packs are looked up again in the callback, because the scene may have changed before the
    // answer; the captured pointer keeps the event alive until then.
    Utilities::CheckCachedServerTime({this, [this, pes](bool valid) {
                                          const Ref<Node> packs = Find("Content/Special Content/PES Special/Content");
                                          if (!valid || !packs)
                                              return;
                                          // Exactly one pack is due. At the very moment of the
                                          // deadline it is still the starter pack, and an event
                                          // without a finish pack keeps the starter pack after it.
                                          const bool finishDue =
                                              Utilities::ServerNow() > pes->StarterpackAvailableUntil &&
                                              !pes->FinishpackItemId.empty();
                                          if (const Ref<Node> starter = packs->Find("Starter Pack"))
                                              starter->SetActive(!finishDue);
                                          if (const Ref<Node> finish = packs->Find("Strong Finish"))
                                              finish->SetActive(finishDue);
                                      }});
}

} // namespace heartwick
