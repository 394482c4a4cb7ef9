#include "driver/Driver.h"
#include "store/Store2.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

constexpr const char* OpenTheEventSpecials = R"(tap "Bottom UI/StoreBTN"
tap "Store Revamp/Top/Parent/Nav Bar/Parent/Special Button"
tap "Store Revamp/Top/Parent/Tabs/Parent/Tab 1")";

// An event's pack that the catalogue doesn't sell has nothing to buy: its button takes no taps, in place of taking
// them and doing nothing.
TEST(EventStorePage, APackThatTheCatalogueDoesNotSellTakesNoTaps)
{
    Driver game(DateTime::FromDate(2027, 2, 2, 12));
    game.Play("include parallel/enter-regatta.inc");
    ASSERT_TRUE(Store2::DefaultBundleItems);
    std::erase_if(*Store2::DefaultBundleItems,
                  [](const VantrelItem& item) { return item.Id.find("pes2starterpack") != std::string::npos; });
    game.Play(OpenTheEventSpecials);
    game.Play("expect shown \"Store Revamp/Content/Special Content/PES Special/Content/Starter Pack\"\n"
              "expect disabled \"Store Revamp/Content/Special Content/PES Special/Content/Starter Pack/Button\"");
}

} // namespace
} // namespace heartwick
