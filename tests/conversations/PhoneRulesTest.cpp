/*
 * Checks the rules that work out from a chat's stored progress what the phone shows: locks,
 * badges, skip prices, the contact icon, the count to the next picture, the replay on opening and
 * reminders. A status is a list of parts, 0 for a message or picture that came and -1 or -2 for
 * the reply taken, and it ends with the seconds still to wait or with -4. The tests hold such
 * lists against the nine elements of Finn's chain, while callbacks stand in for the rest of the
 * game and say which conversations are open.
 */
#include "conversations/phone/PhoneRules.h"

#include "conversations/PhoneFixtures.h"
#include "core/data/UniverseData.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using PhoneRules::NotificationType;
using Kind = PhoneRules::ReplayStep::Kind;

// Positions in the chain, from 0: a message, a picture, a response, a message with an alternate text, then a second
// conversation that opens with a single action, a message, a picture, an element held until the chat is reopened,
// and a last message.
const std::string FinnSheet =
    SheetHeader + SheetRow({"1", "", "", "Ahoy", "", "", "", "5"}) +
    SheetRow({"2", "", "", "Sprite:Finn01", "", "", "", "60"}) +
    SheetRow({"3", "Nice boat", "", "", "", "Nice fish", "", "0"}) +
    SheetRow({"4", "", "", "Thanks", "", "", "", "3600", "Thanks", "", "It's a cod."}) + SheetRow({"5", "-"}) +
    SheetRow({"6", "Wave back", "", "", "", "", "", "0"}) + SheetRow({"7", "", "", "Out at sea", "", "", "", "10"}) +
    SheetRow({"8", "", "", "Sprite:Finn02", "", "", "", "20"}) + SheetRow({"9", "", "", "Held", "", "", "", "-3"}) +
    SheetRow({"10", "", "", "Goodnight", "", "", "", "30"});

// A fixed moment, so that no expected result depends on the clock of the machine.
const DateTime Stored = DateTime::FromDate(2027, 1, 4, 12);

// The order of the members matters: they are built from the top down, and finn reads both the
// universe and the package in its constructor. Finn himself is not registered in the universe.
struct PhoneRulesTest : testing::Test
{
    PhoneModel& Blank(short id)
    {
        // An empty row gives no id, so the id is set by hand before the contact is registered
        // under it.
        auto model = std::make_shared<PhoneModel>(Package(), Row(), universe);
        model->Id = id;
        return *universe.CellphoneGirls.Add(id, model);
    }

    Headless engine;
    UniverseData universe{"main"};
    PackagePtr package = Sheets({{"finn_PF_SFW.txt", FinnSheet}});
    PhoneModel finn{*package, Contact("9`Finn`yes`None``0`JobLevel`Job 1`2"), universe};
    const PhoneModel::PhoneMessage* At(int index) const { return finn.MessageAt(index); }
};

TEST_F(PhoneRulesTest, UnlocksByJobHobbyCharacterAndTheOtherContactsPictures)
{
    PhoneModel& other = Blank(5);
    other.PathPref.SetString("0`0`0`30");
    PhoneModel& contact = Blank(1);
    // The three level callbacks know a single id each and give nothing for the others. That keeps
    // something absent apart from level 0: job 7 stays locked although its target is 0.
    const PhoneRules::World world{
        .JobLevel = [](short id) { return id == 1 ? std::optional(3) : std::nullopt; },
        .HobbyLevel = [](short id) { return id == 2 ? std::optional(5) : std::nullopt; },
        .BoyLove = [](short id) { return id == 1 ? std::optional(4) : std::nullopt; },
        .Contact = [this](short id) { return universe.CellphoneGirls.Find(id); },
    };
    using enum PhoneModel::UnlockType;
    // A level is enough from the target upwards, so job 1 at level 3 meets 3 but not 4. CellSprite
    // compares its value with the four parts stored for contact 5: position 3 is passed, position
    // 4 is not. Contact 8 does not exist and fails even at position 0, None is met whatever the
    // target, and a type without a rule stays locked.
    const struct
    {
        PhoneModel::UnlockType Type;
        short Value, Target, Fling;
        bool Met;
    } cases[] = {
        {JobLevel, 1, 3, 0, true},    {JobLevel, 1, 4, 0, false},
        {JobLevel, 7, 0, 0, false},   {HobbyLevel, 2, 5, 0, true},
        {HobbyLevel, 2, 6, 0, false}, {HobbyLevel, 1, 0, 0, false},
        {BoyLevel, 1, 4, 0, true},    {BoyLevel, 1, 5, 0, false},
        {BoyLevel, 0, 0, 0, false},   {CellSprite, 3, 2, 5, true},
        {CellSprite, 4, 2, 5, false}, {CellSprite, 0, 2, 8, false},
        {None, 0, 99, 0, true},       {static_cast<PhoneModel::UnlockType>(9), 0, 0, 0, false},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(fmt::format("type {} value {} target {}", static_cast<int>(each.Type), each.Value, each.Target));
        contact.UnlockData = {{each.Type, each.Value, each.Target}};
        contact.UnlockPhoneFling = each.Fling;
        EXPECT_EQ(PhoneRules::CheckRequirements(&contact, 0, world), each.Met);
    }
    // A conversation without an entry, and a contact that is not there, are locked.
    EXPECT_FALSE(PhoneRules::CheckRequirements(&contact, 1, world));
    EXPECT_FALSE(PhoneRules::CheckRequirements(nullptr, 0, world));
}

