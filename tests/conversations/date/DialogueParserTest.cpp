/*
 * Runs short scripts through DialogueParser::Parse and checks one of two outcomes: the exact text
 * of a fault, with its line, or the graph of nodes that comes back. ParseFault turns the parser's
 * exception into a string, so that many faults can be compared in one table. The tests of the
 * graph keep the DialogueScript in a local while they follow references and pointers from its
 * root. Where a jump or a label matters, they compare the addresses of nodes, since an equal copy
 * would not prove that the story rejoins.
 */
#include "conversations/date/DialogueParser.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using namespace std::string_view_literals;

// Only a DialogueParserException becomes text here. An exception of another type passes through
// and fails the test that called, so it can't be mistaken for a reported fault.
std::string ParseFault(std::string_view script)
{
    try
    {
        DialogueParser::Parse(script);
    }
    catch (const DialogueParserException& error)
    {
        return error.what();
    }
    // Reached when Parse returns normally. No expected message reads like this, so a script that
    // is wrongly accepted shows up as a clear mismatch.
    return "no fault";
}

TEST(DialogueParser, RefusesEachFaultWithItsLine)
{
    const struct
    {
        const char* What;
        // A view rather than a char pointer, because two scripts hold NUL bytes. Their sv suffix
        // keeps the full length, where a pointer would end the script at the first NUL and the
        // fault would never be met.
        std::string_view Script;
        const char* Message;
    } cases[] = {
        {"a text line too deep", "Hello\n\tthere", "Invalid indentation on line 2 while parsing dialogue text"},
        {"a line two tabs under a speech", "[Revuv]: Hi\n\t\tthere",
         "Invalid indentation on line 2 while parsing dialogue text"},
        {"a blank line ends a speech", "[Revuv]: Hi\n\n\tthere",
         "Invalid indentation on line 3 while parsing dialogue text"},
        {"a label inside a branch", "Pick\n- One\n\tfirst\n\t{label x}\n\tsecond",
         "Invalid indentation on line 5 while parsing dialogue response"},
        {"a key twice in a header", "{mood 1}\n{MOOD 2}\nHello", "Duplicate metadata key mood on line 2"},
        {"a key twice before a line", "Hello\n\n{mood 1}\n{mood 3}\nBye", "Duplicate metadata key mood on line 4"},
        {"a voice before narration", "{voiceover a1}\nHello",
         "Non-character text cannot contain voiceovers (on line 2)"},
        {"a voice before a response", "[Revuv]: Hi\n{voiceover a2}\n- Hello",
         "Non-character text cannot contain voiceovers (on line 3)"},
        {"a jump in a header", "\n{jump start}\nHello",
         "Unexpected reserved meta tag jump, expected label or multiselect on line 2"},
        {"a branch that only jumps", "Pick\n- One\n\t{jump END}",
         "Unexpected reserved meta tag jump, expected label or multiselect on line 3"},
        {"a multiselect that jumps", "{multiselect}\nPick\n{jump END}",
         "Multiselect node cannot also contain a jump on line 3"},
        {"a multiselect without responses", "{multiselect}\nPick",
         "Multiselect nodes must contain text and responses on line 1"},
        {"a multiselect without text", "\n{multiselect}\n- One",
         "Multiselect nodes must contain text and responses on line 2"},
        {"a label twice", "{label a}\nOne\n{jump a}\n{label a}\nTwo", "Duplicate node label a on line 4"},
        // A branch is registered before the node that holds it, so the outer label is the second.
        {"a label inside and outside", "{label x}\nPick\n- One\n\t{label x}\n\tfirst",
         "Duplicate node label x on line 1"},
        {"a jump to nowhere", "Hello\n{jump nowhere}", "Invalid jump label nowhere on line 2"},
        {"labels are case-sensitive", "{label Start}\nHello\n{jump start}", "Invalid jump label start on line 3"},
        {"a label between lines labels nothing", "One\n{label x}\nTwo\n{jump x}", "Invalid jump label x on line 4"},
        {"a later header label wins", "{label a}\n{label b}\nPick\n- One\n\tOk\n\t{jump a}",
         "Invalid jump label a on line 6"},
        {"a tag left open", "Hello\n{mood 2\nBye", "Unclosed tag on line 2"},
        {"a tag left open in a header", "{animation wave}\n{mood 2\n[Revuv]: Hi", "Unclosed tag on line 2"},
        {"a tag left open in a branch", "Pick\n- One\n\t{transition Pool Day\n\tfirst", "Unclosed tag on line 3"},
        {"a tag left open after a branch", "Pick\n- One\n\tfirst\n{mood 2\nBye", "Unclosed tag on line 4"},
        {"a tag the date doesn't read, twice", "Hello\n{wink}\n{Wink now}\nBye",
         "Duplicate metadata key wink on line 3"},
        {"a picture's bytes", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv, "Unreadable characters on line 1"},
        {"a letter cut short", "Hello\nCaf\xc3\n", "Unreadable characters on line 2"},
        {"a stray continuation byte", "Hello\n\tthere\x80", "Unreadable characters on line 2"},
        {"a control character", "Hello\n\nBye\x01", "Unreadable characters on line 3"},
        {"a nul among the lines", "Hello\n{mood 1}\0\nBye"sv, "Unreadable characters on line 2"},
    };
    // EXPECT and not ASSERT, so one wrong message doesn't hide the rows after it.
    for (const auto& each : cases)
        EXPECT_EQ(ParseFault(each.Script), each.Message) << each.What;
}

