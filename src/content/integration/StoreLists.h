#pragma once

#include "content/backend/CatalogItem.h"
#include "content/backend/VantrelItem.h"

#include <span>

namespace heartwick
{
// The catalogue, sorted into the lists that the store shows.
struct StoreLists
{
    // `platform` is the word in a regular product's id; a sale variant has it with "sale" appended.
    static StoreLists From(std::span<const CatalogItem> catalog, const std::string& platform);

    // The packs are ordered by price, the bundles as in the catalogue.
    std::vector<VantrelItem> Diamonds;
    std::vector<VantrelItem> SaleDiamonds;
    std::vector<VantrelItem> Bundles;
    // Every regular bundle, or its sale variant where it has one.
    std::vector<VantrelItem> SaleBundles;
    std::vector<VantrelItem> EventCurrency;
    std::optional<VantrelItem> EventStoreBundle;
    // Every diamond pack has a sale variant that differs from it.
    bool DiamondsOnSale = false;
};
} // namespace heartwick
