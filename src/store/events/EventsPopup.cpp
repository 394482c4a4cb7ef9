/*
 * Brings event popups from a record to the screen. One entry point downloads the record, applies
 * its notifications and sale, may prompt for an update, and then awaits HandlePopup for each valid
 * requirement in turn; the other takes a ready record and starts a task for each valid popup not
 * yet shown. HandlePopup loads the package, builds the popup when the dialog queue would let it
 * up, fills it from its description, and stays with it until it closes. These tasks span many
 * frames, so they hold Refs and test them again after waiting.
 */
#include "store/events/EventsPopup.h"

#include "content/WebRequestWrapper.h"
#include "content/backend/RecordJson.h"
#include "content/integration/VantrelIntegration.h"
#include "content/packages/AssetBundleManager.h"
#include "core/hub/GameState.h"
#include "core/time/SavedDate.h"
#include "core/time/ServerClock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Canvas.h"
#include "presentation/navigation/BackButtonView.h"
#include "presentation/navigation/DialogQueue.h"
#include "presentation/screens/MobileFeaturesUtil.h"
#include "services/notifications/MobileNotificationsManager.h"
#include "store/events/EventDataResolver.h"
#include "store/offers/Promotions.h"

namespace heartwick
{
namespace
{

constexpr int MinutesBeforePopups = 15;

template <class T>
const std::vector<T>& OrEmpty(const std::optional<std::vector<T>>& list)
{
    // Static, because the caller gets a reference that must outlive this call.
    static const std::vector<T> none;
    return list ? *list : none;
}

// Keeps a missing list (null) distinct from an empty one for the notifications manager, where
// OrEmpty treats both alike.
template <class T>
const std::vector<T>* OrNull(const std::optional<std::vector<T>>& list)
{
    return list ? &*list : nullptr;
}

void HandOverNotifications(const BundleEventData& record)
{
    if (const Ref<MobileNotificationsManager> notifications = MobileNotificationsManager::Current())
        notifications->HandleScheduledNotifications(OrNull(record.Notifications), OrNull(record.NotificationsToCancel));
}

bool IsShownRichText(const Label& label)
{
    return label.IsActiveAndEnabled() && label.Style().RichText;
}

// The popup's texts are set in the typeface of the scene's first text, whatever the package was made with.
void TakeSceneFont(Node& popup)
{
    std::vector<Ref<Label>> labels = popup.GetAllInChildren<Label>();
    std::erase_if(labels, [](const Ref<Label>& label) { return !IsShownRichText(*label); });
    const Ref<Node> canvas = Scene::Find("Canvas");
    if (labels.empty() || !canvas)
        return;
    const std::vector<Ref<Label>> scene = canvas->GetAllInChildren<Label>();
    // Only an active rich-text label of the scene may lend its typeface. If there is none, the
    // popup keeps the fonts it was built with.
    const auto first = std::ranges::find_if(scene, [](const Ref<Label>& label) { return IsShownRichText(*label); });
    if (first == scene.end())
        return;
    const std::string font = (*first)->Style().Font;
    for (const Ref<Label>& label : labels)
        label->SetFont(font);
}

} // namespace

std::string EventsPopup::PopupName(std::string_view packageName)
{
    // "events/winter_sale_v2" gives "winter_sale_v2"; a name without "/" is returned whole.
    const std::size_t slash = packageName.rfind('/');
    return std::string(slash == std::string_view::npos ? packageName : packageName.substr(slash + 1));
}

void EventsPopup::InitEventPopup(std::string url)
{
    // Stored before the task starts, as the task reads the address from this member.
    jsonDataUrl = std::move(url);
    if (const Ref<GameState> hub = GameState::currentState)
        hub->StartTask(ShowEventsBundleAsync(this));
}

void EventsPopup::InitEventPopup(std::shared_ptr<BundleEventData> record, Callback<> onComplete)
{
    // The task finds the record through this member, so it is set first. onComplete travels with
    // the task and is therefore called only if there is a hub to start it.
    bundleEventData = std::move(record);
    if (const Ref<GameState> hub = GameState::currentState)
        hub->StartTask(ShowBundleEventData(this, std::move(onComplete)));
}

void EventsPopup::ApplyNotificationsAndSale(const BundleEventData& record)
{
    HandOverNotifications(record);
    if (!record.SaleData)
        return;
    // A missing or empty text leaves the current sale text as it was.
    if (record.SaleData->SaleString && !record.SaleData->SaleString->empty())
        GameState::SaleString = *record.SaleData->SaleString;
    // An end that has already passed by the server's clock does not replace the stored one.
    if (const DateTime end = record.SaleData->GetEndOfSale(); end > Utilities::ServerNow())
        GameState::EndOfSale = end;
    VantrelIntegration::UpdateCatalogData();
    // Comes last, after the sale's text and end have been stored.
    if (const Ref<Promotions> promotions = Promotions::Current())
        promotions->CheckForSale();
}

AsyncTask EventsPopup::ShowEventsBundleAsync(Ref<EventsPopup> self)
{
    std::shared_ptr<BundleEventData> record;
    {
        WebRequestWrapper request("GET", self->jsonDataUrl);
        co_await request.Send();
        if (request.IsError())
            Log::Warning("Error: {}", request.Error());
        else if (auto parsed = Wire::FromJson<BundleEventData>(request.Body()))
            record = std::make_shared<BundleEventData>(std::move(*parsed));
        else
            Log::Warning("Error: the event record could not be read.");
    }
    // The component may have been destroyed during the download; a failed or unreadable download
    // leaves the record null.
    if (!self || !record)
        co_return;
    record->Validate();
    self->bundleEventData = record;
    ApplyNotificationsAndSale(*record);

    // Notifications and the sale above apply to everyone, but popups and update prompts wait until
    // TotalTime reaches 15: 14 stops here, 15 goes on. A record without requirements also ends
    // here, before Promotions is launched.
    if (OrEmpty(record->Requirements).empty() || GameState::TotalTime < MinutesBeforePopups)
        co_return;
    const auto update = static_cast<UpdateSettings>(record->UpdateSetting);
    if (update != UpdateSettings::None &&
        MobileFeaturesUtil::IsValidVersion(record->MinUpdateVersion, record->MaxUpdateVersion))
    {
        MobileFeaturesUtil::ShowUpdateForType(update);
        // A mandatory update suppresses the popups and the promotions; any other kind is shown and
        // the popups still follow.
        if (update == UpdateSettings::Mandatory)
            co_return;
    }
    // Loops over a copy, since each pass may wait for as long as a popup stays open.
    for (const RequirementData& entry : std::vector(*record->Requirements))
    {
        if (!self)
            co_return;
        self->isEventValid = EventDataResolver::IsEventValid(&entry, "");
        // Awaited, so the next requirement is not even tested until this popup is finished.
        if (self->isEventValid)
            co_await HandlePopup(self, entry.BundleWithHash);
    }
    // Reached only after the last popup has been dealt with.
    if (const Ref<Promotions> promotions = Promotions::Current())
        promotions->Launch();
}

AsyncTask EventsPopup::ShowBundleEventData(Ref<EventsPopup> self, Callback<> onComplete)
{
    if (self && self->bundleEventData)
    {
        const BundleEventData& record = *self->bundleEventData;
        HandOverNotifications(record);
        for (const RequirementData& entry : OrEmpty(record.Popups))
        {
            // The check for a missing asset must stay first, as the other two dereference it.
            if (!entry.asset || !EventDataResolver::IsEventValid(&entry, *entry.asset) ||
                std::ranges::find(ShownPopups, *entry.asset) != ShownPopups.end())
                continue;
            // Marked at once, so a second entry with the same asset in this record is skipped as
            // well. The mark and the saved count go with starting the task, not with the popup
            // appearing.
            ShownPopups.push_back(*entry.asset);
            if (const Ref<GameState> hub = GameState::currentState)
                hub->StartTask(HandlePopup(self, *entry.asset));
            EventDataResolver::CountPopupAndSave(*entry.asset);
        }
    }
    // Called even when there was no record or nothing to show, and without waiting for the started
    // popups to close.
    if (onComplete)
        onComplete();
    co_return;
}

AsyncTask EventsPopup::HandlePopup(Ref<EventsPopup> self, std::string name)
{
    AssetBundleManager& packages = *GameState::AssetManager;
    // Only the package request is lowered; the two files inside are looked up in the case that the
    // name came with.
    const PackagePtr package = co_await packages.GetBundleAsync(ToLower(name), true);
    if (!package || !self)
        co_return;
    const std::string popupName = PopupName(name);
    // The package carries the popup in two parts: the ".txt" is the node tree to build, the
    // ".json" the texts, sounds and actions to put on it.
    const std::optional<std::string> description = package->LoadText(popupName + ".json");
    const std::optional<std::string> scene = package->LoadText(popupName + ".txt");
    const Ref<GameState> hub = GameState::currentState;
    if (!description || !scene || !hub)
    {
        Log::Warning("[EventsPopup] The package {} lacks its popup.", name);
        packages.UnloadBundle(package, true);
        co_return;
    }

    // Without its description the popup would show without its words and actions, so it is left out.
    const std::optional<PopupEventData> data = PopupEventData::Parse(*description);
    if (!data)
    {
        Log::Warning("[EventsPopup] The description of {} could not be read.", name);
        packages.UnloadBundle(package, true);
        co_return;
    }
    self->eventData = data;
    // It is built when its turn among the dialogs has come, so that it neither shows over another nor waits half-built.
    while (self && !DialogQueue::WouldComeUp(DialogTurn::Promotion))
        co_await NextFrame{};
    if (!self)
    {
        packages.UnloadBundle(package, true);
        co_return;
    }

    Ref<Node> copy;
    // BuildNode reports a scene text it cannot build by throwing; caught here, it costs only this
    // popup.
    try
    {
        copy = &BuildNode(*scene, hub->At("Popups"));
    }
    catch (const std::exception& error)
    {
        Log::Warning("[EventsPopup] The popup of {} could not be built: {}", name, error.what());
        packages.UnloadBundle(package, true);
        co_return;
    }
    // Invisible and inert while it is being filled in.
    CanvasGroup& group = copy->Add<CanvasGroup>();
    group.SetAlpha(0);
    group.SetBlocksTaps(false);
    if (!copy->Get<BackButtonView>())
        copy->Add<BackButtonView>();
    copy->SetActive(true);

    co_await data->Deserialize(copy);
    if (!copy)
        co_return;
    // Must follow Deserialize, which adds the labels, and precede SetActive(false), because only
    // active labels are given the font.
    TakeSceneFont(*copy);
    // Filled in, it waits hidden for its turn among the dialogs.
    if (const Ref<CanvasGroup> filling = copy->Get<CanvasGroup>())
        filling->Remove();
    copy->SetActive(false);
    DialogQueue::Open(*copy, DialogTurn::Promotion);

    // Hidden but waiting still counts as open. The loop ends once the popup is neither active nor
    // queued, for instance after a button's DisableGO action, or once it has been destroyed
    // elsewhere.
    while (copy && (copy->ActiveSelf() || DialogQueue::IsWaiting(*copy)))
        co_await NextFrame{};
    if (copy)
        copy->Destroy();
    // Kept until now so that the package stays loaded for as long as the popup is in use.
    packages.UnloadBundle(package, true);
}

} // namespace heartwick
