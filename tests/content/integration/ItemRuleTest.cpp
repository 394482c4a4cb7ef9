/*
 * Checks how an item's id is sorted into a rule for granting it, and whether the inventory may
 * take it at all. Both answers depend on an ItemContext, which carries the known outfit types and,
 * during an event, the names of its two packs.
 */
#include "content/integration/ItemRule.h"

namespace heartwick
{
namespace
{
const std::vector<std::string> OutfitTypes = {"butler", "summer"};

TEST(ItemRule, TheFirstRuleThatFitsTheKeyDecides)
{
    using enum ItemRule;
    // Several keys would fit more than one rule, and these pin down which wins: "kitsunebundle" is
    // an outfit bundle although "kitsune" alone has its own rule, and "dadobutler" is an outfit
    // because "butler" is among the types passed in.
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

    EXPECT_EQ(RuleFor("ca.shared.tansypass", {}), AdultContent);
    EXPECT_EQ(RuleFor("a.starterpack.diamond5", {}), Diamonds);
    // A known name in the middle of an id does not count here, so this falls through to Character.
    EXPECT_EQ(RuleFor("a.kitsune.old", {}), Character);
}

TEST(ItemRule, AnEventsPacksAreKnownOnlyWhileItIsLoaded)
{
    const ItemContext event{OutfitTypes, true, "pes2start", "pes2finish"};
    EXPECT_EQ(RuleFor("heartwick.pes2start", event), ItemRule::EventStarterPack);
    EXPECT_EQ(RuleFor("heartwick.pes2finish", event), ItemRule::EventFinishPack);
    // The same id without the event's pack names is taken for a character.
    EXPECT_EQ(RuleFor("heartwick.pes2finish", {OutfitTypes}), ItemRule::Character);
    EXPECT_NE(RuleFor("heartwick.pes.starterpack", event), ItemRule::StarterPack);
    EXPECT_EQ(RuleFor("heartwick.kitsune", event), ItemRule::Kitsune);
}

TEST(ItemRule, TheInventoryTakesOurItemsAndInAnEventOnlyItsOwn)
{
    const ItemContext event{OutfitTypes, true, "pes2start", "pes2finish"};
    // Inside the event, 500 diamonds are left alone while the event's pack and adult content are
    // still taken. Another game's id is turned down either way, even when it ends in the event's
    // pack name.
    const struct
    {
        const char* Id;
        bool Outside, Inside;
    } cases[] = {
        {"ca.heartwick.android.diamond500", true, false}, {"ca.heartwick.android.pes2start", true, true},
        {"ca.heartwick.android.nsfw", true, true},        {"ca.shared.tansypass", true, true},
        {"ca.othergame.diamond500", false, false},        {"ca.othergame.pes2start", false, false},
    };
    for (const auto& [id, outside, inside] : cases)
    {
        EXPECT_EQ(InventoryTakes(id, {OutfitTypes}), outside) << id;
        EXPECT_EQ(InventoryTakes(id, event), inside) << id;
    }
}
} // namespace
} // namespace heartwick
