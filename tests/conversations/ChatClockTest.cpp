/*
 * Checks the rules that move a chat on by one step, without a phone on screen. StepChat gets a
 * contact, the element waited for, a clock, the seconds that passed and a view of the world, and
 * returns what happened, the new time and what to show. The fixture builds two contacts from small
 * sheets and answers the world's questions from its own fields. One test goes through countdown,
 * typing and arrival, the other through a conversation that is still locked.
 */
#include "conversations/phone/ChatClock.h"

#include "conversations/PhoneFixtures.h"
#include "core/data/UniverseData.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using StepKind = PhoneRules::ChatStep::Kind;

// Positions in the chain, from 0: a message, a picture, a response, a message, then a second conversation, which a
// job's third level opens, with a single action, a message, a picture, an element held until the chat is reopened,
// and a last message.
const std::string ChatSheet =
    SheetHeader + SheetRow({"1", "", "", "Ahoy", "", "", "", "5"}) +
    SheetRow({"2", "", "", "Sprite:Finn01", "", "", "", "60"}) +
    SheetRow({"3", "Nice boat", "", "", "", "Nice fish", "", "0"}) +
    SheetRow({"4", "", "", "Thanks", "", "", "", "3600"}) + SheetRow({"5", "-"}) +
    SheetRow({"6", "Wave back", "", "", "", "", "", "0"}) + SheetRow({"7", "", "", "Out at sea", "", "", "", "10"}) +
    SheetRow({"8", "", "", "Sprite:Finn02", "", "", "", "20"}) + SheetRow({"9", "", "", "Held", "", "", "", "-3"}) +
    SheetRow({"10", "", "", "Goodnight", "", "", "", "30"});
// A contact whose one message arrives without a bubble.
const std::string HiddenSheet =
    SheetHeader + SheetRow({"1", "", "", std::string(PhoneRules::HiddenMarker), "", "", "", "10"});

// The job, and the level in it, that open Finn's second conversation.
constexpr short OpeningJob = 1;
constexpr short OpeningLevel = 3;

struct ChatClockTest : testing::Test
{
    ChatClockTest()
    {
        // One entry for each conversation: the first has no condition, and the second needs the
        // job's level.
        finn.UnlockData = {{}, {PhoneModel::UnlockType::JobLevel, OpeningJob, OpeningLevel}};
        mute.UnlockData = {{}};
    }

    Headless engine;
    // The universe and the package must be declared before the contacts, which are built from
    // them.
    UniverseData universe{"main"};
    PackagePtr package = Sheets({{"finn_PF_SFW.txt", ChatSheet}, {"mute_PF_SFW.txt", HiddenSheet}});
    PhoneModel finn{*package, Contact("9`Finn`yes`None``0"), universe};
    PhoneModel mute{*package, Contact("10`Mute`yes`None``0"), universe};
    int jobLevel = 0;
    // The functions read the fixture when they are called, so a test changes the world by setting
    // jobLevel. Ids that the fixture does not know give no level and no contact.
    const PhoneRules::World world{
        .JobLevel = [this](short id) { return id == OpeningJob ? std::optional(jobLevel) : std::nullopt; },
        .HobbyLevel = [](short) { return std::nullopt; },
        .BoyLove = [](short) { return std::nullopt; },
        .Contact = [this](short id) -> const PhoneModel* { return id == 9    ? &finn
                                                                  : id == 10 ? &mute
                                                                             : nullptr; },
    };
};

