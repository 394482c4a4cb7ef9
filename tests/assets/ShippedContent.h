/*
 * Readies the built content for a test and checks that named assets are in it. Before each test
 * the fixture parses the manifest, opens the two data packages and fills the shared Universe
 * tables from them. The checks then look assets up through Open, which needs the parsed manifest
 * and keeps what it opened for the rest of the test. The checks do not stop the test, so one run
 * lists many missing assets, while a failure in the set-up keeps the test body from running.
 */
#pragma once

#include "content/backend/RecordJson.h"
#include "content/packages/Manifest.h"
#include "core/data/TableLoaders.h"
#include "core/data/Universe.h"
#include "engine/app/Application.h"
#include "engine/storage/Resources.h"
#include "presentation/events/PesData.h"
#include "romance/models/BoyModel.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace heartwick
{

// These are the endings of portrait names, and the art tests ask for all six in each set they
// check.
inline constexpr std::array Expressions = {"happy", "mad", "neutral", "shy", "tickle", "likesyou"};
// Telemetry reports an outfit by one of these names, and knows no other.
inline const std::set<std::string> OutfitNames = {
    "Boxers",        "Birthday Suit", "Spooky Outfit", "Butler Outfit", "Kigurumi Outfit", "Masquerade Outfit",
    "Summer Outfit", "RPG Outfit",    "Fox Form",      "Hybrid Form",   "Animated Pose",   "Kimono Outfit",
    "Pirate Outfit", "Drag Outfit"};

// The built packages, read by the game's own loaders. Every failure names the row at fault.
class ShippedContent : public testing::Test
{
protected:
    void SetUp() override
    {
        // A missing file is parsed as empty text. This must come first, because Open reads the
        // manifest without checking it.
        manifest = Manifest::Parse(Resources::LoadText("android_manifest.json").value_or(""));
        ASSERT_TRUE(manifest) << "The content has not been built";
        const PackagePtr events = Open("lte_data/data");
        const PackagePtr gameData = Open(Universe::UNIVERSE_DATA_BUNDLE_NAME);
        ASSERT_TRUE(events && gameData);
        TableLoaders::LoadEventTables(*events);
        TableLoaders::LoadMainTables(*gameData, Universe::MainUniverse);
        // Anything logged while the tables were loaded stops the test here, before it can judge
        // half-read rows.
        ASSERT_EQ(log.Errors, std::vector<std::string>{});
    }

    PackagePtr Open(const std::string& name)
    {
        // A failed attempt is kept as null, so a missing package is tried once and then answered
        // from the map.
        const auto [entry, isNew] = packages.try_emplace(name);
        // The file on disk is the name, an underscore and the hash of the first version listed.
        if (const auto* versions = manifest->Find(name); isNew && versions)
            entry->second =
                Package::Open(Application::ContentFolder() / "server/Android" / (name + "_" + versions->front().Hash));
        return entry->second;
    }

    void ExpectAsset(const std::string& row, const std::string& package, const std::string& asset)
    {
        const PackagePtr opened = Open(package);
        EXPECT_TRUE(opened && opened->Contains(asset)) << row << " needs " << asset << " in " << package;
    }

    // A line without a recording of its own borrows one through the package's "Takes".
    void ExpectVoice(const std::string& row, const std::string& package, std::string clip)
    {
        // The clip changes while the rows are read, so later rows are matched against the borrowed
        // name: with a to b and then b to c, a ends at c.
        if (const PackagePtr opened = Open(package))
            for (const Row& take : ReadTable(opened->LoadText("Takes").value_or("")))
                if (take.front() == clip)
                    clip = take.back();
        ExpectAsset(row, package, clip);
    }

    // The data of every parallel event that ships; one whose package or data can't be read fails the test.
    std::vector<PesData> ShippedEvents()
    {
        std::vector<PesData> events;
        for (const std::string& root : manifest->Names())
        {
            if (!root.starts_with("universe/pes/"))
                continue;
            const PackagePtr package = Open(root);
            std::optional<PesData> data =
                package ? Wire::FromJson<PesData>(package->LoadText("PesData.json").value_or("")) : std::nullopt;
            if (data)
                events.push_back(std::move(*data));
            else
                ADD_FAILURE() << root << " holds no event data that can be read";
        }
        return events;
    }

    void ExpectFrames(const std::string& row, const std::string& stem)
    {
        ExpectAsset(row, "images/avatars", stem + "01");
        ExpectAsset(row, "images/avatars", stem + "02");
    }

    // Members are destroyed in reverse order, so the opened packages go before the log and the
    // headless set-up.
    Headless headless;
    ErrorLog log;
    std::optional<Manifest> manifest;
    std::map<std::string, PackagePtr> packages;
};

// The name appears twice: "Dado" with "_pinups_mobile" gives "dado/dado_pinups_mobile", and an
// empty part gives "dado/dado".
inline std::string OwnPackage(const BoyModel& boy, std::string_view part)
{
    return fmt::format("{0}/{0}{1}", ToLower(boy.Name), part);
}

} // namespace heartwick
