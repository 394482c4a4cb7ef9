/*
 * Scene paths for the store's nodes, so that code names a place instead of spelling it out. Each
 * path starts from the node that its group's comment gives and has to be looked up from there: the
 * bundles' paths go on from BundlesTab, the skip reset's two from SkipResetTab. Nothing but the
 * names ties them to the scene, so a renamed node needs its paths changed here.
 */
#pragma once

#include "store/PurchaseType.h"

#include <string>
#include <string_view>

// Where the store's objects are in the scene.
namespace heartwick::StorePath
{

// From the canvas.
inline constexpr std::string_view StarterPack =
    "Store Revamp/Content/Bundles Content/Regular Bundles Scroll View/Content/Starter Pack";

// From the store page.
inline constexpr std::string_view PesStoreBundle =
    "Content/Bundles Content/Value Bundles Scroll View/Content/PES Storebundle";
inline constexpr std::string_view BundlesTab = "Content/Bundles Content";
inline constexpr std::string_view BoostsTab = "Content/Special Content/Speed Boosts";
// This path and the two below it go on from BoostsTab, so a rename of that node has to be made in
// all four.
inline constexpr std::string_view SpeedBoostsPanel =
    "Content/Special Content/Speed Boosts/Speed Boosts/Layout/Selection";
inline constexpr std::string_view PesBoostsPanel = "Content/Special Content/Speed Boosts/PES Boosts/Layout/Selection";
inline constexpr std::string_view ConsumableBoostsPanel =
    "Content/Special Content/Speed Boosts/Consumable Boosts/Layout/Selection";
inline constexpr std::string_view TimeSkipPanel = "Content/Special Content/Time Skips/Parent/Layout/Selection";
inline constexpr std::string_view TimeBlocksTab = "Content/Special Content/Time Blocks";
// Lies inside TimeBlocksTab, so it can be seen only while that node is active too.
inline constexpr std::string_view TutorialTab = "Content/Special Content/Time Blocks/Tutorial Time Blocks";
inline constexpr std::string_view SkipResetTab = "Content/Special Content/Skip Reset";
inline constexpr std::string_view DiamondsScrollView = "Content/Currency Content/Diamonds";
// Lies in the scroll view's content, while NoConnectionDiamonds lies beside that content, so the
// packs can be hidden without hiding the message that replaces them.
inline constexpr std::string_view DiamondsTab = "Content/Currency Content/Diamonds/Content/Diamonds Tab";
inline constexpr std::string_view DiamondsSaleBanner = "Content/Currency Content/Sale";
inline constexpr std::string_view NoConnection = "Content/No Connection";
inline constexpr std::string_view NoConnectionDiamonds = "Content/Currency Content/Diamonds/No Connection";

// From the skip-reset tab.
inline constexpr std::string_view SkipResetBoost = "Parent/Layout/Text/Expected Boost";
inline constexpr std::string_view SkipResetButton = "Parent/Layout/Button";

// From the bundles tab. A character's name goes at {0}.
inline constexpr std::string_view TimeLord = "Regular Bundles Scroll View/Content/Time Lord Bundle";
inline constexpr std::string_view FullVoices = "Regular Bundles Scroll View/Content/Voice Bundle";
inline constexpr std::string_view OutfitsLabel = "Regular Bundles Scroll View/Content/Outfits Label";
inline constexpr std::string_view RevuvDeluxeDate = "Value Bundles Scroll View/Content/Revuv Date Bundle";
inline constexpr std::string_view Kitsune = "Value Bundles Scroll View/Content/Kitsune Bundle";
inline constexpr std::string_view Virevidozure = "Value Bundles Scroll View/Content/Virevidozure Bundle";
// A pattern, not yet a path: the name has to be formatted in before the lookup.
inline constexpr std::string_view DLCBoyBundle = "Value Bundles Scroll View/Content/{0} Bundle";
inline constexpr std::string_view LTEBoyBundle = "LTE Scroll View/Content/LTE Pair/{0} Bundle";
inline constexpr std::string_view LTEPair = "LTE Scroll View/Content/LTE Pair";
inline constexpr std::string_view LTENothingOnOffer = "LTE Scroll View/Content/Empty";
inline constexpr std::string_view PhoneFlingsBundle = "Phone Flings Scroll View/Content/{0} Bundle";

// Puts what BundleSubject gives for the type in front of " Bundle". Unlike the constants, the
// result is a new string on each call, so a caller that keeps a view of it has to keep the string
// as well.
inline std::string OutfitBundle(PurchaseType type)
{
    return "Regular Bundles Scroll View/Content/Outfits Layout/" + std::string(BundleSubject(type)) + " Bundle";
}

} // namespace heartwick::StorePath
