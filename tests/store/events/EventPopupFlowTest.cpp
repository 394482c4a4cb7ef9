/*
 * Hands event records to the popup code in a running hub and watches which popup appears, with
 * which texts, and what is logged about those left out. Records come either ready-made through
 * Show or from a stub server that the popup code asks by address. The package tests write altered
 * bundles into the content folder before the game starts and needs them.
 */
#include "core/hub/HubFixture.h"
#include "engine/scene/Scene.h"
#include "platform/Config.h"
#include "store/events/EventsPopup.h"
#include "support/EditedContent.h"
#include "support/StubServer.h"

#include <zip.h>

namespace heartwick
{
namespace
{

// The bit for the lowest client version among an entry's requirement flags.
constexpr int MinClientVersionFlag = 4;
// The notice that test devices get. Its node is named after its title, so the name ends in a dot.
constexpr const char* UnmetPopup = "Popups/Debug/Popup req. not met. Popup";

// Wraps the entries in a record that holds nothing else.
std::shared_ptr<BundleEventData> RecordOf(std::vector<RequirementData> popups)
{
    auto record = std::make_shared<BundleEventData>();
    record->Popups = std::move(popups);
    return record;
}

// An entry that no version of the game satisfies.
RequirementData TooNewFor(const char* asset)
{
    return {.asset = asset, .hideEventRequirement = MinClientVersionFlag, .MinVer = 1000000};
}

// Adds a way to hand a ready-made record to the popup code, so that a test needs no server.
class EventPopupFlow : public HubFixture
{
protected:
    void Show(std::shared_ptr<BundleEventData> record)
    {
        Hub().GetNode().Add<EventsPopup>().InitEventPopup(std::move(record), {});
    }
};

// The notice is not there after 0.4 seconds, shows at 0.7 and has gone again 3 seconds later. It
// names the failed flag and the popup's name up to its last underscore.
TEST_F(EventPopupFlow, ATestDeviceIsToldWhichFlagKeptANamedPopupBack)
{
    // Set before Start, so the game runs as a test device from the beginning.
    platform::GetConfig().TestDevice = true;
    Start();
    game.Play("until \"Popups/Debug\"");
    // The second has no "_" in its name, so it passes in silence.
    Show(RecordOf({TooNewFor("events/winter_sale"), TooNewFor("events/wintersale")}));
    game.Wait(0.4);
    EXPECT_FALSE(game.IsShown(UnmetPopup));
    game.Wait(0.3);
    ASSERT_TRUE(game.IsShown(UnmetPopup));
    EXPECT_EQ(TextOf(std::string(UnmetPopup) + "/Dialog/Title Parent/Title"), "Popup req. not met.");
    EXPECT_EQ(TextOf(std::string(UnmetPopup) + "/Dialog/Text"), "MinClientVersion\nnot satisfied.\n\nwinter");
    // Counts the notices by name, because IsShown could not tell one from two. The entry without
    // an underscore must not add a second.
    int unmet = 0;
    for (const Ref<Node>& child : Hub().At("Popups/Debug").Children())
        unmet += child->Name() == "Popup req. not met. Popup";
    EXPECT_EQ(unmet, 1);
    // The entry stays left out.
    EXPECT_FALSE(game.IsShown("Popups/winter_sale"));
    game.Wait(3);
    EXPECT_FALSE(game.IsShown(UnmetPopup));
    EXPECT_FALSE(game.IsShown("Popups/winter_sale"));
}

// The same unmet entry as on a test device, but here neither the notice nor the popup may appear.
TEST_F(EventPopupFlow, AnOrdinaryDeviceSaysNothing)
{
    Start();
    Show(RecordOf({TooNewFor("events/winter_sale")}));
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("Popups/Debug"));
    EXPECT_FALSE(game.Find(UnmetPopup));
    EXPECT_FALSE(game.IsShown("Popups/winter_sale"));
}

// Gives the scene's first active label with rich text another typeface and expects all four labels
// of the popup to take it over.
TEST_F(EventPopupFlow, APopupsTextsTakeTheTypefaceOfTheScenesFirstText)
{
    Start();
    const std::vector<Ref<Label>> scene = Scene::Find("Canvas")->GetAllInChildren<Label>();
    // Disabled labels and those without rich text are passed over, so the first label of the list
    // need not be the one that counts.
    const auto first = std::ranges::find_if(
        scene, [](const Ref<Label>& label) { return label->IsActiveAndEnabled() && label->Style().RichText; });
    ASSERT_NE(first, scene.end());
    TextStyle style = (*first)->Style();
    style.Font = "NotoSansRU1024";
    (*first)->SetStyle(style);

    // Shown only after the typeface has changed, so the popup meets the new one when it is made.
    Show(RecordOf({{.asset = "events/winter_sale"}}));
    game.Play("until \"Popups/winter_sale\"\nwait 0.2");
    const std::vector<Ref<Label>> labels = Hub().At("Popups/winter_sale").GetAllInChildren<Label>();
    // The title, the text and the two buttons' words.
    ASSERT_EQ(labels.size(), 4);
    for (const Ref<Label>& label : labels)
        EXPECT_EQ(label->Style().Font, "NotoSansRU1024") << label->GetNode().Path();
    // Letters of another typeface have other widths, so the dialog's texts must still fit.
    game.Play("expect fits \"Popups/winter_sale/Parent/Dialog\"");
}

// Ships a copy of the winter sale's package under another name, with these files in place of its own.
void ShipPopupPackage(const EditedContent& content, const std::string& name,
                      const std::map<std::string, std::string>& files)
{
    namespace fs = std::filesystem;
    fs::create_directories(fs::path(platform::GetConfig().ContentDir) / "shipped/Android/events");
    content.CopyPackage("events/winter_sale", "events/" + name);
    const fs::path file = fs::path(platform::GetConfig().ContentDir) / "shipped/Android/events" / (name + "_a1.bundle");
    // Opens the existing copy without creating one, so a failed copy is caught by the assertion
    // below.
    zip_t* archive = zip_open(file.c_str(), 0, nullptr);
    ASSERT_TRUE(archive);
    // The archive only borrows these texts. They must live until zip_close, which is where the
    // file is really written. The flag replaces an entry of the same name, while entries with
    // other names stay in the archive.
    for (const auto& [asset, text] : files)
        zip_file_add(archive, asset.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0), ZIP_FL_OVERWRITE);
    zip_close(archive);
}

