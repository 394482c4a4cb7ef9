/*
 * Checks that the device and advertising identifiers have their expected form, are stored in the
 * data folder, and come back the same when asked for again.
 */
#include "engine/app/Application.h"
#include "engine/storage/Files.h"
#include "platform/Device.h"
#include "platform/Privacy.h"
#include "support/Headless.h"

#include <gtest/gtest.h>
#include <regex>

namespace heartwick
{
namespace
{

// Each identifier keeps the form that the files of earlier versions hold, and is drawn once for a data folder.
TEST(Identifiers, AreDrawnInTheirStoredFormAndKept)
{
    const Headless game;
    const std::filesystem::path folder = Application::DataFolder();
    // The second form is a random UUID: the 4 is its version, and one of 8, 9, a or b marks its
    // variant.
    const std::tuple<std::string (*)(), std::string_view, std::regex> identifiers[] = {
        {platform::Device::UniqueId, "device-id", std::regex("[0-9a-f]{32}")},
        {platform::Privacy::AdvertisingId, "advertising-id",
         std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")},
    };
    for (const auto& [draw, file, form] : identifiers)
    {
        const std::string id = draw();
        EXPECT_TRUE(std::regex_match(id, form)) << file << ": " << id;
        // The file holds the identifier and one line break, nothing else.
        EXPECT_EQ(ReadFile(folder / file), id + "\n") << file;
        EXPECT_EQ(draw(), id) << file;
    }
    const std::string first = platform::Privacy::AdvertisingId();
    // Removing the file must be enough to get a new identifier, so the old one can't be kept in
    // memory.
    std::filesystem::remove(folder / "advertising-id");
    EXPECT_NE(platform::Privacy::AdvertisingId(), first);
}

} // namespace
} // namespace heartwick
