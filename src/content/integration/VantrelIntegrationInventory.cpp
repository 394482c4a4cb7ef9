/*
 * Reads the player's inventory, applies it to the game and keeps the record of granted items. A
 * reply travels from ConsumeVantrelInventory through OnInventory, which waits for the game to be
 * ready, to ReplaceInventory, which wipes the old records and has ApplyCache rebuild them. The
 * cached list lets the same items be applied later without asking the back-end. Records are loaded
 * from the preferences on first use, and changes to them last only once SaveItems has run.
 */
#include "content/backend/SkippedItem.h"
#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "content/integration/WhenGameReady.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"

namespace heartwick::VantrelIntegration
{
namespace
{
constexpr std::string_view ItemsKey = "VantrelAwardedItems";
constexpr std::string_view LegacyItemsKey = "PlayfabAwardedItems";
constexpr int LegacyItemCount = 32;

std::optional<AutoResizeBitArray> serverItems;
std::optional<std::vector<InventoryItem>> cachedInventory;

AutoResizeBitArray& Items()
{
    if (!serverItems)
        LoadServerItems();
    return *serverItems;
}

void MigrateLegacyItems()
{
    // Each bit of the old number is one item: a value of 5 sets items 0 and 2.
    const int flags = PlayerPrefs::GetInt(LegacyItemsKey);
    for (int item = 0; item < LegacyItemCount; ++item)
        serverItems->Set(item, (flags & Bit32(item)) != 0);
    // The new record is written before the old key goes, so the items are held under one of them
    // throughout.
    SaveItems();
    PlayerPrefs::DeleteKey(LegacyItemsKey);
}

// These are consumed on the back-end when applied, so applying them a second time would send a
// second request.
bool IsUsedUp(const InventoryItem& item)
{
    return Contains(item.ItemId, "refund") || Contains(item.ItemId, "diamond");
}

// Applies each item, and says which of them granted anything. The list is a copy, which a grant cannot change.
std::vector<bool> ApplyAll(const std::vector<InventoryItem> items)
{
    std::vector<bool> granted;
    for (const InventoryItem& item : items)
    {
        // One bad item must not stop the rest. It still adds an entry, because callers match the
        // results to the items by index.
        try
        {
            granted.push_back(ConsumeVantrelItem(item));
        }
        catch (const std::exception& error)
        {
            LogSkippedItem(item.ItemId, error.what());
            granted.push_back(false);
        }
    }
    return granted;
}

void WithdrawAdultContent()
{
    GameState::NSFW = false;
    OnAdultContentWithdrawn.Invoke();
}

// Applies the cached items, and says which of them granted anything.
std::vector<bool> ApplyCache()
{
    // A copy, since the cache shrinks below while the results refer to positions in the full list.
    const std::vector<InventoryItem> items = *cachedInventory;
    const std::vector<bool> granted = ApplyAll(items);
    // An outfit may be listed before the character who wears it, so what is kept is applied once more. What granted
    // nothing would grant nothing again.
    std::vector<InventoryItem> again;
    for (std::size_t item = 0; item < items.size(); ++item)
        if (granted[item] && !IsUsedUp(items[item]))
            again.push_back(items[item]);
    // Keeps a later ConsumeCachedVantrelInventory from consuming them again.
    std::erase_if(*cachedInventory, IsUsedUp);
    ApplyAll(again);
    SaveItems();
    // Judged after both passes, when any item that allows the content has had its say.
    if (GameState::NSFW && !GameState::NSFWAllowed)
        WithdrawAdultContent();
    return granted;
}

// Whether an item that was not held before granted anything. An id is held as often as it was listed.
bool GrantedAnew(const std::vector<InventoryItem>& before, const std::vector<InventoryItem>& items,
                 const std::vector<bool>& granted)
{
    std::map<std::string_view, int> held;
    for (const InventoryItem& item : before)
        ++held[item.ItemId];
    // With an id held once and now listed twice, the first takes the count from 1 to 0 and the
    // second is new. The decrement stands left of && so that items which granted nothing are
    // counted too.
    for (std::size_t item = 0; item < items.size(); ++item)
        if (held[items[item].ItemId]-- <= 0 && granted[item])
            return true;
    return false;
}

void ReplaceInventory(std::vector<InventoryItem> items, const std::vector<InventoryItem>& before,
                      const Callback<InventoryNews>& onApplied)
{
    // Items that are no longer in the inventory lose their effect here; those still listed win it
    // back in ApplyCache.
    ClearItems();
    GameState::NSFWAllowed = false;
    cachedInventory = items;
    const std::vector<bool> granted = ApplyCache();
    VantrelLoaded.Set(true);
    onApplied(GrantedAnew(before, items, granted) ? InventoryNews::Granted : InventoryNews::Nothing);
}

void OnInventory(const GetUserInventoryResponse& reply, std::vector<InventoryItem> before,
                 Callback<InventoryNews> onApplied)
{
    // The cache and the records stay as they were.
    if (reply.Error)
        return onApplied(InventoryNews::Unread);
    WhenGameReady([items = reply.Items, before = std::move(before), onApplied = std::move(onApplied)] {
        ReplaceInventory(items, before, onApplied);
    });
}
} // namespace

void ConsumeVantrelInventory(Callback<InventoryNews> onApplied)
{
    // Taken when the request is sent, so the comparison is with what was held then. Diamonds and
    // refunds have left the cache by that time and count as new whenever they are listed.
    const auto onReply = [before = cachedInventory.value_or(std::vector<InventoryItem>{}),
                          onApplied = std::move(onApplied)](const GetUserInventoryResponse& reply) {
        OnInventory(reply, before, onApplied);
    };
    VantrelClient::Instance().GetUserInventory({Static, onReply});
}

void ConsumeCachedVantrelInventory()
{
    if (cachedInventory)
        ApplyCache();
}

bool HasItem(ServerItem item)
{
    return Items()[static_cast<int>(item)];
}

void AwardItem(ServerItem item)
{
    Items().Set(static_cast<int>(item));
}

void ClearItems()
{
    Items().SetAll(false);
}

void SaveItems()
{
    PlayerPrefs::SetString(ItemsKey, Items().ToBase64());
}

void LoadServerItems()
{
    // Filled first, because MigrateLegacyItems writes to it and then saves through Items(), which
    // would start loading again if it were still empty. Saved text that cannot be decoded leaves
    // this blank array in place.
    serverItems.emplace(ServerItemCount);
    if (PlayerPrefs::HasKey(LegacyItemsKey))
        MigrateLegacyItems();
    else if (const std::string saved = PlayerPrefs::GetString(ItemsKey); !Trim(saved).empty())
        serverItems = AutoResizeBitArray::FromBase64(saved).value_or(*serverItems);
}
} // namespace heartwick::VantrelIntegration