// A tag that nothing in the date reads is metadata all the same, by its lower-case name, wherever it stands.
TEST(DialogueParser, KeepsATagThatTheDateDoesNotReadAsMetadata)
{
    const DialogueScript script = DialogueParser::Parse("{label a}\n{frobnicate}\nHello\n"
                                                        "{Colour  blue }\n{mood 1}\n[Revuv]: Bye\n"
                                                        "- One\n\t{wink}\n\tfirst\n\t{jump a}\n"
                                                        "- Two\n\tsecond\n\t{frobnicate now}");
    const DialogueNode& root = script.Root();
    ASSERT_EQ(root.Text.size(), 2);
    // A tag without a value is kept with an empty one, so it can still be told from a tag that is
    // absent.
    EXPECT_EQ(root.Text[0].Meta, (DialogueText::Metadata{{"frobnicate", ""}}));
    // The key is lowered and the spaces around the value are dropped.
    EXPECT_EQ(root.Text[1].Meta, (DialogueText::Metadata{{"colour", "blue"}, {"mood", "1"}}));
    EXPECT_EQ(root.Text[1].TryGetMeta("colour"), "blue");
    EXPECT_EQ(root.Text[1].TagLines.at("colour"), 4);
    ASSERT_TRUE(root.Responses);
    ASSERT_EQ(root.Responses->size(), 2);
    const DialogueNode& first = *(*root.Responses)[0].Next;
    ASSERT_EQ(first.Text.size(), 1);
    EXPECT_EQ(first.Text[0].Meta, (DialogueText::Metadata{{"wink", ""}}));
    // The branch jumps to a, the label that stands above {frobnicate}. An unread tag between a
    // label and its text must not cut the label off from the node.
    EXPECT_EQ(first.Next, &root) << "the label in the header still names the node";
    const DialogueNode& second = *(*root.Responses)[1].Next;
    ASSERT_EQ(second.Text.size(), 1);
    EXPECT_TRUE(second.Text[0].Meta.empty()) << "a tag after the last line belongs to nothing";
}

// Each response one tab under the one before: `depth` of them, so the deepest stands on line `depth`.
std::string NestedResponses(int depth)
{
    std::string script;
    for (int level = 0; level < depth; ++level)
        script += std::string(static_cast<std::size_t>(level), '\t') + "- k\n";
    return script;
}

TEST(DialogueParser, RefusesResponsesNestedTooDeepButTakesFifty)
{
    EXPECT_EQ(ParseFault(NestedResponses(51)), "Responses nested deeper than 50 levels on line 51");
    // The same line as for 51 levels: the fault belongs to the first response past the limit,
    // however many more are nested below it.
    EXPECT_EQ(ParseFault(NestedResponses(3000)), "Responses nested deeper than 50 levels on line 51");

    const DialogueScript script = DialogueParser::Parse(NestedResponses(50));
    int depth = 0;
    // Follows the first response of each node down. The branch under the deepest response is an
    // empty node without responses, which ends the walk, so two nested responses would count 2 and
    // fifty count 50.
    for (const DialogueNode* node = &script.Root(); node->HasResponses(); node = (*node->Responses)[0].Next)
        ++depth;
    EXPECT_EQ(depth, 50);
}

// A closed tag with more after it is narration, and a speech goes on over whatever stands one tab deeper.
TEST(DialogueParser, TakesBracesThatOpenNoTagAsText)
{
    // The unclosed {mood 2 is text only because it continues a speech one tab deeper. On a line of
    // its own at the level of the speech it would be an unclosed tag, as the table of faults
    // shows.
    const DialogueScript script = DialogueParser::Parse("{wink} k_hello\n[Revuv]: k_bye\n\t{mood 2");
    const std::vector<DialogueText>& texts = script.Root().Text;
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].MainText, "{wink} k_hello");
    EXPECT_EQ(texts[1].MainText, "k_bye {mood 2");
}

