/*
 * Takes the player into an event and out again, and checks that neither the main game's save nor
 * his place in it suffers. The round trip compares snapshots of the stored values from the moments
 * of entering and leaving. The other tests wipe an event's save, load a schedule with a missing
 * package, or hand UniverseSwitch a manager made or copied for the purpose, whose package is
 * absent or must first be downloaded. Universe::PES, PesManager::ActivePES and the current scene
 * tell where the player stands.
 */
#include "store/parallel/UniverseSwitch.h"
#include "content/packages/AssetBundleManager.h"
#include "core/data/Universe.h"
#include "core/hub/HubFixture.h"
#include "core/save/PlayerPrefs.h"
#include "engine/storage/KeyValueStore.h"
#include "presentation/events/PesManager.h"

namespace heartwick
{
namespace
{

constexpr const char* EnterButton =
    "Store Revamp/Content/Bundles Content/Value Bundles Scroll View/Content/PES Storebundle/Enter PES Button";

using Values = std::map<std::string, KeyValueStore::Value>;

// What is on disk, by plain name, without the event's own names.
Values MainGameOnDisk()
{
    Values values;
    for (const auto& [key, value] : KeyValueStore::Instance().All())
    {
        // A long's high half is its name's Base64 and a letter.
        const bool highHalf = key.ends_with('h') && !FromBase64(key) && FromBase64(key.substr(0, key.size() - 1));
        // Marking the high half keeps it apart from the low half, which has the same plain name;
        // without the mark, emplace would drop whichever came second. A key that isn't Base64
        // stands under its own name.
        const std::string plain =
            highHalf ? *FromBase64(key.substr(0, key.size() - 1)) + " (high)" : FromBase64(key).value_or(key);
        // The telemetry queue is the device's, not a game's.
        if (!plain.starts_with("hw_pes") && !plain.starts_with("ana."))
            values.emplace(plain, value);
    }
    return values;
}

// Names the values that changed or vanished, then those that are new. The second loop takes just
// the names that were absent before, so no name is listed twice, and an empty result means that
// both snapshots are equal.
std::vector<std::string> Differences(const Values& before, const Values& after)
{
    std::vector<std::string> names;
    for (const auto& [name, value] : before)
        if (const auto found = after.find(name); found == after.end() || found->second != value)
            names.push_back(name);
    for (const auto& [name, value] : after)
        if (!before.contains(name))
            names.push_back(name);
    return names;
}

constexpr const char* DownloadButtons = "Popups/Download Content Popup/Dialog/Bottom";

class UniverseSwitchTest : public HubFixture
{
protected:
    static void ExpectEventButtonsEnabled()
    {
        const std::vector<Ref<Button>> buttons = Hub().At("Girls/HUD Container").GetAllInChildren<Button>(true);
        // With no buttons found, the loop below would pass without checking anything. A failure
        // here ends this helper but not the test that called it.
        ASSERT_FALSE(buttons.empty());
        for (const Ref<Button>& button : buttons)
            EXPECT_TRUE(button->Interactable()) << button->GetNode().Path();
    }

    void BuyAndStart() { game.Play("include parallel/bought-manor.inc"); }

