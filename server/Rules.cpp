#include "Rules.h"

#include "Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace server
{
using nlohmann::json;

void from_json(const json& source, Grant& grant)
{
    grant = {source.at("ItemId").get<std::string>(), source.value("Quantity", std::int64_t{1}),
             source.value("Consumable", false)};
}

void from_json(const json& source, Product& product)
{
    product = {source.at("ItemID").get<std::string>(), source.value("Consumable", false),
               source.value("/Metadata/AdditionalItems"_json_pointer, std::vector<std::string>{}), source.dump()};
}

namespace
{
template <class T>
void LoadFile(const std::filesystem::path& file, T& target)
{
    const auto text = ReadFile(file);
    if (!text)
        throw std::runtime_error("Can't read " + file.string() + ".");
    try
    {
        json::parse(*text).get_to(target);
    }
    catch (const json::exception& error)
    {
        throw std::runtime_error(file.string() + " is damaged: " + error.what());
    }
}
// A count of none or less would give nothing, and in the inventory would swallow what later grants of the item bring.
// A game reads at most a signed 32-bit count.
void CheckCoupons(const std::filesystem::path& file, const std::map<std::string, std::vector<Grant>>& coupons)
{
    for (const auto& [code, grants] : coupons)
        for (const Grant& grant : grants)
            if (grant.Quantity < 1 || grant.Quantity > MaxQuantity)
                throw std::runtime_error(fmt::format("{} is damaged: the coupon \"{}\" gives {} a count of {}, where a "
                                                     "count is from 1 to {}.",
                                                     file.string(), code, grant.ItemId, grant.Quantity, MaxQuantity));
}
} // namespace

Rules Rules::Load(const std::filesystem::path& folder)
{
    Rules rules;
    LoadFile(folder / "catalog.json", rules.Catalog);
    LoadFile(folder / "title-data.json", rules.TitleData);
    LoadFile(folder / "coupons.json", rules.Coupons);
    LoadFile(folder / "purchases.json", rules.Purchases);
    // A back-end may run no polls at all.
    if (std::filesystem::exists(folder / "polls.json"))
        LoadFile(folder / "polls.json", rules.Polls);
    if (const std::filesystem::path ads = folder / "ads-config.json"; std::filesystem::exists(ads))
    {
        json config;
        LoadFile(ads, config);
        if (!config.is_object())
            throw std::runtime_error(ads.string() + " is damaged: it holds no object.");
        rules.AdsConfig = config.dump();
    }
    if (std::filesystem::exists(folder / "event-rewards.json"))
        LoadFile(folder / "event-rewards.json", rules.EventRewards);
    CheckCoupons(folder / "coupons.json", rules.Coupons);
    return rules;
}
} // namespace server