TEST(DialogueParser, BuildsBranchesThatRejoinTheStory)
{
    // Both branches jump to a label that is declared further down, so a jump may name a node that
    // the parser has not come to yet.
    const DialogueScript script = DialogueParser::Parse("{label start}\n"
                                                        "[Revuv]: Rule one?\n"
                                                        "- No running.\n"
                                                        "\t[Revuv]: Correct!\n"
                                                        "\t{jump after}\n"
                                                        "- No diving.\n"
                                                        "\t[Revuv]: That's rule two.\n"
                                                        "\t{jump after}\n"
                                                        "{label after}\n"
                                                        "He blows his whistle.\n");
    const DialogueNode& root = script.Root();
    ASSERT_EQ(root.Text.size(), 1);
    EXPECT_EQ(root.Text[0].Type, DialogueText::Kind::Character);
    EXPECT_EQ(root.Text[0].CharacterName, "Revuv");
    EXPECT_EQ(root.Text[0].MainText, "Rule one?");
    ASSERT_TRUE(root.Responses);
    ASSERT_EQ(root.Responses->size(), 2);
    EXPECT_EQ((*root.Responses)[1].Text, "No diving.");

    // Next of a node with responses is the top-level node after them. It is set although the
    // player goes on through a response.
    const DialogueNode* after = root.Next;
    ASSERT_NE(after, nullptr);
    ASSERT_EQ(after->Text.size(), 1);
    EXPECT_EQ(after->Text[0].Type, DialogueText::Kind::Exposition);
    EXPECT_EQ(after->Text[0].MainText, "He blows his whistle.");
    EXPECT_TRUE(after->IsTerminal);
    EXPECT_FALSE(root.IsTerminal);
    // Both branches must end in the same node as root.Next, not in copies of it.
    for (const DialogueResponse& response : *root.Responses)
    {
        ASSERT_EQ(response.Next->Text.size(), 1);
        EXPECT_FALSE(response.Next->Responses) << "a node that jumps has no responses";
        EXPECT_EQ(response.Next->Next, after);
    }
    // The root, one node for each of the two branches, and the node labelled after.
    EXPECT_EQ(script.Size(), 4);
}

// Letters beyond ASCII, tabs and the carriage return of a line end are text like any other.
TEST(DialogueParser, TakesEveryTagOfALineAndTextInAnyLanguage)
{
    const DialogueScript script = DialogueParser::Parse("{transition Café}\r\n{animation wave}\n{MOOD -2}\n"
                                                        "{achievement 241}\n{voiceover RD_01}\n"
                                                        "[Zoë]: Schön, naïve — 見て\r\n\tnoch\tmehr 😀\n");
    // at() throws when there is no text, so an empty result fails the test instead of reading
    // outside the list.
    const DialogueText& speech = script.Root().Text.at(0);
    EXPECT_EQ(speech.Meta, (DialogueText::Metadata{{"transition", "Café"},
                                                   {"animation", "wave"},
                                                   {"mood", "-2"},
                                                   {"achievement", "241"},
                                                   {"voiceover", "RD_01"}}));
    // TagLines has the same keys as Meta and gives the line of each tag, which lets a later
    // complaint about a value point into the script. The \r\n after the first tag counts as one
    // line end.
    EXPECT_EQ(speech.TagLines,
              (std::map<std::string, std::size_t, std::less<>>{
                  {"transition", 1}, {"animation", 2}, {"mood", 3}, {"achievement", 4}, {"voiceover", 5}}));
    EXPECT_EQ(speech.CharacterName, "Zoë");
    // The continuation loses its leading tab and is joined with one space. The tab inside it
    // stays, and the \r before the line end is gone.
    EXPECT_EQ(speech.MainText, "Schön, naïve — 見て noch\tmehr 😀");
}

