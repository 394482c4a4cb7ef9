/*
 * Tests the player of scripts at three levels: a Driver inside this process, the reader that turns
 * a script into words, and the built heartwick-play program. A line that isn't met throws
 * std::runtime_error, and the tests depend on that type and on the text it carries. Tests that
 * need a running game first include after-tutorial.inc, which brings it to a known state. The same
 * Driver is then used again after a refusal, so a failed line must leave it fit to play the next.
 */
#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/storage/Files.h"
#include "support/Process.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(DriverTest, WhatAPlayerCouldNotSeeOrDoFails)
{
    Driver game;
    game.Play("include after-tutorial.inc");
    // Popups/More exists but is inactive here. "Popup/More" names no node, and `expect hidden`
    // must refuse it too: otherwise a misspelt path would pass as hidden.
    const char* const refused[] = {
        "expect fits Popups/More",  "expect shown Popups/More", "expect hidden \"Bottom UI\"",
        "expect hidden Popup/More", "tap Popups/More",          "until Popups/More 0.1",
        "expect saved Nothing = 0", "expect request nowhere",   "expect quit",
    };
    for (const char* line : refused)
        EXPECT_THROW(game.Play(line), std::runtime_error) << line;

    // Opened directly, the popup gets a second to settle. A drag that starts on a button of the
    // bottom bar is then refused.
    game.Find("Popups/More")->SetActive(true);
    game.Wait(1);
    EXPECT_THROW(game.Play("drag \"Bottom UI/JobsBTN\" 0 100"), std::runtime_error);
    // A logged error needs no script line to count: the next frame throws.
    Log::Error("Something broke");
    EXPECT_THROW(game.Frame(), std::runtime_error);
}

// What `expect fits` says of a small screen planted in the game: the pairs that stand on one another, or nothing.
TEST(DriverTest, FitsFailsWhereShownTextOrButtonsStandOnOneAnother)
{
    constexpr std::string_view Button = R"(<Node name="{}" pos="{}" size="{}"><Image solid="true"/><Button/></Node>)";
    // By default buttons are 200 wide. Centres at -120 and 120 are 240 apart, which leaves a gap
    // of 40; at -60 and 60 they are 120 apart, so the buttons overlap by 80.
    const auto button = [&](std::string_view name, std::string_view pos, std::string_view size = "200 100") {
        return fmt::format(fmt::runtime(Button), name, pos, size);
    };
    // The box is wider than the words in it. A button at 190 reaches into the box without touching
    // the letters, and so must pass, while one at 60 covers some of them.
    const std::string hello = R"(<Node name="Hello" size="400 80"><Label>Hello there</Label></Node>)";
    const struct
    {
        // What labels a failure, Nodes is the markup planted, and Refusal is the pair that must be
        // reported, or null where the screen must pass. In a pair the node drawn first comes
        // first, so swapping the order of the nodes swaps the names.
        const char* What;
        std::string Nodes;
        const char* Refusal;
    } cases[] = {
        {"two buttons side by side", button("Left", "-120 0") + button("Right", "120 0"), nullptr},
        {"two buttons that meet", button("Left", "-60 0") + button("Right", "60 0"),
         R"("Popups/Planted/Left" under "Popups/Planted/Right")"},
        {"a button on the letters", hello + button("Info", "60 0", "100 100"),
         R"("Popups/Planted/Hello" under "Popups/Planted/Info")"},
        {"letters on a button", button("Info", "60 0", "100 100") + hello,
         R"("Popups/Planted/Info" under "Popups/Planted/Hello")"},
        {"a button beside the letters in the label's box", hello + button("Info", "190 0", "100 100"), nullptr},
        {"a badge on a button's corner, as its child",
         R"(<Node name="Card" size="300 100"><Image solid="true"/><Button/>
              <Node name="Badge" anchor="top-right" size="60 60"><Label>3</Label></Node></Node>)",
         nullptr},
        {"a line on the face of a button drawn before it", button("Card", "0 0", "600 200") + hello, nullptr},
        {"a hidden button", hello + R"(<Node name="Info" pos="60 0" size="100 100" active="false"><Button/></Node>)",
         nullptr},
        {"a clear button",
         hello +
             R"(<Node name="Info" pos="60 0" size="100 100"><CanvasGroup alpha="0"/><Image solid="true"/><Button/></Node>)",
         nullptr},
        {"a clear label",
         button("Info", "60 0", "100 100") +
             R"(<Node name="Hello" size="400 80"><Label color="#ffffff00">Hello there</Label></Node>)",
         nullptr},
        {"a button scrolled out of its list", hello + R"(<Node name="List" pos="0 -200" size="400 100"><Mask/>
                      <Node name="Info" pos="60 200" size="100 100"><Image solid="true"/><Button/></Node></Node>)",
         nullptr},
        {"a word cut by a wide button drawn after it",
         R"(<Node name="Or" pos="0 40" size="200 60"><Label>or</Label></Node>)" + button("Reply", "0 -10", "980 100"),
         R"("Popups/Planted/Or" under "Popups/Planted/Reply")"},
        {"a button wholly under another of the same size", button("Start", "0 0") + button("Later", "0 0"),
         R"("Popups/Planted/Start" under "Popups/Planted/Later")"},
        {"a button under a far larger one drawn after it",
         button("Go", "0 0", "100 100") + button("Card", "0 0", "600 400"),
         R"("Popups/Planted/Go" under "Popups/Planted/Card")"},
        {"a small button on a card that is tapped as a whole",
         button("Card", "0 0", "600 200") + button("Go", "150 0", "200 100"), nullptr},
        {"a button under a shade over the screen",
         button("Info", "60 0", "100 100") +
             R"(<Node name="Shade" anchor="stretch"><Image solid="true"/><Button/></Node>)",
         nullptr},
        {"a catcher of taps over the screen under a popup's shade",
         R"(<Node name="Catcher" anchor="stretch"><Image/><Button/></Node>
            <Node name="Shade" anchor="stretch"><Image solid="true"/><Button/></Node>)",
         nullptr},
        {"lines on one another in a dialog that is still opening",
         R"(<Node name="Popup" anchor="stretch"><AnimatedEnable AnimationType="scale-dialog"/>
              <Node name="Dialog" size="900 600">)" +
             hello + ReplaceAll(hello, "Hello", "Over") + "</Node></Node>",
         R"("Popups/Planted/Popup/Dialog/Hello" under "Popups/Planted/Popup/Dialog/Over")"},
        {"a button at the side of a picture that is tapped too",
         button("Picture", "0 0", "600 800") + button("Boost", "300 0", "120 120"), nullptr},
        {"a word under a shade that closes the popup", hello + button("Shade", "0 0", "1000 1000"), nullptr},
        {"a word under a catcher of taps whose picture is its child",
         hello + R"(<Node name="Catcher" size="1000 1000"><Button/>
                      <Node name="Black" anchor="stretch"><Image solid="true"/></Node></Node>)",
         nullptr},
        {"both under a shade drawn after them",
         hello + button("Info", "60 0", "100 100") +
             R"(<Node name="Shade" size="800 800"><Image solid="true"/></Node>)",
         nullptr},
    };

    // One game serves all the cases, since each removes what it planted.
    Driver game;
    game.Play("include after-tutorial.inc");
    for (const auto& each : cases)
    {
        // Planted fills Popups, which gives every expected path its "Popups/Planted/" beginning.
        Node& planted = BuildNode(fmt::format(R"(<Node name="Planted" anchor="stretch">{}</Node>)", each.Nodes),
                                  *game.Find("Popups"));
        // Just one frame passes before the check, so the dialog that scales in is judged while it
        // is still opening.
        game.Frame();
        std::string refusal;
        try
        {
            game.Play("expect fits Popups/Planted");
        }
        catch (const std::runtime_error& error)
        {
            refusal = error.what();
        }
        // Matching the end of the message allows for whatever precedes it, but not for a further
        // pair after the expected one. An empty refusal fails here as well, so a screen that
        // wrongly passes is caught.
        if (each.Refusal)
            EXPECT_TRUE(refusal.ends_with(fmt::format("standing on one another: {}", each.Refusal)))
                << each.What << ": " << refusal;
        else
            EXPECT_EQ(refusal, "") << each.What;
        // Destroyed at once, so that the next case's Planted is the only node at that path.
        planted.DestroyNow();
    }
}

