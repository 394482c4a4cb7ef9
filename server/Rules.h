#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace server
{
// The most of one item that an inventory holds: a game reads a signed 32-bit count.
inline constexpr std::int64_t MaxQuantity = std::numeric_limits<std::int32_t>::max();

// Something that goes into a player's inventory.
struct Grant
{
    std::string ItemId;
    std::int64_t Quantity = 1;
    bool Consumable = false;
};

// One entry of the catalogue.
struct Product
{
    std::string ItemId;
    bool Consumable = false;
    std::vector<std::string> AdditionalItems;
    // The entry as it stands in the file, which is how games receive it.
    std::string Json;
};

// What the operator wrote into the rules folder: the things on offer, the same for every player.
struct Rules
{
    // Throws std::runtime_error, naming the file that is missing or damaged.
    static Rules Load(const std::filesystem::path& folder);

    std::vector<Product> Catalog;
    std::map<std::string, std::string> TitleData;
    std::map<std::string, std::vector<Grant>> Coupons;
    // From the name after "heartwick/Purchase" to the item id that the purchase leaves in the inventory.
    std::map<std::string, std::string> Purchases;
    // By poll id, the names of its answers; the answer at index k has the question id k + 1. From "polls.json", if any.
    std::map<std::string, std::vector<std::string>> Polls;
    // The ad configuration that a login hands out, as the file has it; empty when there is no ads-config.json.
    std::string AdsConfig;
    // For each event, the item that each bit of its bit map gives once it is set: {"event": {"3": "item"}}.
    // The file may be absent: then no event gives items.
    std::map<std::string, std::map<std::string, std::string>> EventRewards;
};
} // namespace server
