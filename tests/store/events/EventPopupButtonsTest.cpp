/*
 * Builds a popup with three buttons, attaches their actions from a JSON description and presses
 * them, with a small shell script standing in for the program that opens addresses. The script's
 * output file shows which addresses really left the game.
 */
#include "core/hub/HubFixture.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/storage/Files.h"
#include "platform/Config.h"
#include "store/events/PopupEventData.h"
#include "support/Headless.h"

#include <filesystem>
#include <fstream>
#include <thread>

namespace heartwick
{
namespace
{

using EventPopupButtons = HubFixture;

// Two buttons that open two addresses, and a third whose address is not the web's.
constexpr const char* Popup = R"(<Node name="links" anchor="stretch">
  <Node name="First" size="200 100"><Image/><Button/></Node>
  <Node name="Second" size="200 100"><Image/><Button/></Node>
  <Node name="Third" size="200 100"><Image/><Button/></Node>
</Node>)";

// Action 16 opens the button's address and action 1 closes the popup. The type is written both
// with and without its namespace, and both must be understood.
constexpr const char* Description = R"({"dataContainers": [
  {"PathFromParent": "First", "ComponentType": "EventButtonCallbackData",
   "DataContainer": {"OnClickCallbacks": [16], "DestinationUrl": "https://heartwick.example/first"}},
  {"PathFromParent": "Second", "ComponentType": "Quillmere.Events.EventButtonCallbackData",
   "DataContainer": {"OnClickCallbacks": [16], "DestinationUrl": "https://heartwick.example/second"}},
  {"PathFromParent": "Third", "ComponentType": "EventButtonCallbackData",
   "DataContainer": {"OnClickCallbacks": [16, 1], "DestinationUrl": "file:///etc/passwd"}}]})";

TEST_F(EventPopupButtons, EachOpensItsOwnWebAddressAndNothingElse)
{
    Start();
    // Refusing the third address logs an error, which is expected here.
    game.Play("allow \"only web addresses\"");
    // The opener writes down what it was given.
    TemporaryFolder folder;
    const std::filesystem::path opened = folder.Path() / "opened";
    const std::filesystem::path opener = folder.Path() / "opener";
    std::ofstream(opener) << "#!/bin/sh\necho \"$1\" >> '" << opened.string() << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Must be set before the buttons are pressed, since this is the program they start.
    platform::GetConfig().UrlOpener = opener.string();

    Node& popup = BuildNode(Popup, Hub().At("Popups"));
    Hub().StartTask(PopupEventData::Parse(Description)->Deserialize(&popup));
    game.Frame();
    for (const char* button : {"Second", "First", "Third"})
        popup.At<Button>(button).OnClick.Invoke();
    // Waits up to 2 seconds. The two lines have 33 and 32 characters, so 60 is reached only when
    // both are written.
    for (int wait = 0; wait < 100 && ReadFile(opened).value_or("").size() < 60; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Gives a wrongly opened third address time to appear before the lines are counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    std::string lines = ReadFile(opened).value_or("");
    // Each child process writes its own line, in whichever order the two ran.
    EXPECT_NE(lines.find("https://heartwick.example/second\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("https://heartwick.example/first\n"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("passwd"), std::string::npos) << lines;
    EXPECT_EQ(std::ranges::count(lines, '\n'), 2) << lines;
    // The third's second action still closed the popup.
    EXPECT_FALSE(popup.ActiveSelf());
}

} // namespace
} // namespace heartwick