TEST(DriverTest, AScriptIsReadAsQuotedWordsOnNamedLines)
{
    const auto lines = ReadScript("# a note\n\n  tap \"Top UI/Cash\"  # why\nexpect text A = \"a \\\"b\\\"\\nc\" \n"
                                  "expect text B ~ ^\\d+$",
                                  "game.play");
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].Words, (std::vector<std::string>{"tap", "Top UI/Cash"}));
    // Where keeps the trailing comment that Words drops, but not the indentation.
    EXPECT_EQ(lines[0].Where, "game.play:3: tap \"Top UI/Cash\"  # why");
    // Within quotes, \" becomes a quote and \n a line break. The unquoted pattern below keeps its
    // backslash.
    EXPECT_EQ(lines[1].Words, (std::vector<std::string>{"expect", "text", "A", "=", "a \"b\"\nc"}));
    EXPECT_EQ(lines[2].Words, (std::vector<std::string>{"expect", "text", "B", "~", "^\\d+$"}));

    // Both scripts go wrong on their second line, one with an open quote and one with an include
    // that can't be found. The error must come from reading, before any line is played.
    for (const char* broken : {"ready\ntap \"Top UI", "ready\ninclude nowhere.inc"})
        try
        {
            ReadScript(broken, "game.play");
            // Unlike FAIL, this doesn't return, so the other script is still tried.
            ADD_FAILURE() << broken;
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("game.play:2: ")) << error.what();
        }
}

TEST(DriverTest, AFailingLineEndsThePlayerWithItsName)
{
    const TemporaryFolder folder;
    const std::filesystem::path script = folder.Path() / "short.play";
    const std::filesystem::path output = folder.Path() / "output.txt";
    ASSERT_TRUE(WriteFileAtomically(script, "# nothing is there\nexpect shown Nowhere\nexpect shown Nowhere\n"));
    Process player({BuiltProgram("heartwick-play"), script.string()}, {}, output);
    EXPECT_EQ(player.Wait(), EXIT_FAILURE);
    // Output that can't be read becomes empty text, which fails the search for the FAILED line.
    const std::string printed = ReadFile(output).value_or("");
    EXPECT_NE(printed.find(fmt::format("FAILED {}:2: expect shown Nowhere", script.string())), printed.npos) << printed;
    EXPECT_EQ(printed.find("short.play:3:"), printed.npos) << printed;
}

} // namespace
} // namespace heartwick
