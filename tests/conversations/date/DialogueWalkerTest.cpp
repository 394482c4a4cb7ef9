/*
 * Plays parsed scripts through a DialogueWalker and compares what a player would see, written as
 * one string, with the expected one. Play repeats one cycle: read Current, then call Advance for a
 * text or Choose for a choice, until the walker reports the end. The last test makes the calls in
 * the wrong order on purpose, to show that the walker stays where it is.
 */
#include "conversations/date/DialogueWalker.h"
#include "conversations/date/DialogueParser.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// Plays a script through, taking the choices in turn by their texts, and writes down what the player saw: a line,
// with "..." when it waits for a tap, or the choices offered in brackets.
std::string Play(std::string_view source, std::vector<std::string> choices)
{
    const DialogueScript script = DialogueParser::Parse(source);
    // The walker gets a pointer into the script, so the script is declared first and outlives it.
    DialogueWalker walker(&script.Root());
    std::string seen;
    // A script may jump back for ever. After 100 steps Play gives up with "endless", so a walker
    // that never ends fails a comparison instead of hanging the run.
    for (int steps = 0; steps < 100; ++steps)
    {
        const DialogueWalker::Step& step = walker.Current();
        if (step.Kind == DialogueWalker::StepKind::End)
            return seen + "end";
        if (step.Kind == DialogueWalker::StepKind::Text)
        {
            seen += step.Text->MainText + (step.WaitsForTap ? "... " : " ");
            walker.Advance();
            continue;
        }
        std::vector<std::string> offered;
        for (const DialogueResponse& response : step.Responses)
            offered.push_back(response.Text);
        seen += "[" + Join(offered, "|") + "] ";
        if (choices.empty())
            return seen + "stuck";
        // Choices are named by their text, but the walker wants the position among those offered
        // now. Once B is taken from [A|B|C], C is at 1 and no longer at 2.
        const auto chosen = std::ranges::find(offered, choices.front());
        if (chosen == offered.end())
            return seen + "no " + choices.front();
        // Taken off only after the search, because the message for a missing choice still needs
        // it.
        choices.erase(choices.begin());
        walker.Choose(static_cast<std::size_t>(chosen - offered.begin()));
    }
    return seen + "endless";
}

// Left jumps to the joined part, Right has text but no jump, and Stay has nothing under it. Unseen
// hangs on the last node, which is terminal, so it must never be offered.
constexpr std::string_view Story = "One\n"
                                   "Two\n"
                                   "- Left\n"
                                   "\tWent left\n"
                                   "\t{jump join}\n"
                                   "- Right\n"
                                   "\tWent right\n"
                                   "- Stay\n"
                                   "{label join}\n"
                                   "Joined\n"
                                   "Last\n"
                                   "- Unseen\n";

TEST(DialogueWalker, PlaysTheStepsOfAScript)
{
    // Text that follows a node's responses is reached by a jump and not by falling through: After
    // and Never don't appear even when every choice has been taken. A line directly before choices
    // doesn't wait for a tap.
    const struct
    {
        const char* What;
        std::string_view Script;
        std::vector<std::string> Choices;
        const char* Seen;
    } cases[] = {
        {"a jump rejoins the story; a terminal node offers nothing and its last line waits for nothing",
         Story,
         {"Left"},
         "One... Two [Left|Right|Stay] Went left... Joined... Last end"},
        {"a branch without a jump ends the date", Story, {"Right"}, "One... Two [Left|Right|Stay] Went right... end"},
        {"an empty branch ends it at once", Story, {"Stay"}, "One... Two [Left|Right|Stay] end"},
        {"top-level nodes follow each other", "One\n{label a}\nTwo", {}, "One... Two... end"},
        {"a jump to the end", "One\n{jump END}\nNever", {}, "One... end"},
        {"a jump back",
         "{label top}\nAsk\n- Again\n\tOnce more\n\t{jump top}\n- Done\n\tBye\nNever",
         {"Again", "Again", "Done"},
         "Ask [Again|Done] Once more... Ask [Again|Done] Once more... Ask [Again|Done] Bye... end"},
        {"nothing at all", "", {}, "end"},
        {"prompts rotate and each choice is offered until taken",
         "{multiselect}\nFirst?\nSecond?\n- A\n\tSaid A\n- B\n- C\n\tSaid C\nAfter",
         {"B", "C", "A"},
         "First? [A|B|C] Second? [A|C] Said C... First? [A] Said A... end"},
        {"a multiselect's branch may still jump away",
         "{multiselect}\nPick\n- A\n\tOff\n\t{jump out}\n- B\n{label out}\nOut",
         {"A"},
         "Pick [A|B] Off... Out... end"},
        {"a multiselect inside a branch ends the date when done",
         "Q\n- Go\n\t{multiselect}\n\tAsk\n\t- X\n\t- Y\nNever",
         {"Go", "Y", "X"},
         "Q [Go] Ask [X|Y] Ask [X] end"},
    };
    // Play takes the choices by value and uses up its own copy, so the table can be const.
    for (const auto& each : cases)
        EXPECT_EQ(Play(each.Script, each.Choices), each.Seen) << each.What;
}

TEST(DialogueWalker, IgnoresReportsThatDoNotFitTheStep)
{
    const DialogueScript script = DialogueParser::Parse("Pick\n- A\n\tSaid A\nNever");
    DialogueWalker walker(&script.Root());
    // A choice while a text is showing changes nothing.
    walker.Choose(0);
    EXPECT_EQ(walker.Current().Text->MainText, "Pick");
    walker.Advance();
    // The first Advance led to the choice. This one comes while the choice is open and must not
    // skip it.
    walker.Advance();
    // Only position 0 is offered, so 5 is ignored too and the choice stays open.
    walker.Choose(5);
    ASSERT_EQ(walker.Current().Kind, DialogueWalker::StepKind::Choice);
    walker.Choose(0);
    EXPECT_EQ(walker.Current().Text->MainText, "Said A");
}

} // namespace
} // namespace heartwick