TEST(DialogueParser, ReadsTheFormsOfALine)
{
    // The two lines under the speech look like a tag and a response, but one tab deeper than the
    // speech they are part of its text.
    const DialogueScript script = DialogueParser::Parse("{animation wave}\n"
                                                        "{Mood   -2  }\n"
                                                        "[Revuv]: One]: two\n"
                                                        "\t{this stays} in the text\n"
                                                        "\t- and so does this\r\n"
                                                        "- \n"
                                                        "{voiceover dropped}\n"
                                                        "{mood 9}");
    const DialogueNode& root = script.Root();
    ASSERT_EQ(root.Text.size(), 2);
    const DialogueText& speech = root.Text[0];
    EXPECT_EQ(speech.CharacterName, "Revuv");
    // The name ends at the first "]: ", so the second one stays in the text.
    EXPECT_EQ(speech.MainText, "One]: two {this stays} in the text - and so does this");
    EXPECT_EQ(speech.Meta, (DialogueText::Metadata{{"animation", "wave"}, {"mood", "-2"}}));
    EXPECT_EQ(speech.TryGetMeta("mood"), "-2");
    // The look-up compares the key as given, and keys are stored in lower case: callers have to
    // ask for "mood".
    EXPECT_EQ(speech.TryGetMeta("Mood"), std::nullopt);
    // "- " with nothing after it is trimmed to "-": narration, not a response.
    EXPECT_EQ(root.Text[1].Type, DialogueText::Kind::Exposition);
    EXPECT_EQ(root.Text[1].MainText, "-");
    // The last two tags have no line after them and are dropped. That includes the voiceover,
    // which would be a fault if narration followed it.
    EXPECT_TRUE(root.Text[1].Meta.empty());
    EXPECT_TRUE(root.IsTerminal);
}

TEST(DialogueParser, ChainsTopLevelNodesAndEndsAtTheLast)
{
    // A script without text still gives one node, so Root() has something to refer to. A label
    // between two lines starts a new node, even though a jump can't reach it by that label.
    const struct
    {
        const char* What;
        const char* Script;
        std::size_t Nodes;
        bool RootTerminal;
        bool RootLoops;
    } cases[] = {
        {"nothing", "", 1, true, false},
        {"blank lines only", "\n  \n\t\n", 1, true, false},
        {"a label between lines splits them", "One\n{label x}\nTwo", 2, false, false},
        {"a jump to the end", "One\n{jump end}\nTwo", 2, true, false},
        {"the last node ends even when it jumps", "{Label start}\nOne\n{jump start}", 1, true, true},
    };
    for (const auto& each : cases)
    {
        const DialogueScript script = DialogueParser::Parse(each.Script);
        const DialogueNode& root = script.Root();
        EXPECT_EQ(script.Size(), each.Nodes) << each.What;
        EXPECT_EQ(root.IsTerminal, each.RootTerminal) << each.What;
        EXPECT_EQ(root.Next == &root, each.RootLoops) << each.What;
        // A lone node that ends has a list of responses that is present but empty, whereas a node
        // that goes on has a Next. After {jump end} the root is terminal and still has a Next, so
        // IsTerminal marks the end and not a null pointer.
        if (each.Nodes == 1 && !each.RootLoops)
            EXPECT_TRUE(root.Responses && root.Responses->empty()) << each.What;
        else
            EXPECT_TRUE(root.Next && root.Next->IsTerminal) << each.What;
    }
}

TEST(DialogueParser, GivesAnEmptyBranchToAResponseWithNothingUnderIt)
{
    // The blank line between B and C doesn't close the list, so C is the third response of the
    // same node. After, without a tab or a dash, starts the next node.
    const DialogueScript script = DialogueParser::Parse("{multiselect}\nAsk me.\nAsk again.\n- A\n- B\n\n- C\nAfter");
    const DialogueNode& root = script.Root();
    EXPECT_TRUE(root.IsMultiselect);
    EXPECT_EQ(root.Text.size(), 2);
    ASSERT_EQ(root.Responses->size(), 3);
    for (const DialogueResponse& response : *root.Responses)
    {
        // Next is set even for a bare response, so whoever follows a choice finds a node, with no
        // text and nothing to choose.
        EXPECT_TRUE(response.Next->Text.empty());
        EXPECT_TRUE(response.Next->Responses && response.Next->Responses->empty());
    }
    ASSERT_NE(root.Next, nullptr);
    EXPECT_EQ(root.Next->Text[0].MainText, "After");
}

TEST(DialogueParser, WritesANodeAsAnOutline)
{
    const DialogueScript script = DialogueParser::Parse("[Revuv]: Hi\nPick\n- One\n\tYes\n\t{jump END}\nBye");
    // What follows is indented by one tab under its response or under Next. The jump to the end
    // leaves no trace in the outline.
    EXPECT_EQ(script.Root().ToString(), "[Revuv]: Hi\nPick\n- One\n\tYes\nNext:\n\tBye\n\n");

    const DialogueScript loop = DialogueParser::Parse("{label a}\nAgain\n{jump a}");
    // The node is its own Next, so the outline would never finish without a limit. Only the tail
    // is compared: five tabs for five levels, then the message in place of a sixth.
    EXPECT_TRUE(loop.Root().ToString().ends_with("\t\t\t\t\tExceeded max recursion depth of 5\n\n\n\n\n\n"));
}

} // namespace
} // namespace heartwick