TEST_F(ChatClockTest, CountsDownTypesAndDeliversTheWaitedElement)
{
    // Element is a position from 0, in which the divider row does not count, so 4 is the action
    // "Wave back". Clock is the time left before the step and After the time left behind it. Fill
    // is the share of the wait that is over: with 4.5 left of 5 seconds, a step of 1 leaves 3.5,
    // and 1 - 3.5 / 5 is 0.3. EndsHere is true when an arrival has nothing open after it, either
    // because the chat is over or because the next conversation is locked.
    const struct
    {
        const char* What;
        bool Mute;
        int Element;
        double Clock;
        bool Typing;
        float Seconds;
        int Level;
        StepKind Step;
        double After;
        bool StartsTyping, TypingShown;
        std::optional<float> Fill;
        bool EndsHere;
    } cases[] = {
        {"a reply is due", false, 2, 0, false, 1, 0, StepKind::Still, 0, false, false, {}, false},
        {"nothing counts down", false, 0, -1, false, 1, 0, StepKind::Still, -1, false, false, {}, false},
        {"long before it arrives", false, 3, 1000, false, 1, 0, StepKind::CountingDown, 999, false, false,
         1 - 999.0f / 3600, false},
        {"the typing starts", false, 0, 4.5, false, 1, 0, StepKind::CountingDown, 3.5, true, true, 0.3f, false},
        {"the typing shows already", false, 0, 3.5, true, 1, 0, StepKind::CountingDown, 2.5, false, false, 0.5f, false},
        {"no typing at the very end", false, 0, 1, false, 1, 0, StepKind::CountingDown, 0, false, false, 1, false},
        {"a picture is not typed", false, 1, 3, false, 1, 0, StepKind::CountingDown, 2, false, false, 1 - 2.0f / 60,
         false},
        {"a held element has no share of a wait",
         false,
         7,
         2,
         false,
         1,
         0,
         StepKind::CountingDown,
         1,
         true,
         true,
         {},
         false},
        {"a hidden element types without dots", true, 0, 2, false, 1, 0, StepKind::CountingDown, 1, true, false, 0.9f,
         false},
        {"it arrives, and more follows", false, 0, 0.5, true, 1, 0, StepKind::Arrived, -0.5, false, false, {}, false},
        {"it arrives before a locked conversation",
         false,
         3,
         0.5,
         false,
         1,
         0,
         StepKind::Arrived,
         -0.5,
         false,
         false,
         {},
         true},
        {"it arrives before an open one",
         false,
         3,
         0.5,
         false,
         1,
         OpeningLevel,
         StepKind::Arrived,
         -0.5,
         false,
         false,
         {},
         false},
        {"the last element arrives", false, 8, 0.5, false, 1, 0, StepKind::Arrived, -0.5, false, false, {}, true},
        {"an open conversation waits for its action",
         false,
         4,
         0,
         false,
         1,
         OpeningLevel,
         StepKind::Still,
         0,
         false,
         false,
         {},
         false},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.What);
        // Level 0 leaves the second conversation locked and OpeningLevel opens it. Set for each
        // case, so that none inherits it from the one before.
        jobLevel = each.Level;
        const PhoneModel& contact = each.Mute ? mute : finn;
        int datesRead = 0;
        // Counts its calls, to show whether the step asked for the stored date.
        const PhoneRules::ChatClock clock{.CurrentTime = each.Clock, .Typing = each.Typing, .StoredDate = [&] {
                                              ++datesRead;
                                              return PhoneDate::Never;
                                          }};
        const auto step = PhoneRules::StepChat(contact, *contact.MessageAt(each.Element), clock, each.Seconds, world);
        EXPECT_EQ(step.What, each.Step);
        EXPECT_DOUBLE_EQ(step.CurrentTime, each.After);
        EXPECT_EQ(step.StartsTyping, each.StartsTyping);
        EXPECT_EQ(step.TypingShown, each.TypingShown);
        // Compares first whether there is a fill at all, since a missing one has no value to
        // compare.
        EXPECT_EQ(step.TimerFill.has_value(), each.Fill.has_value());
        if (step.TimerFill && each.Fill)
        {
            EXPECT_FLOAT_EQ(*step.TimerFill, *each.Fill);
        }
        EXPECT_EQ(step.EndsHere, each.EndsHere);
        // Reading a stored value remembers it, so a running chat leaves the store alone.
        EXPECT_EQ(datesRead, 0);
    }
}

TEST_F(ChatClockTest, StopsAtALockedConversationAndStoresThatItWaitsOnce)
{
    // Nothing stored, an ordinary date, and the mark that the chat waits already. The first two
    // ask for the mark to be stored, and the third does not, so it is not written again at every
    // step.
    for (const std::int64_t stored : {PhoneDate::Never, PhoneRules::EncodeDate(DateTime::FromDate(2027, 1, 4, 12)),
                                      PhoneDate::WaitingForConversation})
    {
        SCOPED_TRACE(stored);
        const PhoneRules::ChatClock clock{.CurrentTime = 0, .StoredDate = [stored] { return stored; }};
        // Element 4 opens the second conversation, and jobLevel is still 0, so the step is locked
        // and the clock stays where it was.
        const auto step = PhoneRules::StepChat(finn, *finn.MessageAt(4), clock, 1, world);
        EXPECT_EQ(step.What, StepKind::Locked);
        EXPECT_EQ(step.CurrentTime, 0);
        EXPECT_EQ(step.StoreWaiting, stored != PhoneDate::WaitingForConversation);
    }
    // The unlock rules are those of the contact that the world holds, not of the copy at hand.
    jobLevel = OpeningLevel;
    // The copy has Finn's id but is given no unlock data. The world finds Finn himself by that id,
    // and his condition is now met, so the step waits for the action instead of being locked.
    PhoneModel copy{*package, Contact("9`Finn`yes`None``0"), universe};
    const PhoneRules::ChatClock clock{.CurrentTime = 0, .StoredDate = [] { return PhoneDate::Never; }};
    EXPECT_EQ(PhoneRules::StepChat(copy, *copy.MessageAt(4), clock, 1, world).What, StepKind::Still);
}

} // namespace
} // namespace heartwick
