#include "core/hub/HubFixture.h"
#include "platform/Config.h"
#include "store/events/EventsPopup.h"

namespace heartwick
{
namespace
{

constexpr int MinClientVersionFlag = 4;
constexpr const char* UnmetPopup = "Popups/Debug/Popup req. not met. Popup";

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

class EventPopupFlow : public HubFixture
{
protected:
    void Show(std::shared_ptr<BundleEventData> record)
    {
        Hub().GetNode().Add<EventsPopup>().InitEventPopup(std::move(record), {});
    }
};

TEST_F(EventPopupFlow, ATestDeviceIsToldWhichFlagKeptANamedPopupBack)
{
    platform::GetConfig().TestDevice = true;
    Start();
    game.Play("until \"Popups/Debug\"");
    // The second has no "_" in its name, so it passes in silence.
    Show(RecordOf({TooNewFor("events/spring_sale"), TooNewFor("events/springsale")}));
    game.Wait(0.4);
    EXPECT_FALSE(game.IsShown(UnmetPopup));
    game.Wait(0.3);
    ASSERT_TRUE(game.IsShown(UnmetPopup));
    EXPECT_EQ(TextOf(std::string(UnmetPopup) + "/Dialog/Title Parent/Title"), "Popup req. not met.");
    EXPECT_EQ(TextOf(std::string(UnmetPopup) + "/Dialog/Text"), "MinClientVersion\nnot satisfied.\n\nspring");
    int unmet = 0;
    for (const Ref<Node>& child : Hub().At("Popups/Debug").Children())
        unmet += child->Name() == "Popup req. not met. Popup";
    EXPECT_EQ(unmet, 1);
    // The entry stays left out.
    EXPECT_FALSE(game.IsShown("Popups/spring_sale"));
    game.Wait(3);
    EXPECT_FALSE(game.IsShown(UnmetPopup));
    EXPECT_FALSE(game.IsShown("Popups/spring_sale"));
}

TEST_F(EventPopupFlow, AnOrdinaryDeviceSaysNothing)
{
    Start();
    Show(RecordOf({TooNewFor("events/spring_sale")}));
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("Popups/Debug"));
    EXPECT_FALSE(game.Find(UnmetPopup));
    EXPECT_FALSE(game.IsShown("Popups/spring_sale"));
}

} // namespace
} // namespace heartwick
