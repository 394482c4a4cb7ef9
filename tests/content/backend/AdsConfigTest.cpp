/*
 * Checks how AdsConfig is read from JSON text and written back, and which configuration
 * VantrelIntegration hands out while a parallel event is on.
 */
#include "content/backend/AdsConfig.h"

#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "support/ShippedRules.h"

namespace heartwick
{
namespace
{
TEST(AdsConfig, MembersThatTheTextLacksKeepTheirDefaults)
{
    // Names are matched by case, so "skipamountinmin" sets nothing, and a null member counts as a
    // missing one. Text that is not JSON throws instead of giving defaults.
    for (const char* nothing : {"{}", "null", "", R"({"skipamountinmin": 1, "AdUnits": null})"})
        EXPECT_EQ(AdsConfig::Deserialize(nothing), AdsConfig{}) << nothing;
    EXPECT_THROW(AdsConfig::Deserialize("<html>"), std::invalid_argument);

    const AdsConfig tuned =
        AdsConfig::Deserialize(R"({"SkipAmountInMin": -5, "OfflineMultiplier": 2.1, "AdUnits": ["a"]})");
    EXPECT_EQ(tuned.GetFormattedSkipMessage(), "Thanks For Watching That Ad!\nBonus -5 Minutes");
    EXPECT_EQ(tuned.BoostMaxInHours, 12);
    EXPECT_EQ(AdsConfig::Deserialize(tuned.Serialize()), tuned);
}

TEST(AdsConfig, AParallelEventIgnoresWhatTheBackEndSent)
{
    VantrelIntegration::SetAdsConfig({.BoostMaxInHours = 99, .TaskSkipInMinutes = 5});
    EXPECT_EQ(VantrelIntegration::AdsConfig().BoostMaxInHours, 99);

    ReadShippedRules();
    Universe::PES = true;
    const AdsConfig expected{
        .BoostGameSpeedInHours = 1, .BoostMaxInHours = 4, .SkipCooldownInHours = 1, .SkipAmountInMin = 15};
    EXPECT_EQ(VantrelIntegration::AdsConfig(), expected);
    // The flag is static and would otherwise leave later tests in this process inside the event.
    Universe::PES = false;
}
} // namespace
} // namespace heartwick
