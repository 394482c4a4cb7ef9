#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Tags something that the store sells, so that telemetry hears when it is seen and tapped.
class StoreItem final : public Component
{
public:
    // A catalogue id, or the name of a purchase type.
    std::string ItemId;

    // Reports the page with the items that it shows.
    static void OnStoreItemsChanged(std::string_view pageId);

    void Describe(Fields& fields) override { fields("ItemId", ItemId); }
    void Start() override;

private:
    void OnClicked();

    // In display order. Absent until a page has been reported.
    static inline std::optional<std::vector<Ref<StoreItem>>> currentlyActiveItems;
};

} // namespace heartwick
