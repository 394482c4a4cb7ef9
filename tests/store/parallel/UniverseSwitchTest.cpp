#include "core/data/Universe.h"
#include "core/hub/HubFixture.h"
#include "core/save/PlayerPrefs.h"
#include "engine/storage/KeyValueStore.h"
#include "store/parallel/PesManager.h"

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
        const std::string plain =
            highHalf ? *FromBase64(key.substr(0, key.size() - 1)) + " (high)" : FromBase64(key).value_or(key);
        // The telemetry queue is the device's, not a game's.
        if (!plain.starts_with("hw_pes") && !plain.starts_with("ana."))
            values.emplace(plain, value);
    }
    return values;
}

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

class UniverseSwitchTest : public HubFixture
{
protected:
    void BuyAndStart() { game.Play("include parallel/bought-manor.inc"); }

    // Taps, and runs frames until the portal covers the way.
    void TapIntoPortal(std::string_view path)
    {
        game.Tap(path);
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
    const Values entered = MainGameOnDisk();

    game.Play("ready\ninclude parallel/manor-welcome.inc\ntap \"Bottom UI/JobsBTN\"\n"
              "tap \"Jobs/Scroll View/Content Panel/[0]\"\nwait 70\ntap \"Bottom UI/GirlsBTN\"\nwait 5");
    EXPECT_TRUE(PlayerPrefs::HasKey("hw_pes1GameStateTotalIncome", true));
    TapIntoPortal("Bottom UI/ReturnBTN");
    EXPECT_FALSE(Universe::PES);
    EXPECT_EQ(Differences(entered, MainGameOnDisk()), std::vector<std::string>{});

    game.Play("ready");
    EXPECT_EQ(PesManager::ActivePES, nullptr);
}

} // namespace
} // namespace heartwick