    // Taps, and runs frames until the portal covers the way.
    void TapIntoPortal(std::string_view path)
    {
        game.Tap(path);
        // Stops at the first frame that shows the portal, so the caller sees the state right at
        // the switch. The bound of ten frames makes a tap that leads nowhere fail, not hang.
        for (int frame = 0; frame < 10 && Scene::CurrentName() != "Portal"; ++frame)
            game.Frame();
        ASSERT_EQ(Scene::CurrentName(), "Portal");
    }
};

TEST_F(UniverseSwitchTest, ARoundTripLeavesEveryNameOfTheMainGameAsItWas)
{
    BuyAndStart();
    TapIntoPortal(EnterButton);
    EXPECT_TRUE(Universe::PES);
    // The baseline is taken after the switch, so what the main game saved up to then is part of
    // it. From here until the return, its values must not change.
    const Values entered = MainGameOnDisk();

    game.Play("ready\ninclude parallel/manor-welcome.inc\ntap \"Bottom UI/JobsBTN\"\n"
              "tap \"Jobs/Scroll View/Content Panel/[0]\"\nwait 70\ntap \"Bottom UI/GirlsBTN\"\nwait 5");
    // Proves that the event did earn and save something; otherwise the comparison below would hold
    // for a visit in which nothing happened.
    EXPECT_TRUE(PlayerPrefs::HasKey("hw_pes1GameStateTotalIncome", true));
    TapIntoPortal("Bottom UI/ReturnBTN");
    EXPECT_FALSE(Universe::PES);
    // Compared while the portal still covers the way, before "ready" lets the main game go on and
    // save values of its own.
    EXPECT_EQ(Differences(entered, MainGameOnDisk()), std::vector<std::string>{});

    game.Play("ready");
    EXPECT_EQ(PesManager::ActivePES, nullptr);
}

TEST_F(UniverseSwitchTest, AWipeTakesTheWholeEventAndItsCharactersAndNothingElse)
{
    BuyAndStart();
    // 8589934593 is 2 * 4294967296 + 1, so the high half is 2 and the low half is 1: neither is
    // zero, and the wipe has two real halves to remove.
    PlayerPrefs::SetLong("hw_pes1GameStateHeartCount", 8589934593, true);
    PlayerPrefs::SetInt("hw_pes1GirlRirezedLove", 3, true);
    PlayerPrefs::SetInt("hw_pes1GirlDadoHearts", 9, true);
    // This name of another event and the main game's diamonds are there to survive the wipe.
    PlayerPrefs::SetDouble("hw_pes2GameStateMoney", 5, true);
    PlayerPrefs::SetInt("GameStateDiamonds", 37, true);
    // Saved before the wipe, since the last check goes through the store's own keys. Those are
    // Base64, where 20 characters hold the first 15 letters, "hw_pes1GameStat", so the search
    // finds either half whatever its ending.
    PlayerPrefs::Save();
    UniverseSwitch::ResetPesById(1);
    for (const char* gone : {"hw_pes1GameStateHeartCount", "hw_pes1GirlRirezedLove", "hw_pes1GirlDadoHearts"})
        EXPECT_FALSE(PlayerPrefs::HasKey(gone, true)) << gone;
    EXPECT_TRUE(PlayerPrefs::HasKey("hw_pes2GameStateMoney", true));
    EXPECT_EQ(PlayerPrefs::GetInt("GameStateDiamonds", 0, true), 37);
    // Both halves of a long are gone from the disk too.
    for (const auto& [key, value] : KeyValueStore::Instance().All())
        EXPECT_FALSE(key.starts_with(ToBase64("hw_pes1GameStateHeartCount").substr(0, 20))) << key;
}

TEST_F(UniverseSwitchTest, AnEventWhosePackageIsMissingLeavesThePlayerOutsideWithHisButtons)
{
    Start();
    game.Play("allow \"absent|PES bundle|could not be loaded\"");
    // Made by hand with just an id and a package path that leads nowhere, so entering fails at the
    // load.
    auto broken = std::make_shared<PesManager>();
    broken->Id = "hw_pes9";
    broken->RootAssetBundleName = "universe/pes/absent";
    const Ref<Node> hud = Hub().Find("Girls/HUD Container");
    UniverseSwitch::EnablePES(broken);
    game.Wait(2);
    EXPECT_FALSE(Universe::PES);
    EXPECT_EQ(PesManager::ActivePES, nullptr);
    EXPECT_EQ(Scene::CurrentName(), "HeartwickPortrait");
    for (const Ref<Button>& button : hud->GetAllInChildren<Button>(true))
        EXPECT_TRUE(button->Interactable()) << button->GetNode().Path();
}

TEST_F(UniverseSwitchTest, AScheduleGoesOnPastAMissingEventAndSparesTheSavesOfOnesItCannotRead)
{
    Start();
    game.Play("allow \"absent|PesManager\"");
    // Slot 0 last held "hw_pes7", which has a save. The missing package comes first in the
    // schedule and so falls on that same slot.
    PlayerPrefs::SetString("LastPesId0", "hw_pes7", true);
    PlayerPrefs::SetDouble("hw_pes7GameStateMoney", 5, true);
    std::vector<PESData> schedule{{.AssetBundle = "universe/pes/absent"},
                                  {.AssetBundle = "universe/pes/murder_mystery"},
                                  {.AssetBundle = "universe/pes/lantern_regatta"}};
    // Start has already brought up a game, so the flag is cleared to make the loop below wait for
    // this load and not pass on an earlier one.
    PesManager::Initialized = false;
    Hub().StartTask(PesManager::LoadPes(schedule));
    for (int frame = 0; frame < 300 && !PesManager::Initialized; ++frame)
        game.Frame();
    ASSERT_TRUE(PesManager::Initialized);
    // The missing event still takes a place in the list, so positions match those of the schedule
    // and the two events after it are loaded as usual.
    ASSERT_EQ(PesManager::LoadedPES.size(), 3);
    EXPECT_FALSE(PesManager::LoadedPES[0]->HasMetadata);
    EXPECT_EQ(PesManager::LoadedPES[1]->Id, "hw_pes1");
    EXPECT_EQ(PesManager::LoadedPES[2]->Id, "hw_pes2");
    // The unreadable event kept its slot's old id, and so its save.
    EXPECT_EQ(PlayerPrefs::GetString("LastPesId0", "", true), "hw_pes7");
    EXPECT_TRUE(PlayerPrefs::HasKey("hw_pes7GameStateMoney", true));
}

TEST_F(UniverseSwitchTest, DecliningTheEventsDownloadLeavesThePlayerOutsideWithHisButtons)
{
    BuyAndStart();
    // The weekend, needing a package that is only on the server.
    auto pes = std::make_shared<PesManager>(*PesManager::FindLoaded("hw_pes1"));
    // Set on a copy, so the manager in the loaded list keeps its own assets.
    pes->Assets = {"events/winter_sale"};
    UniverseSwitch::EnablePES(pes);
    game.Play("until \"Popups/Download Content Popup\"\ntap \"" + std::string(DownloadButtons) +
              "/Later Button\"\nwait 2");
    EXPECT_FALSE(Universe::PES);
    EXPECT_EQ(Scene::CurrentName(), "HeartwickPortrait");
    ExpectEventButtonsEnabled();

    // A later download of something else, which the player accepts, does not take him into the event.
    const auto arrived = std::make_shared<bool>(false);
    // The flag is shared with the callback because a failed assertion could leave the test before
    // the package arrives, and the callback would then write to a variable that is gone.
    GameState::AssetManager->GetBundle("ace/ace_pinups_mobile", false,
                                       {&Hub(), [arrived](PackagePtr package) {
                                            *arrived = package != nullptr;
                                            GameState::AssetManager->UnloadBundle(package);
                                        }});
    game.Play("until \"Popups/Download Content Popup\"\ntap \"" + std::string(DownloadButtons) + "/Accept Button\"");
    for (int frame = 0; frame < 300 && !*arrived; ++frame)
        game.Frame();
    ASSERT_TRUE(*arrived);
    // Gives a leftover wish to enter the event time to act before the checks; without the wait
    // they could pass too early.
    game.Wait(2);
    EXPECT_FALSE(Universe::PES);
    EXPECT_EQ(PesManager::ActivePES, nullptr);
    EXPECT_EQ(Scene::CurrentName(), "HeartwickPortrait");
    ExpectEventButtonsEnabled();
}

TEST_F(UniverseSwitchTest, TheEventsOwnDownloadTakesThePlayerIn)
{
    BuyAndStart();
    auto pes = std::make_shared<PesManager>(*PesManager::FindLoaded("hw_pes1"));
    pes->Assets = {"events/winter_sale"};
    UniverseSwitch::EnablePES(pes);
    // The question is open but unanswered here, so the player must still be outside.
    game.Play("until \"Popups/Download Content Popup\"");
    EXPECT_FALSE(Universe::PES);
    // Meanwhile its buttons can't start it twice.
    for (const Ref<Button>& button : Hub().At("Girls/HUD Container").GetAllInChildren<Button>(true))
        EXPECT_FALSE(button->Interactable()) << button->GetNode().Path();
    game.Tap(std::string(DownloadButtons) + "/Accept Button");
    for (int frame = 0; frame < 300 && Scene::CurrentName() != "Portal"; ++frame)
        game.Frame();
    EXPECT_EQ(Scene::CurrentName(), "Portal");
    EXPECT_TRUE(Universe::PES);
    // The active event is the very manager that was passed in, not the loaded one with the same
    // id.
    EXPECT_EQ(PesManager::ActivePES, pes);
}

} // namespace
} // namespace heartwick