TEST_F(PhoneRulesTest, BadgesWhatIsNewOrWaitsForAReply)
{
    const std::int64_t stored = PhoneRules::EncodeDate(Stored);
    // Time runs from the stored date, so a wait of 3600 still counts down after 1000 seconds and
    // is over at exactly 3600. A stored 0 at the response gives PendingReply, while a wait that
    // ran out there gives NewMessage. With -4 after four elements the chat stands before
    // conversation 1, and the callback decides. Eleven parts are more than nine elements and an
    // end marker, so there is no badge.
    const struct
    {
        const char* What;
        const char* Status;
        std::int64_t Date;
        double Since;
        bool Unlocked, SecondAvailable;
        NotificationType Badge;
    } cases[] = {
        {"a first message waits", "", PhoneDate::Never, 0, true, false, NotificationType::NewMessage},
        {"a locked contact", "", PhoneDate::Never, 0, false, false, NotificationType::None},
        {"counting down", "0`0`3600", stored, 1000, true, false, NotificationType::None},
        {"the wait is over", "0`0`3600", stored, 3600, true, false, NotificationType::NewMessage},
        {"a reply is due", "0`0`0", stored, 5, true, false, NotificationType::PendingReply},
        {"waiting for a locked conversation", "0`0`-1`0`-4", PhoneDate::WaitingForConversation, 0, true, false,
         NotificationType::None},
        {"the conversation opened", "0`0`-1`0`-4", PhoneDate::WaitingForConversation, 0, true, true,
         NotificationType::NewMessage},
        {"more parts than elements", "0`0`-1`0`-1`0`0`0`0`0`-4", stored, 0, true, true, NotificationType::None},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.What);
        const auto badge = PhoneRules::HasNotification(
            finn, each.Status, each.Date, Stored + TimeSpan::FromSeconds(each.Since), each.Unlocked,
            [&](int conversation) { return conversation == 0 || each.SecondAvailable; });
        EXPECT_EQ(badge.Type, each.Badge);
    }
    // With no time gone by, the whole stored wait is reported.
    EXPECT_EQ(PhoneRules::HasNotification(finn, "0`0`3600", stored, Stored, true, {}).Seconds, 3600);
}

TEST_F(PhoneRulesTest, PricesASkipByTheStartedSixHours)
{
    // Each block of 21600 seconds costs 5 as soon as it starts, so one second more doubles the
    // price to 10. The price stops at 50: 259200 seconds are 12 blocks, which would make 60. No
    // wait costs nothing.
    const struct
    {
        float Seconds;
        int Diamonds;
    } cases[] = {{1, 5}, {21600, 5}, {21601, 10}, {43200, 10}, {259200, 50}, {1e9f, 50}, {0, 0}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.Seconds);
        EXPECT_EQ(PhoneRules::SkipPrice(each.Seconds), each.Diamonds);
    }
}

TEST_F(PhoneRulesTest, RevealsTheIconWithTheFirstPicture)
{
    // Positions count from 1 here, so the picture at index 1 has position 2. The status needs more
    // parts than that: the second part of 0`30 is still the wait for the picture, and only a third
    // shows that it came. A locked contact shows no icon even then.
    EXPECT_EQ(PhoneRules::FirstPicturePosition(finn), 2);
    EXPECT_FALSE(PhoneRules::ShouldShowContactIcon(finn, true));
    finn.PathPref.SetString("0`30");
    EXPECT_FALSE(PhoneRules::ShouldShowContactIcon(finn, true));
    finn.PathPref.SetString("0`0`0");
    EXPECT_TRUE(PhoneRules::ShouldShowContactIcon(finn, true));
    EXPECT_FALSE(PhoneRules::ShouldShowContactIcon(finn, false));

    PhoneModel& bought = Blank(21);
    EXPECT_TRUE(PhoneRules::ShouldShowContactIcon(bought, true));
    PhoneModel& plain = Blank(3);
    plain.MessageCount = 0;
    // With no message the position is 1, which an empty status has not passed.
    EXPECT_EQ(PhoneRules::FirstPicturePosition(plain), 1);
    EXPECT_FALSE(PhoneRules::ShouldShowContactIcon(plain, true));
}

