/*
 * Draws the event panel and its three daily task cards, and fetches the pictures they need.
 * OpenLTEPanel starts LoadLTEData, which waits for the asset bundles and then calls
 * LoadEventInternal; that settles the current event and has LoadEventIntoPanel redraw the whole
 * panel. SetTask picks a card's look from the flags of its Task, and the start and claim looks
 * rewire the card's button to match what it shows. EventTasks is the shared state behind the
 * cards, the day icons, the token count and the finish price. Because it can be rebuilt while a
 * popup or a save is pending, click handlers keep slot numbers and event ids and look things up
 * again when they run.
 */
#include "presentation/screens/PurchasePopups.h"
#include "progression/events/EventRules.h"
#include "progression/events/TaskCountdown.h"
#include "progression/events/TaskManager.h"

#include "content/backend/AdOffers.h"
#include "content/backend/AdsConfig.h"
#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "content/packages/AssetBundleManager.h"
#include "core/data/OutfitModel.h"
#include "core/data/Universe.h"
#include "core/format/Countdown.h"
#include "core/format/DisplayNames.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/ServerClock.h"
#include "engine/ui/Layout.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "presentation/toasts/Notifications.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"

namespace heartwick
{

using Translations::GetTranslation;

namespace
{

constexpr std::string_view PackagePrefix = "lte_data/";
constexpr std::string_view TaskIconsPackage = "lte_data/task_icons";
constexpr std::string_view EventIconsPackage = "lte_data/event_icons";
constexpr std::string_view TaskSpritesPackage = "lte_data/task_sprites";

// SetTask uses the numeric value of the task's reward type as the index into the pictures loaded
// from this list, so the order has to follow that enum. A new reward type needs its picture at the
// matching place.
constexpr std::string_view TaskIconNames[] = {
    "girlREQs_iconMONEY.png", "girlREQs_iconHOBBY.png", "girlREQs_iconPRESTIGE.png", "diamondHIRES.png",
    "UI_timeskip.png",        "UI_timeblocks.png",      "LTEgoldstar.png",           "girlREQs_iconJOB.png",
};
// Indexed by the numeric value of EventRewardType in UpdateMissedRewardIcon, so the order here
// must follow that enum too.
constexpr std::string_view EventIconNames[] = {
    "MissedEventPinup.png",  "MissedEventBoxers.png",     "MissedEventAce.png",      "MissedEventOutfits.png",
    "MissedEventButler.png", "MissedEventMasquerade.png", "MissedEventRPG.png",      "MissedEventKimono.png",
    "MissedEventPirate.png", "MissedEventHalloween.png",  "MissedEventKigurumi.png", "MissedEventSummer.png",
};

constexpr Color TodayTint{174 / 255.0f, 1, 180 / 255.0f, 1};
// The card's start text sits below its duration, and alone in the middle once there is none.
constexpr Vec2 LowStartText{0, -26};
constexpr Vec2 HighStartText{0, 0};
// The early-finish caption is smaller in Japanese, in the same proportion as 12 to 16.
constexpr float JapaneseFinishSize = 24;
constexpr float FinishSize = 32;
constexpr float ClaimedRewardAlpha = 0.5f;

// Gives one entry per name in the same order, whatever LoadSprite returns, so that a picture which
// does not load cannot shift the ones after it away from their enum values.
std::vector<SpritePtr> LoadPictures(const Package& package, std::span<const std::string_view> names)
{
    std::vector<SpritePtr> pictures;
    for (const std::string_view name : names)
        pictures.push_back(package.LoadSprite(name));
    return pictures;
}

// For parts that a layout may lack: a null node is passed over, where At would be used for a part
// that has to exist.
void SetShown(const Ref<Node>& node, bool shown)
{
    if (node)
        node->SetActive(shown);
}

// Cards and offers are redrawn many times. Without clearing the listeners first, one click would
// also run the handlers of earlier looks, such as starting a task that is now to be claimed. It
// clears all listeners of the button, so nothing else may keep its own there.
void ReplaceClick(Node& node, const Object* owner, std::function<void()> onClick)
{
    Trigger& click = node.At<Button>(".").OnClick;
    click.RemoveAllListeners();
    click.AddListener(owner, std::move(onClick));
}

void CouldNotLoad()
{
    Notifications::AddNotification(Notifications::NotificationType::Message, "Could not load the current event.",
                                   "uielement_821");
}

} // namespace

bool TaskManager::HasLTEPanel()
{
    return true;
}

void TaskManager::Describe(Fields& fields)
{
    // TaskDay is the template that LoadEventIntoPanel clones once for each day icon. If it is
    // unset, the panel is drawn without day icons.
    fields("TaskDay", TaskDay);
}

// A card's start button is wired by each look that it takes (SetTask), so only the early finish and the ad are here.
void TaskManager::Start()
{
    for (int card = 0; card < EventRules::TasksPerDay; ++card)
    {
        const Ref<Node> ui = GetTaskTransform(card);
        if (!ui)
            continue;
        // The handler keeps the card's number and asks for the node at the click, so it does
        // nothing if the card cannot be found then.
        ui->At<Button>("Purchase").OnClick.AddListener(this, [this, card] {
            if (const Ref<Node> task = GetTaskTransform(card))
                PurchaseTask(card, *task);
        });
        if (const Ref<Button> ad = ui->Find<Button>("Ad Button"))
            ad->OnClick.AddListener(this, [this, card] { WatchSkipAd(card); });
    }
}

// The panel exists in two layouts. Where it has a "Dialog" child, "Rewards/Days" becomes
// "Dialog/Rewards/Days"; otherwise the path is used as it stands. The title lies outside the
// dialog in both, so its path does not go through here.
std::string TaskManager::PanelPath(std::string_view path) const
{
    return Find("Dialog") ? "Dialog/" + std::string(path) : std::string(path);
}

// Checks the login and the event first, then leaves the loading to a coroutine. The panel node
// itself is switched on at the end of LoadLTEData, not here.
void TaskManager::OpenLTEPanel()
{
    if (!VantrelClient::LoggedIn)
        return Notifications::AddNotification(Notifications::NotificationType::Message,
                                              "Could not connect to our backend server.  Do you have internet access?",
                                              "uielement_820");
    if (!currentEvent)
        CheckEvent(false);
    if (!currentEvent)
        return CouldNotLoad();
    // A load still under way is left to finish; a second one beside it would fetch the same
    // bundles and redraw the panel twice.
    if (!runningCoroutine && GameState::currentState)
        GameState::currentState->StartTask(LoadLTEData(this));
    // Step lets a pass through once tick exceeds 1, so this makes the next frame refresh the
    // timers and cards instead of leaving old text up for as long as a second.
    tick = 1;
    if (const Ref<Girls> girls = Girls::Current())
        girls->HideInteractions();
}

// The manager can be destroyed during any wait, so self is tested after each group of waits before
// it is used again. The paths on which it still exists must clear runningCoroutine, or the panel
// could not be loaded again.
AsyncTask TaskManager::LoadLTEData(Ref<TaskManager> self)
{
    self->runningCoroutine = true;
    co_await LoadRewardsImage(self);
    if (!self)
        co_return;
    // The pictures are kept after the first successful load, so later openings skip the bundles.
    // completeSprite stands for all four task sprites, which are set together below.
    if (self->taskIcons.empty() || self->eventIcons.empty() || !self->completeSprite)
    {
        // One after the other, each only when the one before has come.
        const PackagePtr taskIcons = co_await GameState::AssetManager->GetBundleAsync(TaskIconsPackage, true);
        PackagePtr eventIcons, sprites;
        if (taskIcons)
            eventIcons = co_await GameState::AssetManager->GetBundleAsync(EventIconsPackage, true);
        if (eventIcons)
            sprites = co_await GameState::AssetManager->GetBundleAsync(TaskSpritesPackage, true);
        if (!self)
            co_return;
        // Since each request depends on the one before, having the last bundle means having all
        // three, and the dereferences below need no tests of their own. If one is lacking, no
        // picture is assigned and the next opening tries again.
        if (!sprites)
        {
            for (const PackagePtr& package : {taskIcons, eventIcons})
                GameState::AssetManager->UnloadBundle(package);
            self->runningCoroutine = false;
            CouldNotLoad();
            co_return;
        }
        self->taskIcons = LoadPictures(*taskIcons, TaskIconNames);
        self->eventIcons = LoadPictures(*eventIcons, EventIconNames);
        self->completeSprite = sprites->LoadSprite("LTEtaskicongrey.png");
        self->epicSprite = sprites->LoadSprite("LTEtaskiconEPIC.png");
        self->standardSprite = sprites->LoadSprite("LTEtaskicon.png");
        // Step does nothing while claimSprite is null, so tasks start to be stepped once the
        // pictures are there.
        self->claimSprite = sprites->LoadSprite("LTEtaskiconclaim.png");
        for (const PackagePtr& package : {taskIcons, eventIcons, sprites})
            GameState::AssetManager->UnloadBundle(package);
    }
    // Comes after the pictures, because it draws the cards and day icons with them. It also checks
    // the event again, which may have ended during the waits; hence the test of currentEvent that
    // follows.
    self->LoadEventInternal();
    self->runningCoroutine = false;
    if (!self->currentEvent)
        co_return CouldNotLoad();
    self->GetNode().SetActive(true);
}

// Fetches just the event icons, for the milestone popup, which can need one before the panel has
// ever been opened. LoadLTEData finds eventIcons filled afterwards but still loads its full set if
// the others are lacking.
AsyncTask TaskManager::LoadEventIcons(Ref<TaskManager> self)
{
    const PackagePtr icons = co_await GameState::AssetManager->GetBundleAsync(EventIconsPackage, true);
    if (!self)
        co_return;
    if (icons)
    {
        self->eventIcons = LoadPictures(*icons, EventIconNames);
        GameState::AssetManager->UnloadBundle(icons);
    }
    // The request is taken out even if the bundle did not come, so that a later load cannot answer
    // an old one. The popup may have been closed during the wait, so it must still be active to
    // receive the icon.
    const std::optional<std::size_t> kind = std::exchange(self->awaitedEventIcon, std::nullopt);
    const Ref<Node> popup =
        GameState::currentState ? GameState::currentState->Find("Popups/Affection Milestone") : nullptr;
    if (kind && popup && popup->ActiveSelf())
        self->ShowEventIcon(*popup, *kind);
}

// Sets the picture of the event's main reward. It returns without a fetch when the bundle's name
// equals the one loaded last, so calling it on each redraw costs little.
AsyncTask TaskManager::LoadRewardsImage(Ref<TaskManager> self)
{
    if (!self->currentEvent)
        co_return;
    // Both names are copied before the wait, because currentEvent may be null or another event
    // once it ends.
    const std::string package = std::string(PackagePrefix) + self->currentEvent->AssetBundleName;
    const std::string spriteName = self->currentEvent->RewardSpriteName;
    if (package == self->previousLTEBundle)
        co_return;
    const PackagePtr bundle = co_await GameState::AssetManager->GetBundleAsync(package, true);
    if (!self || !bundle)
        co_return;
    self->rewardSprite = bundle->LoadSprite(spriteName);
    if (const Ref<Image> image = self->Find<Image>("Dialog/Rewards/Image"))
        image->SetSprite(self->rewardSprite);
    GameState::AssetManager->UnloadBundle(bundle);
    // Recorded last, after the sprite is set, so that a fetch that failed is tried again by the
    // next call.
    self->previousLTEBundle = package;
}

// The one way to bring panel, tasks and hub button in line with the current event; it is also
// called when an event's window is left and after a debug reset. The event is settled before
// anything is drawn, since LoadEventIntoPanel dereferences currentEvent.
void TaskManager::LoadEventInternal()
{
    CheckEvent(false);
    CompareAgainstVantrel();
    const Ref<TaskCountdown> button =
        GameState::currentState ? GameState::currentState->Find<TaskCountdown>("Bottom UI/EventsBTN") : nullptr;
    if (!currentEvent)
    {
        // With no event the hub button must stop counting, or it would go on showing the time of
        // the one that ended.
        if (button)
            button->Stop();
        return;
    }
    LoadEventIntoPanel();
    if (button)
        button->Init(*currentEvent);
}

// Redraws everything from the tables and the saved state. It needs currentEvent to be set, and it
// replaces EventTasks, so pointers and references to tasks do not survive a call.
void TaskManager::LoadEventIntoPanel()
{
    if (!Find("Title/Text") || !Find(PanelPath("Rewards/Days")) || !GetTaskTransform(0))
    {
        // The flag is static, so the error is logged once per run and not at each reload.
        static bool reported = false;
        if (!std::exchange(reported, true))
            Log::Error("The event panel at {} lacks its title, days or tasks.", GetNode().Path());
        return;
    }
    const EventData& event = *currentEvent;
    At<Label>("Title/Text")
        .SetText(EventRules::EventTitle(
            event.Name, Format(GetTranslation("uielement_209", "Collect All {0} Tokens!"), event.TokenRequirement)));

    // The labels are looked up once here because ShowTimers writes them about every second. A
    // layout may lack one, and ShowTimers tests each.
    nextEventTimer = Find<Label>(PanelPath("Rewards/Next Event Timer"));
    newDailyTasksTimer = Find<Label>(PanelPath("Tasks/Layout/Information/New Tasks Timer"));
    offerExpiresTimer = Find<Label>(PanelPath("Miss Reward/Offer Ends"));

    // The order matters: GetTasks makes blank slots from the tables and LoadState fills them from
    // the save. Anything that stores in between would overwrite the player's progress with blanks.
    GetTasks();
    LoadState();

    Node& days = At(PanelPath("Rewards/Days"));
    // UpdateDayIcons finds an icon by its child index, so the old icons must be gone before new
    // ones are added, or day 0 would still be an icon of the last draw.
    Utilities::DestroyChildrenImmediate(days);
    // A started day gets an icon of its own: a window of 2.5 days rounds up to three icons, named
    // "Day 1" to "Day 3".
    if (TaskDay)
        for (int day = 0; day < std::ceil(event.EventDuration().TotalDays()); ++day)
        {
            Node& icon = TaskDay->Clone(days);
            icon.SetName(fmt::format("Day {}", day + 1));
            icon.SetActive(true);
            icon.At<Label>("Day").SetText(std::to_string(day + 1));
        }

    // The missed event is the one with the next lower id. For event 0 this is -1, and the tests
    // below then look nothing up and offer nothing.
    const int previous = event.EventID - 1;
    const EventData* previousEvent = previous >= 0 ? Universe::Events.Find(static_cast<short>(previous)) : nullptr;
    const bool previousHeld =
        (previousEvent && IsCompletedEventSet(previous)) || (previous >= 0 && CompletedEquivalentEvent(previous));

    // LoadLTEData has already fetched this picture when the panel was opened, and then this
    // returns at once. It is needed when the event changes without the panel being opened anew.
    if (GameState::currentState)
        GameState::currentState->StartTask(LoadRewardsImage(this));

    const bool held = RewardAlreadyHeld(event);
    SetShown(Find(PanelPath("Rewards/Image/Already Owned")), held);
    // Tokens are counted afresh here because shownTokens is set by UpdateDayIcons, which has not
    // yet run for these slots.
    if (held)
        InstaFinish(WholeDayTokens(), false, false);

    UpdateDayIcons();
    // A table without the previous event has nothing to offer: that counts as nothing missed.
    const bool nothingMissed = previousHeld || !previousEvent;
    if (!nothingMissed)
        ShowMissedOffer(previous);
    RefundTokens();
    if (!eventIcons.empty())
        UpdateMissedRewardIcon(previousEvent ? previousEvent->RewardType : EventRewardType::BoxersOutfit,
                               Find("Dialog") ? "Dialog/" : "");

    SetShown(Find(PanelPath("Loading Text")), false);
    SetShown(Find(PanelPath("Loading Image")), false);
    SetShown(Find("Title"), true);
    SetShown(Find(PanelPath("Rewards")), true);
    SetShown(Find(PanelPath("Tasks")), true);

    if (const Ref<Node> missed = Find(PanelPath("Miss Reward")))
    {
        // All children are switched one way first and "Upcoming Events" the other way after, so
        // the section shows either the offer or the upcoming events. In the reverse order the loop
        // would undo the exception.
        for (const Ref<Node>& child : missed->Children())
            child->SetActive(!nothingMissed);
        SetShown(missed->Find("Upcoming Events"), nothingMissed);
    }
    ShowTimers(event.EndTimeUTC - Utilities::ServerNow());
    // Three slots a day make day 2 begin at slot 6. This draws the cards and records the slot, so
    // Step does not redraw them until the day changes.
    ShowToday(EventRules::TasksPerDay * CurrentDay());
}

// The reward counts as held if this event or an equivalent one was completed, or, for outfit
// rewards, if the character already owns the outfit by some other way.
bool TaskManager::RewardAlreadyHeld(const EventData& event) const
{
    if (CompletedEquivalentEvent(event.EventID) || IsCompletedEventSet(event.EventID))
        return true;
    if (!EventRules::IsOutfitReward(event.RewardType))
        return false;
    // The table's id is one above the GirlName value: a RewardBoyID of 5 looks up value 4.
    const Ref<Girl> boy = Girl::FindGirl(static_cast<GirlName>(event.RewardBoyID - 1));
    if (!boy)
        return false;
    // The reward type's name is searched for the outfit's sprite key, both in lower case, so the
    // key needs to be just a part of the name.
    const std::string kind = ToLower(RewardTypeName(event.RewardType));
    return std::ranges::any_of(Universe::Outfits, [&](const OutfitModel& outfit) {
        return outfit.BoyId == boy->Data->Id && kind.find(ToLower(outfit.SpriteKey)) != std::string::npos &&
               boy->HasOutfit(outfit);
    });
}

// previousId must be in the event table, as the row is dereferenced at once. LoadEventIntoPanel
// calls this only when it has found that row.
void TaskManager::ShowMissedOffer(int previousId)
{
    const EventData& previous = *Universe::Events.Find(static_cast<short>(previousId));
    // The token count was saved by StoreState while that event ran. A player without a saved count
    // passes -1, which is distinct from having taken part and earned 0.
    const int price = EventRules::MissedEventPrice(
        previous.FinishCost, PlayerPrefs::GetInt(fmt::format("Event{}Tokens", previousId), -1), previous.CostPerToken);
    const std::optional<std::string> rewardName = EventRules::MissedRewardName(previous.RewardText);
    At<Label>(PanelPath("Miss Reward/Text"))
        .SetText(rewardName ? Format(GetTranslation("uielement_618", "You missed {0}"), *rewardName)
                            : GetTranslation("uielement_191", "You missed the event!"));
    At<Label>(PanelPath("Miss Reward/Purchase Last Event/Cost")).SetText(std::to_string(price));
    // The price is fixed when the offer is drawn, so the popup asks for what the button shows. The
    // event is looked up again by id at the click, rather than keeping a reference into the table.
    ReplaceClick(At(PanelPath("Miss Reward/Purchase Last Event")), this, [this, previousId, price] {
        const EventData* missed = Universe::Events.Find(static_cast<short>(previousId));
        if (!missed)
            return;
        // Runs once the payment is made: it claims the old event and turns the section to its
        // "Upcoming Events" state, so the same reward cannot be offered again from this draw.
        const auto onPaid = [this, previousId] {
            Claim(previousId, true, true, true);
            if (const Ref<Node> section = Find(PanelPath("Miss Reward")))
            {
                for (const Ref<Node>& child : section->Children())
                    child->SetActive(false);
                SetShown(section->Find("Upcoming Events"), true);
            }
        };
        PurchasePopups::Confirm(
            price, {this, onPaid},
            {.Description = Format("{0}: {1}", GetTranslation("uielement_753", "Missed Reward"), missed->Name),
             .ItemType = "purchase_lte_reward",
             .ItemId = fmt::format("lte_{}", previousId)});
    });
}

// Returns a card's node, or null if the layout lacks it, which callers test for. A number outside
// 0 to 2 is a programming error and throws.
Ref<Node> TaskManager::GetTaskTransform(int taskNumber)
{
    if (taskNumber < 0 || taskNumber >= EventRules::TasksPerDay)
        throw std::out_of_range("Only tasks 0 to 2 are supported");
    // The first card stands for the whole cache. Once it is found, all three are kept; while it is
    // missing, each call searches again.
    if (!taskTransforms[0])
    {
        const std::string layout = Find("Dialog") ? "Dialog/Tasks/Layout/" : "Tasks/";
        for (int card = 0; card < EventRules::TasksPerDay; ++card)
            taskTransforms[card] = Find(fmt::format("{}Task {}", layout, card + 1));
    }
    return taskTransforms[taskNumber];
}

// Fills in what all looks share and then applies one look. A null task, or a slot whose task the
// table lacks, leaves the card as it was.
void TaskManager::SetTask(Task* task, Node& ui)
{
    if (!task || !task->Data)
        return;
    const TaskData& data = *task->Data;
    ui.At<Label>("Title").SetText(GetTranslation(Translations::GetLTETaskId(data.TaskID), data.Name));
    // The bound also covers the time before the pictures are loaded, when taskIcons is empty and
    // the old icon stays.
    const auto kind = static_cast<std::size_t>(data.RewardType);
    if (kind < taskIcons.size())
        ui.At<Image>("Reward/Icon").SetSprite(taskIcons[kind]);
    // Cash shows a sign in place of a number, and a Job amount is divided by 60, so 180 reads as
    // 3.
    ui.At<Label>("Reward/Text")
        .SetText(data.RewardType == TaskRewardType::Cash  ? std::string("$$")
                 : data.RewardType == TaskRewardType::Job ? std::to_string(data.RewardAmount / 60)
                                                          : std::to_string(data.RewardAmount));
    ui.At<Label>("Reward/Small Text").SetText(Utilities::ToDescriptiveString(data));
    ui.At<Label>("Description/Text").SetText(EventRules::TaskDescription(data.TimeBlockRequirement, data.Duration));
    ui.At("Description").SetActive(true);
    ui.At("ProgressBar").SetActive(false);
    ui.At("Purchase").SetActive(false);
    Label& finish = ui.At<Label>("Purchase/Text");
    finish.SetText(GetTranslation("uielement_446", "Insta\nFinish"));
    finish.SetFontSize(Translations::SelectedLanguage() == Language::Japanese ? JapaneseFinishSize : FinishSize);

    // The furthest state is tested first, because earlier flags stay set: a claimed task is also
    // complete and usually started. Testing Started first would show a finished task as running. A
    // complete task goes through CompleteTask, which stores the state again as well as drawing the
    // claim look.
    if (task->Claimed)
        ClaimTaskUI(*task, ui);
    else if (task->Complete)
        CompleteTask(*task, ui);
    else if (task->Started())
        ShowRunningLook(*task, ui);
    else
        ShowStartLook(*task, ui);
}

// Sets back everything that the claim and completed looks change, since the same three cards serve
// each new day.
void TaskManager::ShowStartLook(Task& task, Node& ui)
{
    Node& description = ui.At("Description");
    // The rows are compared by address. That works because SlotsOf puts the event's own EpicTask
    // pointer into each day's first slot.
    if (currentEvent)
        description.At<Image>(".").SetSprite(currentEvent->EpicTask == task.Data ? epicSprite : standardSprite);
    description.At<Button>(".").SetInteractable(true);
    Label& start = description.At<Label>("Start");
    start.SetText(GetTranslation("uielement_16", "START"));
    start.GetNode().SetAnchoredPosition(LowStartText);
    ui.At<Image>("Reward").SetColor(Color{1, 1, 1, 1});
    description.At("Text").SetActive(true);
    description.At("Icon").SetActive(true);
    // The task must be an element of EventTasks for this subtraction to hold. The handler keeps
    // the index, since a reload replaces the elements and would leave a reference dangling.
    const int slot = static_cast<int>(&task - EventTasks.data());
    ReplaceClick(description, this, [this, slot, card = Ref<Node>(ui)] {
        if (slot < std::ssize(EventTasks) && card)
            EnableTask(EventTasks[slot], *card);
    });
}

// Bridges the time between a click and the save that confirms it. The button is off meanwhile, so
// the click cannot be repeated.
void TaskManager::ShowWaitLook(Node& ui)
{
    ui.At<Label>("Description/Start").SetText(GetTranslation("uielement_527", "Wait..."));
    ui.At<Button>("Description").SetInteractable(false);
}

void TaskManager::ShowRunningLook(const Task& task, Node& ui)
{
    ui.At("Description").SetActive(false);
    // The start button is hidden by now, but ShowWaitLook left it off with its waiting text, so
    // both are put back for the next look that shows it.
    ui.At<Label>("Description/Start").SetText(GetTranslation("uielement_16", "START"));
    ui.At<Button>("Description").SetInteractable(true);
    ui.At("ProgressBar").SetActive(true);
    // A task no longer than InstantTaskSeconds completes at once, so there is nothing to sell.
    ui.At("Purchase").SetActive(task.Data->Duration.count() > EventRules::InstantTaskSeconds);
}

// Turns the start button into the claim button. The handler wired by ShowStartLook must be
// replaced here, or the click would try to start the task again.
void TaskManager::ShowClaimableLook(Task& task, Node& ui)
{
    Node& description = ui.At("Description");
    description.SetActive(true);
    ui.At("ProgressBar").SetActive(false);
    ui.At("Purchase").SetActive(false);
    UpdateAdButton(ui, false, 0);
    const int slot = static_cast<int>(&task - EventTasks.data());
    ReplaceClick(description, this, [this, slot, card = Ref<Node>(ui)] {
        // A second click, or one after the slots were rebuilt, ends here; Claimed is what keeps
        // the reward from being paid twice.
        if (slot >= std::ssize(EventTasks) || !card || EventTasks[slot].Claimed || !EventTasks[slot].Data)
            return;
        // The order matters: ClaimTask sets and stores the flag before Claim gives the reward, so
        // a further click already meets a claimed task.
        ClaimTask(EventTasks[slot], *card);
        Claim(*EventTasks[slot].Data);
    });
    description.At<Image>(".").SetSprite(claimSprite);
    Label& start = description.At<Label>("Start");
    start.SetText(GetTranslation("uielement_528", "Claim!"));
    start.GetNode().SetAnchoredPosition(HighStartText);
    description.At("Text").SetActive(false);
    description.At("Icon").SetActive(false);
    description.At<Button>(".").SetInteractable(true);
}

// The last look of a card. It is applied after the claim has been saved, or directly by SetTask
// for a task that was claimed earlier.
void TaskManager::ClaimTaskUI(Task&, Node& ui)
{
    Node& description = ui.At("Description");
    description.SetActive(true);
    ui.At("ProgressBar").SetActive(false);
    ui.At("Purchase").SetActive(false);
    description.At<Image>(".").SetSprite(completeSprite);
    Label& start = description.At<Label>("Start");
    start.SetText(GetTranslation("uielement_104", "Completed!"));
    start.GetNode().SetAnchoredPosition(HighStartText);
    description.At("Text").SetActive(false);
    description.At("Icon").SetActive(false);
    description.At<Button>(".").SetInteractable(false);
    ui.At<Label>("Reward/Small Text").SetText(GetTranslation("uielement_120", "Claimed"));
    ui.At<Image>("Reward").SetColor(Color{1, 1, 1, ClaimedRewardAlpha});
}

// Counts the claimed first slots of the event's whole days: slots 0, 3, 6 and so on. With slots 0
// and 6 claimed the result is 2. Without an event the loop does not start and the result is 0.
int TaskManager::WholeDayTokens() const
{
    int tokens = 0;
    for (int day = 0; currentEvent && day < EventRules::WholeDays(*currentEvent); ++day)
        if (const int slot = EventRules::TasksPerDay * day; slot < std::ssize(EventTasks) && EventTasks[slot].Claimed)
            ++tokens;
    return tokens;
}

// Redraws the day icons, the progress and the finish price from EventTasks, and claims the event's
// reward once enough tokens are there. It returns the token count and keeps it in shownTokens for
// the purchase.
int TaskManager::UpdateDayIcons()
{
    const Ref<Node> dayIcons = Find(PanelPath("Rewards/Days"));
    if (!currentEvent || !dayIcons)
        return 0;
    const EventData& event = *currentEvent;
    Node& days = *dayIcons;
    if (const Ref<GridGroup> grid = days.Get<GridGroup>())
    {
        const float cell = event.EventDuration().TotalDays() <= EventRules::LargeDayCellMaxDays
                               ? EventRules::LargeDayCell
                               : EventRules::SmallDayCell;
        grid->SetCell({cell, cell});
    }
    const int today = CurrentDay();
    int tokens = 0;
    // Both limits are needed: there may be fewer icons than whole days if the template is unset,
    // and more if the last day is a partial one.
    for (int day = 0; day < EventRules::WholeDays(event) && day < days.ChildCount(); ++day)
    {
        const int slot = EventRules::TasksPerDay * day;
        const bool claimed = slot < std::ssize(EventTasks) && EventTasks[slot].Claimed;
        Node& icon = days.Child(day);
        // Exactly one of the three marks is on. With day 2 as today, an unclaimed day 1 shows as
        // missed and an unclaimed day 2 or 3 shows its number, while a claimed day shows as
        // complete whenever it was.
        icon.At("Complete").SetActive(claimed);
        icon.At("Missed").SetActive(!claimed && day < today);
        icon.At("Day").SetActive(!claimed && day >= today);
        icon.At<Image>(".").SetColor(day == today ? TodayTint : Color{1, 1, 1, 1});
        tokens += claimed ? 1 : 0;
    }
    shownTokens = tokens;

    const bool reached = tokens >= event.TokenRequirement;
    if (reached)
    {
        SetShown(Find(PanelPath("Rewards/Image/Already Owned")), true);
        // This method runs on each redraw, so the completed bit has to be tested or the reward
        // would be claimed again every time.
        if (!IsCompletedEventSet(event.EventID))
            Claim(event.EventID, false, true, true);
    }
    At<Label>(PanelPath("Rewards/Progress Text"))
        .SetText(Format(GetTranslation("uielement_219", "Progress: {0}/{1}"), tokens, event.TokenRequirement));
    const int price = reached ? 0 : EventRules::FinishPrice(event.FinishCost, tokens, event.CostPerToken);
    At<Label>(PanelPath("Rewards/Purchase Now/Cost")).SetText(std::to_string(price));
    Node& purchase = At(PanelPath("Rewards/Purchase Now"));
    // The event may change while the panel or the popup is open, so its id is compared both at the
    // click and after the payment.
    ReplaceClick(purchase, this, [this, price, eventId = event.EventID] {
        if (!currentEvent || currentEvent->EventID != eventId)
            return;
        PurchasePopups::Confirm(price,
                                {this,
                                 [this, eventId] {
                                     // The count is read when the payment is done, not when the
                                     // button was drawn, so a token claimed in between is
                                     // included.
                                     if (currentEvent && currentEvent->EventID == eventId)
                                         InstaFinish(shownTokens, true, true);
                                 }},
                                {.ItemType = "purchase_lte_reward", .ItemId = fmt::format("lte_{}", eventId)});
    });
    purchase.At<Button>(".").SetInteractable(!reached);
    // Here because ShowToday ends with this method: when the day changes, the blocks held by the
    // last day's tasks have to be let go.
    UpdateTimeBlockRequirement();
    return tokens;
}

void TaskManager::UpdateMissedRewardIcon(EventRewardType previousEventRewardType, std::string_view prefix)
{
    const auto kind = static_cast<std::size_t>(previousEventRewardType);
    if (const Ref<Image> icon = Find<Image>(std::string(prefix) + "Miss Reward/Icon"); icon && kind < eventIcons.size())
        icon->SetSprite(eventIcons[kind]);
}

// remaining is in seconds. The button shows only if an ad is ready, the task is running and the
// configured skip is above zero.
void TaskManager::UpdateAdButton(Node& ui, bool enabled, std::int64_t remaining)
{
    const Ref<Node> button = ui.Find("Ad Button");
    // Without the ad service the button stays as the scene made it: hidden.
    const AdState ads = AdOffers::Current();
    if (!button || !ads.Present)
        return;
    const int minutes = VantrelIntegration::AdsConfig().TaskSkipInMinutes;
    button->SetActive(ads.AdReady && enabled && minutes > 0);
    // The text depends on whether the skip ends the task. With a skip of 30 minutes, 7200 seconds
    // left reads as a skip of 30m, while 900 left reads as an instant finish.
    button->At<Label>("Text").SetText(minutes * 60 < remaining
                                          ? Format(GetTranslation("uielement_526", "Skip\n{0}m"), minutes)
                                          : GetTranslation("uielement_446", "Insta\nFinish"));
}

// The first card, number 0, has no ad offer, so nothing happens for it. The skip itself comes back
// later through AdSkipTask.
void TaskManager::WatchSkipAd(int taskNumber)
{
    if (taskNumber == 1)
        AdOffers::Offered(AdOffer::EventTaskSkip1);
    else if (taskNumber == 2)
        AdOffers::Offered(AdOffer::EventTaskSkip2);
}

void TaskManager::ShowNextEventTimer(TimeSpan remaining)
{
    if (nextEventTimer)
        nextEventTimer->SetText(
            Format(GetTranslation("uielement_48", "Next event in:\n{0}"), Utilities::CreateCountdown(remaining)));
}

void TaskManager::ShowTimers(TimeSpan remaining)
{
    ShowNextEventTimer(remaining);
    // What remains beyond whole days is the time to the next day's tasks: with 2 days and 5 hours
    // left, this shows 5 hours.
    if (newDailyTasksTimer)
        newDailyTasksTimer->SetText(
            Utilities::CreateCountdownDay(TimeSpan{remaining.Ticks % TimeSpan::FromDays(1).Ticks}));
    if (offerExpiresTimer)
        offerExpiresTimer->SetText(
            Format(GetTranslation("uielement_241", "Offer Expires: {0}"), Utilities::CreateCountdown(remaining)));
}

} // namespace heartwick