// The first package has a broken description, the second has no popup of its own name and the
// third is whole. Both damaged ones must be logged and skipped without keeping the third from
// showing.
TEST_F(EventPopupFlow, DamagedPackagesAreLeftOutWithTheirReasonsAndTheNextPopupShows)
{
    namespace fs = std::filesystem;
    // Comes first, because the packages below are written into its content folder.
    const EditedContent content;
    ShipPopupPackage(content, "unreadable_sale",
                     {{"unreadable_sale.json", "{ not json"},
                      {"unreadable_sale.txt", R"(<Node name="unreadable_sale" anchor="stretch"/>)"}});
    // Its description, but no ready-made object.
    ShipPopupPackage(content, "bare_sale", {{"bare_sale.json", R"({"dataContainers": []})"}});
    // The winter sale itself, whole, on the device.
    const PackagePtr winter =
        Package::Open(fs::path(platform::GetConfig().ContentDir) / "shipped/Android/events/bare_sale_a1.bundle");
    ASSERT_TRUE(winter);
    // The root node is renamed as well, because the popup is looked up under its package's name.
    ShipPopupPackage(content, "good_sale",
                     {{"good_sale.json", *winter->LoadText("winter_sale.json")},
                      {"good_sale.txt", ReplaceAll(*winter->LoadText("winter_sale.txt"), R"(name="winter_sale")",
                                                   R"(name="good_sale")")}});
    StubServer server;
    // The whole package is last, so it can show only if both damaged ones have been passed.
    server.On("record.json", {{R"({"Requirements": [{"BundleWithHash": "events/unreadable_sale"},
        {"BundleWithHash": "events/bare_sale"}, {"BundleWithHash": "events/good_sale"}]})"}});

    Start("set GameStateTotalTime int 30");
    const ErrorLog log(true);
    Hub().GetNode().Add<EventsPopup>().InitEventPopup(server.Url() + "record.json");
    game.Play("until \"Popups/good_sale\"\nexpect text \"Popups/good_sale/Parent/Dialog/Title\" = \"Winter Sale!\"");
    // Damaged packages must not make the game ask for the record again.
    EXPECT_EQ(server.Requests("record.json").size(), 1);
    for (const char* left : {"unreadable_sale", "bare_sale"})
        EXPECT_FALSE(Hub().At("Popups").Find(left)) << left;
    const auto logged = [&log](std::string_view piece) {
        return std::ranges::any_of(log.Lines, [piece](const std::string& line) { return Contains(line, piece); });
    };
    EXPECT_TRUE(logged("The description of events/unreadable_sale could not be read"));
    EXPECT_TRUE(logged("The package events/bare_sale lacks its popup"));
    // Once the popup is closed, a tap must reach the buttons below it, so nothing invisible may be
    // left in the way.
    game.Play("tap \"Popups/good_sale/Parent/Dialog/Close\"\nexpect hidden \"Popups/good_sale\"\n"
              "tap \"Bottom UI/JobsBTN\"\nexpect shown Jobs");
}

} // namespace
} // namespace heartwick
