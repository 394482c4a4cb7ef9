/*
 * Measures the phone: opening and scrolling chats, catching up after a week, loading the contacts
 * and refreshing their badges. The heaviest chat is made up here and added to the running universe
 * as contact 99, before the phone opens. Openings are timed once, from the call that opens the
 * contact to a frame after the messenger shows, and the rest is repeated for a mean. Several
 * measurements throw when the expected work did not happen, so that a quick failure can't pass for
 * a good time.
 */
#include "Budget.h"
#include "driver/Driver.h"

#include "content/packages/AssetBundleManager.h"
#include "conversations/phone/Cellphone.h"
#include "conversations/phone/PhoneRules.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "engine/ui/ScrollView.h"
#include "presentation/navigation/PanelScript.h"
#include "support/Zip.h"

namespace heartwick
{
namespace
{

constexpr int BusiestChat = 300;
constexpr short BusiestId = 99;
constexpr int FramesToOpenAChat = 300;
constexpr double Week = 7 * 86400;

std::string PhoneSheetRow(std::vector<std::string> cells)
{
    // Fills the row up to twelve columns with empty cells; a longer row would be cut off.
    cells.resize(12);
    return Join(cells, "`") + "\n";
}

// A contact with 300 elements of every kind, all of them read.
void ReplaceWithBusiestContact()
{
    std::string sheet = PhoneSheetRow({"Id", "R1", "R1X", "Msg"});
    std::string status;
    for (int element = 1; element <= BusiestChat; ++element)
    {
        const std::string id = std::to_string(element);
        // Elements 5, 15, 25 and so on are replies, thirty in all. The test for pictures comes
        // second, so 25 and 75 stay replies and pictures fall on 50, 100, 150 and so on, six in
        // all.
        if (element % 10 == 5)
            sheet += PhoneSheetRow({id, "A reply that the player picks", "", "", "", "The other reply", "", "0"});
        else if (element % 25 == 0)
            sheet += PhoneSheetRow({id, "", "", "Sprite:Vudevo01", "", "", "", "30"});
        else
            sheet +=
                PhoneSheetRow({id, "", "", "A message of a line or two, which the bubble wraps to its width, " + id, "",
                               "", "", "30"});
        // Uses the same test as the replies above, so that the status agrees with the sheet. The
        // first five elements give four times 0 and then -2.
        status += element % 10 == 5 ? "-2`" : "0`";
    }
    // Packed in memory, so that the contact is read through the same Package as shipped ones.
    const PackagePtr package =
        Package::FromBytes(Zip({{"package.name", "universe/gamedata"}, {"Vudevo_PF_SFW", sheet}}));
    UniverseData& universe = Universe::CurrentUniverse();
    // Beside the shipped contacts, with Vudevo's pictures.
    auto contact =
        std::make_shared<PhoneModel>(*package, Split(std::to_string(BusiestId) + "`Vudevo`yes`None``0", '`'), universe);
    universe.CellphoneGirls.Add(BusiestId, contact);
    // Written through the contact's own preferences, so the contact has to exist first.
    contact->PathPref.SetString(status + "-4");
    contact->DatePref.SetLong(PhoneRules::EncodeDate(Clock::UtcNow()));
}

// The contact goes in once the game is ready, because it needs the current universe, and before
// ClickTexts, so that the phone opens with it.
void OpenPhone(Driver& game)
{
    game.Play("include phone/phone-player.inc\nready\nwait 1");
    ReplaceWithBusiestContact();
    game.DrawFrames();
    GameState::currentState->Get<PanelScript>()->ClickTexts();
    game.Wait(1);
}

void WaitForMessenger(Driver& game)
{
    for (int frame = 0; !game.IsShown("Cellphone/Phone UI/Messenger"); ++frame)
    {
        // Gives up after 301 frames, so that a chat which never opens ends in an error and not in
        // an endless loop.
        if (frame > FramesToOpenAChat)
            throw std::runtime_error("the busiest chat did not open");
        game.Frame();
    }
}

// From the tap to the first frame drawn with the chat in it: the first time after starting, or again.
double OpeningTheBusiestChat(bool again)
{
    Driver game;
    OpenPhone(game);
    Cellphone& phone = *Cellphone::Current();
    const auto open = [&] {
        phone.OpenContact(BusiestId);
        WaitForMessenger(game);
        // The messenger shows from the last frame on; this one is the first to be drawn with it
        // there.
        game.Frame();
    };
    if (!again)
        return MillisecondsOf(open);
    open();
    // Goes back from the chat, because WaitForMessenger would return at once if the messenger were
    // still showing.
    phone.BackArrow();
    game.Wait(1);
    return MillisecondsOf(open);
}

// Vudevo's, all twenty-two elements read.
double OpeningTheLongestShippedChat()
{
    Driver game;
    // The two preferences are set before ready, so that the game finds them when it starts.
    game.Play("include phone/phone-player.inc\nset C1P string \"FwAFAPz///8A\"\nset C1D long 5251029602427387904\n"
              "ready\nwait 1\ndismiss \"Popups/Download Content Popup/Dialog/Bottom/Later Button\"");
    game.DrawFrames();
    GameState::currentState->Get<PanelScript>()->ClickTexts();
    game.Wait(1);
    Cellphone& phone = *Cellphone::Current();
    return MillisecondsOf([&] {
        phone.OpenContact(1);
        WaitForMessenger(game);
        game.Frame();
    });
}

double ScrollingTheBusiestChat()
{
    Driver game;
    OpenPhone(game);
    Cellphone::Current()->OpenContact(BusiestId);
    WaitForMessenger(game);
    game.Wait(1);
    ScrollView& messages = *game.Find("Cellphone/Phone UI/Messenger/Messages")->Get<ScrollView>();
    // Starts at one end and goes to the other in steps of 0.01, about a hundred frames, then jumps
    // back. The content thus moves in every measured frame.
    float progress = 1;
    return MillisecondsPerCall([&] {
        // Adding up 0.01f is not exact, so the end is tested with <= and not by equality.
        progress = progress <= 0 ? 1 : progress - 0.01f;
        messages.SetProgress(progress);
        game.Frame();
    });
}

// Every contact is halfway through his chat, with an hour left to wait, and a week has passed.
double AWeekAwayForEveryContact()
{
    Driver game;
    game.Play("include phone/phone-player.inc\nready\nwait 1");
    const DateTime stored = Clock::UtcNow() - TimeSpan::FromSeconds(Week);
    for (PhoneModel& contact : Universe::CellphoneGirls())
    {
        std::string status;
        // The division rounds down, so a contact with 7 elements gets 3 entries. Replies are
        // stored as -1 and the others as 0, and the time left follows as the last entry.
        for (int element = 0; element < contact.MessageCount / 2; ++element)
            status += contact.IsResponseAt(element) ? "-1`" : "0`";
        contact.PathPref.SetString(status + "3600");
        contact.DatePref.SetLong(PhoneRules::EncodeDate(stored));
    }
    return MillisecondsPerCall([&] {
        for (const PhoneModel& contact : Universe::CellphoneGirls())
        {
            const std::string status = contact.PathPref.GetString();
            // Nothing is written back in this loop, so each repetition meets the same stored
            // status and the same week.
            const auto plan = PhoneRules::PlanReplay(contact, status, Week, [](int) { return true; });
            const auto badge = PhoneRules::HasNotification(contact, status, contact.DatePref.GetLong(), Clock::UtcNow(),
                                                           true, [](int) { return true; });
            // Makes sure that there was something to catch up on; a contact for whom nothing had
            // happened would make the time look too good.
            if (!plan.Waited || badge.Type == PhoneRules::NotificationType::None)
                throw std::runtime_error(contact.Name + " has nothing new after a week");
        }
    });
}

double LoadingTheSheets()
{
    Driver game;
    game.Play("include after-tutorial.inc");
    const AssetBundleAsync request = GameState::AssetManager->GetBundleAsync(Universe::UNIVERSE_DATA_BUNDLE_NAME, true);
    // The request is answered in the course of frames, so the package is there to use only after
    // this wait.
    game.Wait(1);
    const Package& gamedata = *request.AssetBundle();
    // Read once, outside the timing. What is timed is building the contacts, which read their own
    // sheets from the package.
    const Table table = ReadTable(*gamedata.LoadText("Cellphone"));
    return MillisecondsPerCall([&] {
        // A new universe for each call, so that the contacts don't pile up and the count below
        // stays true.
        UniverseData universe("bench");
        // Row 0 holds the headings.
        for (std::size_t row = 1; row < table.size(); ++row)
        {
            auto contact = std::make_shared<PhoneModel>(gamedata, table[row], universe);
            universe.CellphoneGirls.Add(contact->Id, contact);
        }
        if (universe.CellphoneGirls.Count() != 32)
            throw std::runtime_error("not every contact loaded");
    });
}

// Runs every 60th frame while the phone's tab shows.
double RefreshingTheBadges()
{
    Driver game;
    game.Play("include phone/phone-player.inc\nready\nwait 1");
    Cellphone& phone = *Cellphone::Current();
    // Calls the refresh directly, so every call does the whole work that the game does once in 60
    // frames.
    return MillisecondsPerCall([&] { phone.UpdateNotifications(); });
}

// A frame at 60 Hz lasts about 16.7 ms, so an opening within this limit costs no more than one.
const Budget openBusiest{"phone: opening a chat of 300 bubbles, to its first frame", 16, "ms",
                         [] { return OpeningTheBusiestChat(false); }};
const Budget openShipped{"phone: opening the longest shipped chat, to its first frame", 16, "ms",
                         OpeningTheLongestShippedChat};
// This is the chat of 300 bubbles, not the shipped one before it.
const Budget reopenBusiest{"phone: opening it again", 16, "ms", [] { return OpeningTheBusiestChat(true); }};
const Budget scrollBusiest{"phone: a frame scrolling that chat", 2, "ms", ScrollingTheBusiestChat};
const Budget weekAway{"phone: a week away for every contact", 2, "ms", AWeekAwayForEveryContact};
const Budget sheets{"phone: reading the 32 contacts and their sheets", 10, "ms", LoadingTheSheets};
const Budget badges{"phone: the badges of every contact, every 60th frame", 0.5, "ms", RefreshingTheBadges};

} // namespace
} // namespace heartwick
