/*
 * Spoils one event's metadata inside the shipped packages, then starts a game on that content and
 * looks at what the game logs and shows. DamageMetadata writes the spoilt text, and
 * ShippedMetadata supplies the built text for a test that changes a single field. Both tests edit
 * the content before they create the Driver, and declare the EditedContent first, so it outlives
 * the game that reads from it.
 */
#include "core/data/Universe.h"
#include "driver/Driver.h"
#include "presentation/events/PesManager.h"
#include "support/EditedContent.h"

#include <gtest/gtest.h>
#include <zip.h>

namespace heartwick
{
namespace
{

// Puts other text in place of an event's "PesData.json".
void DamageMetadata(const std::string& folder, std::string_view text)
{
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(platform::GetConfig().ContentDir) / "shipped/Android/universe/pes";
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
        if (entry.path().filename().string().starts_with(folder + "_"))
        {
            // The link to the built package makes way for a copy.
            const std::string bytes = *ReadFile(entry.path());
            // Removing the entry first makes the write create a file of its own, so the archive
            // edit below can't reach the built package through the link.
            fs::remove(entry.path());
            WriteFileAtomically(entry.path(), bytes);
            // libzip reads the buffer when zip_close writes the archive, and the 0 for its last
            // argument leaves the memory with the caller. The text must therefore stay alive until
            // the close.
            zip_t* archive = zip_open(entry.path().c_str(), 0, nullptr);
            zip_file_add(archive, "PesData.json", zip_source_buffer(archive, text.data(), text.size(), 0),
                         ZIP_FL_OVERWRITE);
            zip_close(archive);
        }
}

// The event's "PesData.json" as it was built.
std::string ShippedMetadata(const std::string& folder)
{
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(platform::GetConfig().ContentDir) / "shipped/Android/universe/pes";
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
        if (entry.path().filename().string().starts_with(folder + "_"))
            if (const PackagePtr package = Package::Open(entry.path()))
                return package->LoadText("PesData.json").value_or("");
    // No matching package, one that doesn't open and one without the file all give an empty text,
    // which the caller has to check for.
    return {};
}

struct Damage
{
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* What;
    const char* Text;
    // Part of the expected log message; it is put between quotes in the script's "allow" line.
    const char* Logged;
};

class DamagedEvent : public testing::TestWithParam<Damage>
{
};

TEST_P(DamagedEvent, IsLeftOutWithItsReasonAndTheGamePlaysOn)
{
    const EditedContent content;
    DamageMetadata("lantern_regatta", GetParam().Text);
    Driver game;
    game.Play(fmt::format("allow \"{}\"\ninclude after-tutorial.inc\nwait 2", GetParam().Logged));
    // The damaged event keeps its entry in the list and is told apart by IsPesLoaded. The
    // assertion also guards the front() calls below.
    ASSERT_EQ(PesManager::LoadedPES.size(), 1);
    EXPECT_FALSE(PesManager::LoadedPES.front()->IsPesLoaded);
    EXPECT_FALSE(game.IsShown("Girls/HUD Container/PES 0"));
    game.Play("tap \"Bottom UI/JobsBTN\"\nexpect shown Jobs");
}

// The first two texts fail while being read: one isn't JSON, the other has a number where the id's
// string belongs. The third reads well and gets as far as the version check, hence its other
// message.
INSTANTIATE_TEST_SUITE_P(EachKind, DamagedEvent,
                         testing::Values(Damage{"NotJson", "{ not json", "Failed to load PesData.json"},
                                         Damage{"WrongKind", R"({"id": 3})", "Failed to load PesData.json"},
                                         Damage{"NewerVersion", R"({"id": "hw_pes2", "version": 1})",
                                                "Unsupported PES metadata version"}),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.What; });

// A colour that the theme lacks is named and set aside: the event still loads, and the texts on its affection bar
// keep the screen's colours.
TEST(DamagedEventLook, AColourThatTheThemeLacksIsToldAndLeftOut)
{
    const EditedContent content;
    const std::string metadata = ShippedMetadata("lantern_regatta");
    // Without this exact text ReplaceAll would change nothing, and the test would run on undamaged
    // metadata.
    ASSERT_TRUE(Contains(metadata, R"("affectionTextColor": "white")"));
    DamageMetadata("lantern_regatta",
                   ReplaceAll(metadata, R"("affectionTextColor": "white")", R"("affectionTextColor": "seafoam")"));
    Driver game;
    try
    {
        // There is no "allow" line here, so the logged message comes out of Play as an exception,
        // and its text can be examined.
        game.Play("include after-tutorial.inc\nwait 2");
        ADD_FAILURE() << "the unknown colour was not logged";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_TRUE(Contains(error.what(), R"("affectionTextColor" names "seafoam", which is no colour of the theme)"))
            << error.what();
    }
    // The exception cut the first script short; the same game runs on here before its state is
    // read.
    game.Play("wait 2");
    ASSERT_EQ(PesManager::LoadedPES.size(), 1);
    EXPECT_TRUE(PesManager::LoadedPES.front()->IsPesLoaded);
    EXPECT_FALSE(PesManager::LoadedPES.front()->AffectionTextColor);
}

} // namespace
} // namespace heartwick
