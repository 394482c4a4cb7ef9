#include "content/integration/ItemRule.h"

namespace heartwick
{
namespace
{
const std::vector<std::string> OutfitTypes = {"butler", "summer"};

TEST(ItemRule, TheFirstRuleThatFitsTheKeyDecides)
{
    using enum ItemRule;
    const std::pair<std::string, ItemRule> cases[] = {
        {"refunda", DiamondRefund},
        {"refundb", TokenRefund},
        {"diamond500", Diamonds},
        {"nsfwbundle", AdultContent},
        {"starterpack2", StarterPack},
        {"pes1_storebundle", EventStoreBundle},
        {"summerbundle", OutfitBundle},
        {"kitsunebundle", OutfitBundle},
        {"preregistration", Preregistration},
        {"fullvoices", Voices},
        {"revuvdlc", DatePack},
        {"kitsune", Kitsune},
        {"virevidozurepf", Virevidozure},
        {"dadopf", PhoneContact},
        {"dadobutler", Outfit},
        {"rurboy", Character},
        {"", Ignored},
    };
    for (const auto& [key, rule] : cases)
        EXPECT_EQ(RuleFor("ca.heartwick.android." + key, {OutfitTypes}), rule) << key;

    EXPECT_EQ(RuleFor("ca.othergame.diamond500", {}), Ignored);
    EXPECT_EQ(RuleFor("ca.shared.tansypass", {}), AdultContent);
}

TEST(ItemRule, AParallelEventTakesOnlyItsOwnItems)
{
    const ItemContext event{OutfitTypes, true, "pes2start", "pes2finish"};
    EXPECT_EQ(RuleFor("heartwick.diamond500", event), ItemRule::Ignored);
    EXPECT_EQ(RuleFor("heartwick.nsfw", event), ItemRule::AdultContent);
    EXPECT_EQ(RuleFor("heartwick.pes2start", event), ItemRule::EventStarterPack);
    EXPECT_EQ(RuleFor("heartwick.pes2finish", event), ItemRule::EventFinishPack);
    EXPECT_NE(RuleFor("heartwick.pes.starterpack", event), ItemRule::StarterPack);
}
} // namespace
} // namespace heartwick