TEST_F(PhoneRulesTest, CountsTheElementsToTheNextPictureOfTheConversation)
{
    // Positions count from 1 and leave out the response at 2 and the action at 4, so element 5 is
    // the fourth and its next picture the fifth. The last picture was the second, which gives a
    // total of 5 - 2 = 3 and 4 - 2 = 2 done, or 1 while the element itself is not counted yet. If
    // the next picture lies in another conversation, or there is none, Next stays -1 and no count
    // is shown.
    const struct
    {
        int Waited;
        PhoneRules::PinupPositions Positions;
        bool Shown;
        int DoneAfter, DoneBefore, Total;
    } cases[] = {
        {0, {1, 0, 2}, true, 1, 0, 2},
        // The next picture belongs to the next conversation.
        {3, {-1, 5, -1}, false, 0, 0, 1},
        {5, {4, 2, 5}, true, 2, 1, 3},
        {7, {6, 5, -1}, false, 0, 0, 1},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.Waited);
        const auto positions = PhoneRules::FindRelativePositionInPinups(finn, At(each.Waited));
        EXPECT_EQ(positions.Reply, each.Positions.Reply);
        EXPECT_EQ(positions.Last, each.Positions.Last);
        EXPECT_EQ(positions.Next, each.Positions.Next);
        const auto after = PhoneRules::CountToNextPicture(positions, false);
        const auto before = PhoneRules::CountToNextPicture(positions, true);
        EXPECT_EQ(after.Shown, each.Shown);
        // For a hidden count the numbers in the table are fillers and are not compared.
        if (!each.Shown)
            continue;
        EXPECT_EQ(after.Done, each.DoneAfter);
        EXPECT_EQ(before.Done, each.DoneBefore);
        EXPECT_EQ(after.Total, each.Total);
    }
}

TEST_F(PhoneRulesTest, ReplaysWhatArrivedWhileTheChatWasClosed)
{
    // The time away shortens the stored wait, within limits: 30 less 10 leaves 20, and 90 is cut
    // to the 60 seconds that element 1 has as its delay. A clock set back counts as no time away.
    // After a whole week 0.01 is left, so the picture at 1 is still the next to arrive and nothing
    // behind it is replayed.
    const struct
    {
        const char* What;
        const char* Status;
        double Elapsed;
        bool SecondAvailable;
        std::vector<std::pair<Kind, int>> Steps;
        std::vector<int> Choices;
        int Waited;
        double CurrentTime;
        bool Ended;
    } cases[] = {
        {"never read", "", 0, true, {}, {}, -1, -1, false},
        {"part of a wait is left", "0`30", 10, true, {{Kind::Message, 0}}, {0}, 1, 20, false},
        {"the wait ran out long ago", "0`30", 7 * 86400, true, {{Kind::Message, 0}}, {0}, 1, 0.01, false},
        {"never more than the delay", "0`90", 0, true, {{Kind::Message, 0}}, {0}, 1, 60, false},
        {"a clock set back", "0`30", -500, true, {{Kind::Message, 0}}, {0}, 1, 30, false},
        {"a reply is due", "0`0`0", 0, true, {{Kind::Message, 0}, {Kind::Picture, 1}}, {0, 0}, 2, 0, false},
        {"after reply 2",
         "0`0`-2`3000",
         600,
         true,
         {{Kind::Message, 0}, {Kind::Picture, 1}, {Kind::Reply2, 2}},
         {0, 0, -2},
         3,
         2400,
         false},
        {"waiting for the second conversation",
         "0`0`-1`0`-4",
         0,
         false,
         {{Kind::Message, 0}, {Kind::Picture, 1}, {Kind::Reply1, 2}, {Kind::Message, 3}},
         {0, 0, -1, 0},
         4,
         -4,
         false},
        {"a locked conversation is never entered",
         "0`0`-1`0`0",
         0,
         false,
         {{Kind::Message, 0}, {Kind::Picture, 1}, {Kind::Reply1, 2}, {Kind::Message, 3}},
         {0, 0, -1, 0},
         4,
         -4,
         false},
        {"what was read stays read, though its conversation is locked now",
         "0`0`-1`0`-1`0`30",
         0,
         false,
         {{Kind::Message, 0},
          {Kind::Picture, 1},
          {Kind::Reply1, 2},
          {Kind::Message, 3},
          {Kind::Action, 4},
          {Kind::Message, 5}},
         {0, 0, -1, 0, -1, 0},
         6,
         20,
         false},
        {"an open conversation waits for its action",
         "0`0`-1`0`0",
         0,
         true,
         {{Kind::Message, 0}, {Kind::Picture, 1}, {Kind::Reply1, 2}, {Kind::Message, 3}},
         {0, 0, -1, 0},
         4,
         0,
         false},
        {"the whole chat",
         "0`0`-1`0`-1`0`0`0`0`-4",
         0,
         true,
         {{Kind::Message, 0},
          {Kind::Picture, 1},
          {Kind::Reply1, 2},
          {Kind::Message, 3},
          {Kind::Action, 4},
          {Kind::Message, 5},
          {Kind::Picture, 6},
          {Kind::Message, 7},
          {Kind::Message, 8}},
         {0, 0, -1, 0, -1, 0, 0, 0, 0},
         8,
         -1,
         true},
        {"a part that is no number", "0`x`0", 0, true, {{Kind::Message, 0}}, {0}, 1, -1, false},
    };
    // The place of -4 in a status gives its meaning: behind the last element the chat is over,
    // before a conversation it waits for the lock. A plan that stops at a locked conversation has
    // -4 as its time even where 0 was stored. A time of -1 means that no wait is left to run, as
    // in a chat never read, one that ended, or one with an unreadable part.
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.What);
        const PhoneRules::ReplayPlan plan =
            PhoneRules::PlanReplay(finn, each.Status, each.Elapsed,
                                   [&](int conversation) { return conversation == 0 || each.SecondAvailable; });
        ASSERT_EQ(plan.Steps.size(), each.Steps.size());
        for (std::size_t i = 0; i < plan.Steps.size(); ++i)
        {
            EXPECT_EQ(plan.Steps[i].What, each.Steps[i].first);
            // A reply step points to the reply that was taken, which is not in the chain itself,
            // so its parent is compared instead. Elements of the chain have no parent.
            const auto* element = plan.Steps[i].Element;
            const auto* expected = At(each.Steps[i].second);
            if (element->Parent)
                EXPECT_EQ(element->Parent, expected);
            else
                EXPECT_EQ(element, expected);
        }
        EXPECT_EQ(plan.Choices, each.Choices);
        EXPECT_EQ(plan.Waited, each.Waited < 0 ? nullptr : At(each.Waited));
        EXPECT_NEAR(plan.CurrentTime, each.CurrentTime, 1e-6);
        EXPECT_EQ(plan.Ended, each.Ended);
    }
}

