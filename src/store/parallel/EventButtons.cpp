// The parallel events' buttons on the characters screen and their announcement popups, and the offers inside one.

#include "content/integration/ServerItem.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/format/CountdownBehaviour.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/ServerClock.h"
#include "engine/scene/SceneBuilder.h"
#include "presentation/events/PesManager.h"
#include "presentation/navigation/DialogQueue.h"
#include "presentation/navigation/PanelScript.h"
#include "progression/goals/GoalModel.h"
#include "romance/character/Girl.h"
#include "store/offers/LocalizedPrice.h"
#include "store/offers/Promotions.h"
#include "store/parallel/PesRewards.h"
#include "store/parallel/UniverseSwitch.h"
#include "tutorial/IntroScreen.h"

namespace heartwick
{
namespace
{

constexpr int MinutesBeforeEventPopup = 15;
// Both markers are looked for in VantrelIntegration::Promotion. This one lets an event's popup
// open by itself, the next one lets the offers inside an event do so.
constexpr const char* EventPopupMarker = "pespopup.";
constexpr const char* EventOfferMarker = "pesbundle";
constexpr const char* BundlePopupName = "PES Bundle Popup";

// Kept in memory only: a new run announces the events again.
std::vector<std::string> pesPopupsSeen;
// Set just before an offer is queued, so that later checks in the same run do not open it again.
bool shownPESStarterPopup = false;
bool shownPESFinishPopup = false;

// Clears the button's listeners whoever added them, unlike the store's BindTap, so it suits only
// buttons that have no other listener to keep.
void Bind(Button& button, Object& owner, std::function<void()> action)
{
    button.OnClick.RemoveAllListeners();
    button.OnClick.AddListener(&owner, std::move(action));
}

// A node without a CountdownBehaviour is passed over, and then onCompleted does not run. The end
// and the action are set before the countdown is enabled, so it does not start on old values.
void CountTo(Node& node, DateTime end, Callback<> onCompleted)
{
    if (const Ref<CountdownBehaviour> countdown = node.Get<CountdownBehaviour>())
    {
        countdown->EndDate = end;
        countdown->OnCompleted = std::move(onCompleted);
        countdown->SetEnabled(true);
    }
}

// Whether the character that the event's goals give away is the player's already.
bool HasEventReward()
{
    // A failure while reading the goals must not stop the popups from being built, so it is logged
    // and counts as not owned.
    try
    {
        for (const GoalModel& goal : Universe::Goals)
            if (goal.RewardType == "Girl" && VantrelIntegration::HasItem(ServerItemNamed(goal.RewardAmount)))
                return true;
    }
    catch (const std::exception&)
    {
        Log::Warning("Caught exception while trying to figure out whether user already had the main event reward.");
    }
    return false;
}

bool HasSeenPesPopup(const std::string& id)
{
    return std::ranges::find(pesPopupsSeen, id) != pesPopupsSeen.end();
}

void SetPesPopupSeen(const std::string& id)
{
    if (!HasSeenPesPopup(id))
        pesPopupsSeen.push_back(id);
}

// The event groups keep the places that the scene gives them, but the shown ones take the leftmost, so that inside an
// event its one button stands first rather than after a gap.
void PlaceShownGroupsFirst(const Node& container)
{
    std::vector<Ref<Node>> groups;
    // The groups are numbered from 0 without gaps: the first missing number ends the search.
    for (int i = 0;; ++i)
    {
        Ref<Node> group = container.Find(fmt::format("PES {}", i));
        if (!group)
            break;
        groups.push_back(std::move(group));
    }
    std::vector<Vec2> places;
    for (const Ref<Node>& group : groups)
        places.push_back(group->AnchoredPosition());
    // An earlier pass may have dealt the places out in another order, so they are sorted anew.
    // With places at 0, 100 and 200 and only PES 2 active, PES 2 gets 0, and PES 0 and PES 1
    // follow at 100 and 200.
    std::ranges::sort(places, {}, [](Vec2 place) { return place.x; });
    std::ranges::stable_partition(groups, [](const Ref<Node>& group) { return group->ActiveSelf(); });
    for (std::size_t i = 0; i < groups.size(); ++i)
        groups[i]->SetAnchoredPosition(places[i]);
}

} // namespace

// Builds the popup of each loaded event, or inside an event just that one's, and sets up the
// matching button group on the characters screen. It may be called repeatedly: it returns at once
// before launch and after a pass that found the schedule loaded.
void Promotions::ProcessPESPopups()
{
    if (!launched || processedPES)
        return;
    Node& popups = At("Popups");
    const std::shared_ptr<PesManager> active = PesManager::ActivePES;
    const bool inside = Universe::PES;
    if (PesManager::Initialized)
        for (std::size_t i = 0; i < PesManager::LoadedPES.size(); ++i)
        {
            // A shared pointer of its own, which the listeners below copy, so the event lives as
            // long as a button or countdown may still use it.
            const std::shared_ptr<PesManager> pes = PesManager::LoadedPES[i];
            if (!pes || pes->PopupPrefab.empty() ||
                (inside && (!active || pes->RootAssetBundleName != active->RootAssetBundleName)))
                continue;
            const std::string popupName = inside ? "PES Popup" : fmt::format("PES Popup{}", i);
            // The popup has the plain name inside an event and carries the index outside, so both
            // names are cleared before a new one is built.
            for (const std::string& stale : {std::string("PES Popup"), fmt::format("PES Popup{}", i)})
                if (const Ref<Node> old = popups.Find(stale))
                    old->DestroyNow();
            Ref<Node> popup;
            try
            {
                popup = &BuildNode(pes->PopupPrefab, popups);
            }
            catch (const std::exception& error)
            {
                // This skips the button group as well, whose coming-soon button would have no
                // popup to open. The other events still get theirs.
                Log::Warning("[PES] The popup of {} could not be built: {}", pes->Id, error.what());
                continue;
            }
            popup->SetName(popupName);
            const bool promoted = Contains(VantrelIntegration::Promotion, EventPopupMarker);
            popup->SetActive(false);
            // The popup was just hidden and is queued only if all of this holds: enough play time,
            // the marker in the promotion, the player outside an event, the event not yet
            // announced in this run, and the tutorial past AllActive. Otherwise it stays hidden
            // until the coming-soon button shows it.
            if (GameState::TotalTime >= MinutesBeforeEventPopup && promoted && !inside && !HasSeenPesPopup(pes->Id) &&
                IntroScreen::TutorialState() > IntroScreen::State::AllActive)
                DialogQueue::Open(*popup, DialogTurn::EventAnnouncement);
            if (const Ref<Node> haveThis = popup->Find("Parent/Dialog/Have This"))
                haveThis->SetActive(HasEventReward());

            Node& dialog = popup->At("Parent/Dialog");
            Node& comingSoon = dialog.At("Coming Soon");
            Node& taskButton = dialog.At("Task Button");
            // The countdown may end after the popup has been destroyed, so its action holds
            // references and tests them instead of using the nodes directly.
            const Ref<Node> comingSoonRef = &comingSoon;
            const Ref<Node> taskRef = &taskButton;
            CountTo(comingSoon, pes->StartTime, {this, [comingSoonRef, taskRef] {
                                                     if (comingSoonRef)
                                                         comingSoonRef->SetActive(false);
                                                     if (taskRef)
                                                         taskRef->SetActive(true);
                                                 }});
            Bind(taskButton.At<Button>("."), *this, [pes] { UniverseSwitch::EnablePES(pes); });

            // The event's index picks the group too, so the second loaded event belongs to "PES
            // 1". An event without a group keeps its popup but gets no button.
            const Ref<Node> group = Find(fmt::format("Girls/HUD Container/PES {}", i));
            if (!group)
                continue;
            Node& enter = group->At("PES");
            Node& soon = group->At("PES Coming Soon");
            Node& rewards = group->At("PES Rewards");
            // The event's own button art takes the place of the scene's icon.
            for (Node* button : {&enter, &rewards, &soon})
                if (const Ref<Image> image = button->Get<Image>(); image && pes->TopUiButtonSprite)
                {
                    image->SetSprite(pes->TopUiButtonSprite);
                    if (const Ref<Node> icon = button->Find("Icon"))
                        icon->SetActive(false);
                }
            const Ref<Node> groupRef = group;
            // The end of the event is handled by where the player is: inside, they are taken out
            // of it; outside, the entry button gives way to the rewards.
            CountTo(enter, pes->EndTime,
                    inside ? Callback<>{this, [] { UniverseSwitch::DisablePES(); }}
                           : Callback<>{this, [this, groupRef, pes] {
                                            if (groupRef)
                                                ShowPESRewards(*groupRef, pes);
                                        }});
            Bind(enter.At<Button>("."), *this, [pes] { UniverseSwitch::EnablePES(pes); });
            const Ref<Node> enterRef = &enter;
            const Ref<Node> soonRef = &soon;
            CountTo(soon, pes->StartTime, {this, [enterRef, soonRef] {
                                               if (enterRef)
                                                   enterRef->SetActive(true);
                                               if (soonRef)
                                                   soonRef->SetActive(false);
                                           }});
            const Ref<Node> shownPopup = popup;
            Bind(soon.At<Button>("."), *this, [shownPopup] {
                if (shownPopup)
                    shownPopup->SetActive(true);
            });
            // Outside an event the group begins with its coming-soon button, and the countdown to
            // StartTime swaps that for the entry button. Inside, the entry button shows from the
            // outset. The rewards button waits for ShowPESRewards.
            enter.SetActive(inside);
            soon.SetActive(!inside);
            rewards.SetActive(false);
            group->SetActive(true);
            // Marks the event even if its popup stayed hidden because of the play time or the
            // tutorial.
            if (!inside && Contains(VantrelIntegration::Promotion, EventPopupMarker))
                SetPesPopupSeen(pes->Id);
        }
    // Has to follow the loop, which decides what groups are active.
    if (const Ref<Node> container = Find("Girls/HUD Container"))
        PlaceShownGroupsFirst(*container);
    // Promotions may launch while the schedule is still loading; the loader then builds the buttons when it is done.
    processedPES = PesManager::Initialized;

    // Inside an event, its own offer waits to be shown.
    if (inside && active && !active->BundlePopupPrefab.empty())
    {
        if (const Ref<Node> old = popups.Find(BundlePopupName))
            old->DestroyNow();
        try
        {
            Node& bundle = BuildNode(active->BundlePopupPrefab, popups);
            // CheckShowPESPromo finds the offer by this name, so it has to be built before the
            // call at the end.
            bundle.SetName(BundlePopupName);
            bundle.SetActive(false);
            if (const Ref<Button> button = bundle.Find<Button>("Parent/Starter Pack/Button"))
                Bind(*button, *this, [this] { Get<PanelScript>()->ClickPESBundles(); });
            CountTo(bundle, active->StarterpackAvailableUntil, {});
        }
        catch (const std::exception& error)
        {
            Log::Warning("[PES] The offer of {} could not be built: {}", active->Id, error.what());
        }
    }
    CheckShowPESPromo();
}

void Promotions::ShowPESRewards(Node& container, const std::shared_ptr<PesManager>& pes)
{
    if (Universe::PES || !pes)
        return;
    container.At("PES").SetActive(false);
    // The second lowest bit of the saved number decides: 2, 3 and 6 show the rewards button, while
    // 0, 1 and 4 hide it. The entry button is gone in both cases.
    const int claimed = PlayerPrefs::GetInt(pes->Id + "Goals", 0, true);
    Node& rewards = container.At("PES Rewards");
    if ((claimed & 2) == 0)
    {
        rewards.SetActive(false);
        return;
    }
    rewards.SetActive(true);
    Bind(rewards.At<Button>("."), *this, [this, pes] {
        if (const Ref<PesRewards> list = Find<PesRewards>("Popups/PES Rewards/Parent"))
            list->Init(pes);
    });
}

// Queues at most one offer of the event that the player is in. The choice is made in the callback,
// once the server time has been checked, so nothing opens when that time is not valid.
void Promotions::CheckShowPESPromo()
{
    const std::shared_ptr<PesManager> pes = PesManager::ActivePES;
    if (!Universe::PES || !pes)
        return;
    Utilities::CheckCachedServerTime(
        {this, [this, pes](bool valid) {
             if (!valid)
                 return;
             VantrelIntegration::ConsumeCachedVantrelInventory();
             const DateTime now = Utilities::ServerNow();
             // The limit itself still belongs to the starter pack: with a limit of 12:00:00 the
             // starter can be due at that moment, and a second later only the finish pack can. The
             // two are therefore not due together.
             const bool starterDue =
                 now <= pes->StarterpackAvailableUntil && !VantrelIntegration::HasItem(ServerItem::PESStarterPack);
             // An empty id means that the event has no finish pack to offer.
             const bool finishDue = now > pes->StarterpackAvailableUntil && !pes->FinishpackItemId.empty() &&
                                    !VantrelIntegration::HasItem(ServerItem::PESFinishPack);
             // Both offers also need the marker in the promotion and girl 1 present with some
             // love.
             const Ref<Girl> host = Girl::FindGirl(1);
             if (!Contains(VantrelIntegration::Promotion, EventOfferMarker) || !host || host->Love() <= 0)
                 return;
             if (starterDue && !shownPESStarterPopup)
             {
                 if (const Ref<Node> popup = Find(fmt::format("Popups/{}", BundlePopupName)))
                 {
                     // Set only once the popup has been found, so a missing one is looked for
                     // again at the next check.
                     shownPESStarterPopup = true;
                     if (const Ref<LocalizedPrice> price = popup->GetInChildren<LocalizedPrice>(true))
                         price->SetItemId(pes->StarterpackItemId);
                     DialogQueue::Open(*popup, DialogTurn::Promotion);
                 }
                 return;
             }
             if (finishDue && !shownPESFinishPopup)
                 if (const Ref<Node> popup = Find("Popups/Strong Finish Popup"))
                 {
                     shownPESFinishPopup = true;
                     // Unlike the starter offer, this popup is not built per event above, so it
                     // has to be given the active event's item before it opens.
                     if (const Ref<LocalizedPrice> price = popup->GetInChildren<LocalizedPrice>(true))
                         price->SetItemId(pes->FinishpackItemId);
                     DialogQueue::Open(*popup, DialogTurn::Promotion);
                 }
         }});
}

} // namespace heartwick
