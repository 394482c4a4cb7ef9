#pragma once

namespace heartwick
{

// The three pages of the store's navigation bar.
enum class StoreCategories
{
    Currency,
    Bundles,
    Special
};

} // namespace heartwick
