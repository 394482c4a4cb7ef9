/*
 * Fills the "Miscellaneous" submenu with cheats for events, resources, boosts, phone contacts and
 * introductions. Short cheats are written in their button's lambda, while longer or shared ones
 * call the helpers above. Game state, screens and characters are looked up at the click, because
 * the menu is built once and those objects can be absent or replaced later. Test events take a
 * fixed path: a debug record is published in VantrelIntegration::OnEventDataReady, then Promotions
 * is told to hear it again.
 */
#include "content/backend/BundleEventData.h"
#include "content/backend/VantrelClient.h"
#include "content/integration/ServerItem.h"
#include "content/integration/VantrelIntegration.h"
#include "content/packages/PackageCache.h"
#include "conversations/phone/Cellphone.h"
#include "core/data/IntroData.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/format/Text.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "core/save/PlayerPrefs.h"
#include "devmenu/DebugCanvasController.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/jobs/Job2.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"
#include "store/ResetPage.h"
#include "store/Store2.h"
#include "store/offers/Promotions.h"
#include "tutorial/IntroScreen.h"
#include "tutorial/ModernIntro.h"

namespace heartwick
{
namespace
{

constexpr int SpeedrunTimeBlocks = 1000;
constexpr int SpeedrunDiamonds = 50000;
constexpr int CheatDiamonds = 10000;

// Row is the component type to unlock, so one loop serves jobs and hobbies alike. An empty panel
// handle is skipped without a message.
template <class Row>
void UnlockRows(const Ref<Node>& panel)
{
    if (panel)
        for (const Ref<Row>& row : panel->GetAllInChildren<Row>(true))
            row->DebugUnlock();
}

void UnlockHobbiesAndJobs()
{
    UnlockRows<Job2>(GameState::GetJobsContentPanel());
    UnlockRows<Hobby2>(GameState::GetHobbiesContentPanel());
}

void UpdateStore()
{
    if (const Ref<Store2> store = Store2::Current())
        store->UpdateUI();
}

void HidePhone()
{
    if (const Ref<Cellphone> phone = Cellphone::Current())
        phone->GetNode().SetActive(false);
}

// Does nothing without a game state. The multiplier is set before the reset page is refreshed, so
// the page updates after the new value is in place, and a page that isn't found doesn't stop the
// save.
void SetPrestige(float multiplier)
{
    if (!GameState::currentState)
        return;
    GameState::currentState->TimeMultiplier.Set(multiplier);
    if (const Ref<ResetPage> page = GameState::currentState->Find<ResetPage>("Reset"))
        page->UpdateSpeedBoost();
    GameState::QueueSave();
}

// Hides the speed-dating buttons of every requirement row but the first, the hearts.
void HideSpeedButtons()
{
    const Ref<Girls> screen = Girls::Current();
    if (!screen || !Girls::CurrentGirl)
        return Log::Warning("No current character whose speed-dating buttons could be hidden");
    const std::size_t count = Girls::CurrentGirl->Requirements.size();
    // Row 0 is the hearts, so a character's requirements fill rows 1 to count, which is why the
    // bound includes count. With 3 requirements and 5 rows on screen, rows 1, 2 and 3 lose their
    // button and row 4 is left alone. With only 3 rows on screen the second test stops after row
    // 2.
    for (std::size_t row = 1; row <= count && row < screen->Requirements.size(); ++row)
        if (const Ref<Node> speed = screen->Requirements[row]->Find("Speed"))
            speed->SetActive(false);
}

void LevelUpCurrent()
{
    // Advances the relationship first, then accepts on the screen, then shows the character
    // afresh. Without a screen just the relationship moves on.
    const Ref<Girls> screen = Girls::Current();
    if (Girls::CurrentGirl)
        Girls::CurrentGirl->AdvanceRelationship();
    if (screen)
    {
        screen->OnClickAccept();
        // CurrentGirl is tested again because OnClickAccept has run since the first test.
        if (Girls::CurrentGirl)
            screen->SetGirl(*Girls::CurrentGirl);
    }
}

constexpr const char* TestEventItem = "ca.quillmere.heartwick.steam.pes1_storebundle";
constexpr const char* TestIntroPackage = "pes/test_pes/intro";

// The scene hears the event record again, and loads the events that it lists.
void ListenForEvents()
{
    if (const Ref<Promotions> promotions = Promotions::Current())
        promotions->HearEventRecordAgain();
}

void StartTestEvents(const std::string& first, const std::string& second = {})
{
    // The next step dereferences the current record to derive the debug one, so an empty record is
    // published first if there is none.
    if (!VantrelIntegration::OnEventDataReady.Value())
        VantrelIntegration::OnEventDataReady.Set(std::make_shared<BundleEventData>());
    // The record derived by WithDebugPES has to be published before ListenForEvents, or the scene
    // would hear the old one again.
    VantrelIntegration::OnEventDataReady.Set(VantrelIntegration::OnEventDataReady.Value()->WithDebugPES(first, second));
    ListenForEvents();
}

void PlayIntroduction(GirlName name, const std::vector<IntroData>& pages)
{
    const Ref<GameState> hub = GameState::currentState;
    const Ref<Girl> girl = Girl::FindGirl(name);
    // A missing hub or character is logged, while a hub without the intro popup is passed over
    // silently.
    if (!hub || !girl)
        return Log::Warning("No {0} to play the introduction with", EnumName(name));
    if (const Ref<ModernIntro> intro = hub->Find<ModernIntro>("Popups/Modern Intro"))
        intro->Init(girl, pages, false);
}

// The story pages of the event, which only an event has.
void PlayEventIntroduction(GirlName name, const std::string& key)
{
    if (!Universe::PES)
        return;
    // find leaves the table unchanged when the key is unknown, where operator[] would insert an
    // empty entry.
    const auto pages = Universe::ModernIntros.find(key);
    if (pages == Universe::ModernIntros.end())
        return Log::Warning("The event has no introduction \"{0}\"", key);
    PlayIntroduction(name, pages->second);
}

} // namespace

void DebugCanvasController::CreateMiscPanel(Node& grid)
{
    // The panel starts hidden. Its rows go into content, while the button that opens it is added
    // to the main grid at the end.
    Node& panel = CreatePanel(*PanelToActivate, "Miscellaneous");
    AddVerticalLayout(panel, DebugRules::RowSpacing);
    Node& content = Content(panel);

    MakeDebugButton(content, "Init Duvudizod PES", [] { StartTestEvents("universe/pes/duvudizod"); });
    MakeDebugButton(content, "Init Butler PES", [] { StartTestEvents("universe/pes/butler"); });
    MakeDebugButton(content, "Init Festival PES", [] { StartTestEvents("universe/pes/festival"); });
    MakeDebugButton(content, "Init Mystery PES", [] { StartTestEvents("universe/pes/murder_mystery"); });
    // Both events go into one record. Two separate calls to StartTestEvents would publish two
    // records in turn.
    MakeDebugButton(content, "Init Mystery + Festival PES",
                    [] { StartTestEvents("universe/pes/murder_mystery", "universe/pes/festival"); });
    // These three buttons delete one stored start time each and leave the published event record
    // as it is.
    MakeDebugButton(content, "MM PES: Clear Start Time", [] { PlayerPrefs::DeleteKey("Pes1Start", true); });
    MakeDebugButton(content, "Food PES: Clear Start Time", [] { PlayerPrefs::DeleteKey("Pes2Start", true); });
    MakeDebugButton(content, "Butler PES: Clear Start Time", [] { PlayerPrefs::DeleteKey("Pes3Start", true); });
    MakeDebugButton(content, "Init PES Tutorial", [] {
        if (const Ref<IntroScreen> intro = IntroScreen::Current())
            intro->PESStart();
    });
    // Unlike the "Init" buttons, this asks the backend to start the event. The scene listens again
    // in the response handler, not at the click, and the content of the response is not used.
    MakeDebugButton(content, "Start PES 1 Event", [] {
        StartEventRequest request;
        request.ItemId = TestEventItem;
        VantrelClient::Instance().StartEvent(std::move(request),
                                             {Static, [](const StartEventResponse&) { ListenForEvents(); }});
    });
    // Gives 1000 time blocks, unlocks job and hobby rows and awards 50000 diamonds. The store's
    // diamond display is then refreshed if a store exists.
    MakeDebugButton(content, "PES Speedrun Resources", [] {
        FreeTime::AddPurchasedTime(SpeedrunTimeBlocks);
        UnlockHobbiesAndJobs();
        Utilities::AwardDiamonds(SpeedrunDiamonds, false);
        if (const Ref<Store2> store = Store2::Current())
            store->UpdateDiamonds();
    });
    MakeDebugButton(content, "Clear Asset Cache",
                    [] { Log::Info("Removed {0} downloaded packages", PackageCache::Clear()); });
    MakeDebugButton(content, "Toggle Speed Dating", [] {
        Girls::DebugSpeedDating = !Girls::DebugSpeedDating;
        // The test asks SpeedDatingEnabled() rather than the flag just flipped. Only hiding is
        // done here: switching the feature on doesn't show any button again.
        if (!Girls::SpeedDatingEnabled())
            HideSpeedButtons();
    });
    MakeDebugButton(content, "Add 1k timeblocks", [] { FreeTime::AddPurchasedTime(SpeedrunTimeBlocks); });
    MakeDebugButton(content, "Show PES Cheats", [] {
        if (GameState::currentState)
            GameState::currentState->At("Top UI/Elapsed Time").SetActive(true);
    });
    MakeDebugButton(content, "Test Modern Intro", [] {
        // The last text of a page is a comma-separated list. Here it becomes
        // "Zud,pes/test_pes/intro,zud/zud_human/human_likesyou,200". The first page's list starts
        // with a comma, which leaves the first place blank and keeps the package in the second.
        const std::string withArt = std::string("Zud,") + TestIntroPackage + ",zud/zud_human/human_likesyou,200";
        PlayIntroduction(GirlName::Zud, {{"This is a modern PES intro!", "", std::string(",") + TestIntroPackage},
                                         {"This has some character art!", "", withArt},
                                         {"Zud will now say: a word from the noodle stall.", "", withArt}});
    });
    MakeDebugButton(content, "Clear Vantrel Auth", [] { VantrelClient::Instance().ResetAuthToken(); });
    MakeDebugButton(content, "Clear Purchased Boost", [] {
        if (!GameState::currentState)
            return;
        // The boosts run on the device's clock, whatever day a tester has moved the events to.
        GameState& state = *GameState::currentState;
        state.PurchasedSpeedBoosts = 0;
        // One reading of the clock ends the three boosts together, and the store is redrawn after
        // the values have changed.
        state.Boost2EndTime = state.Boost4EndTime = state.Boost8EndTime = Clock::UtcNow();
        UpdateStore();
    });
    MakeDebugButton(content, "Max Out Reset Boost", [] { SetPrestige(GameState::MaximumPrestige); });
    MakeDebugButton(content, "Reset Boost to 1.0", [] { SetPrestige(1); });
    MakeDebugButton(content, "Reset Phone Flings", [] {
        // Taken by reference, so the keys are deleted through the contacts held in Universe and
        // not through copies.
        for (PhoneModel& contact : Universe::CellphoneGirls())
        {
            contact.DatePref.DeleteKey();
            contact.PathPref.DeleteKey();
        }
        HidePhone();
    });
    MakeDebugButton(content, "Clear PF Purchases", [] {
        HidePhone();
        // The value in memory and the stored one are reset together, so neither keeps the old
        // purchases.
        VantrelIntegration::FlingPurchases = PhoneFlingPurchases::Unknown;
        PlayerPrefs::SetLong("VantrelFlingPurchases", 0);
    });
    MakeDebugButton(content, "Unlock Hobbies/Jobs", [] {
        if (GameState::currentState)
            UnlockHobbiesAndJobs();
    });
    MakeDebugButton(content, "Add 10k Diamonds", [] {
        if (GameState::currentState)
            Utilities::AwardDiamonds(CheatDiamonds, false);
    });
    MakeDebugButton(content, "Clear Diamonds", [] {
        if (!GameState::currentState)
            return;
        // This sets the balance outright, whereas the button above adds to it.
        PlayerResources::SetDiamonds(0);
        GameState::QueueQuickSave();
    });
    MakeDebugButton(content, "Level Up Boy", &LevelUpCurrent);
    MakeDebugButton(content, "Switch Test Type", [] {
        // The choice is held in a static that starts as A, and nothing here stores it, so a
        // restart returns to A.
        Type = Type == TestType::A ? TestType::B : TestType::A;
        Log::Info("Debugger Test Type is now: {0}", Type == TestType::A ? "A" : "B");
        UpdateStore();
    });
    MakeDebugButton(content, "Erase Has Seen Review Prefs.", [] {
        PlayerPrefs::SetInt("Review", 0);
        PlayerPrefs::Save();
    });
    // The name is resolved at the click. Without a running event the button does nothing, and with
    // one that lacks this key it logs a warning.
    MakeDebugButton(content, "Init Albert Outro",
                    [] { PlayEventIntroduction(Utilities::GetGirlFromString("Albert"), "EndingScene"); });
    MakeDebugButton(content, "Init Butler Viriro",
                    [] { PlayEventIntroduction(Utilities::GetGirlFromString("Viriro"), "Viriro_StoryIntro"); });
    // The last argument puts the button in mainPanelButtonCount, which CreateDangerZone reads
    // later.
    MakeDebugButton(
        grid, "Misc.", [panel = Ref<Node>(panel)] { panel->SetActive(true); }, true);
}

} // namespace heartwick