TEST_F(PhoneRulesTest, EndsAChatWhoseLastElementCameWhileItWasClosed)
{
    // Both plans end, but only the first status holds the end marker. In the second the ninth part
    // is a wait of 0 for the last element, which arrives during the replay and ends the chat, and
    // StoredEnd stays false to tell the two apart.
    const PhoneRules::ReplayPlan stored =
        PhoneRules::PlanReplay(finn, "0`0`-1`0`-1`0`0`0`0`-4", 0, [](int) { return true; });
    const PhoneRules::ReplayPlan closed =
        PhoneRules::PlanReplay(finn, "0`0`-1`0`-1`0`0`0`0", 0, [](int) { return true; });
    EXPECT_TRUE(stored.Ended && stored.StoredEnd);
    EXPECT_TRUE(closed.Ended);
    EXPECT_FALSE(closed.StoredEnd);
}

TEST_F(PhoneRulesTest, RemindsOfLongWaitsAtTheStoredTimePlusTheWait)
{
    const std::int64_t stored = PhoneRules::EncodeDate(Stored);
    // A reminder needs a wait of at least 7200 seconds, a contact without a badge and a real
    // stored date. It fires at that date plus the wait, whatever the time is now.
    const PhoneRules::Notification none{NotificationType::None, 7200};
    const auto reminder = PhoneRules::PlanReminder(finn, "0`7200", stored, none);
    ASSERT_TRUE(reminder);
    EXPECT_EQ(reminder->Next, At(1));
    EXPECT_EQ(reminder->FireTimeUtc, Stored + TimeSpan::FromSeconds(7200));

    EXPECT_FALSE(PhoneRules::PlanReminder(finn, "0`7199", stored, {NotificationType::None, 7199}));
    EXPECT_FALSE(PhoneRules::PlanReminder(finn, "0`7200", stored, {NotificationType::NewMessage, 7200}));
    EXPECT_FALSE(PhoneRules::PlanReminder(finn, "0`0`-1`0`-4", stored, {NotificationType::None, PhonePrefs::Eof}));
    EXPECT_FALSE(PhoneRules::PlanReminder(finn, "0`7200", PhoneDate::WaitingForConversation, none));
    EXPECT_FALSE(PhoneRules::PlanReminder(finn, "0`7200", PhoneDate::Never, none));
    // Eleven parts point past the last element, so there is nothing to remind of, however long the
    // wait.
    EXPECT_FALSE(PhoneRules::PlanReminder(finn, "0`0`0`0`0`0`0`0`0`0`7200", stored, none));
    EXPECT_EQ(PhoneRules::DecodeDate(stored), Stored);
}

} // namespace
} // namespace heartwick
