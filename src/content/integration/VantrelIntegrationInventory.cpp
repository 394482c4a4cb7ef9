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
    const int flags = PlayerPrefs::GetInt(LegacyItemsKey);
    for (int item = 0; item < LegacyItemCount; ++item)
        serverItems->Set(item, (flags & Bit32(item)) != 0);
    SaveItems();
    PlayerPrefs::DeleteKey(LegacyItemsKey);
}

bool IsUsedUp(const InventoryItem& item)
{
    return Contains(item.ItemId, "refund") || Contains(item.ItemId, "diamond");
}

void ApplyAll(const std::vector<InventoryItem> items)
{
    for (const InventoryItem& item : items)
    {
        try
        {
            ConsumeVantrelItem(item);
        }
        catch (const std::exception& error)
        {
            Log::Warning("Skipped the inventory item {}: {}", item.ItemId, error.what());
        }
    }
}

void WithdrawAdultContent()
{
    GameState::NSFW = false;
    OnAdultContentWithdrawn.Invoke();
}

void ReplaceInventory(std::vector<InventoryItem> items)
{
    ClearItems();
    GameState::NSFWAllowed = false;
    cachedInventory = std::move(items);
    ConsumeCachedVantrelInventory();
    VantrelLoaded.Set(true);
}

void OnInventory(const GetUserInventoryResponse& reply)
{
    if (!reply.Error)
        WhenGameReady([items = reply.Items] { ReplaceInventory(items); });
}
} // namespace

void ConsumeVantrelInventory()
{
    VantrelClient::Instance().GetUserInventory({Static, &OnInventory});
}

void ConsumeCachedVantrelInventory()
{
    if (!cachedInventory)
        return;
    ApplyAll(*cachedInventory);
    std::erase_if(*cachedInventory, IsUsedUp);
    // An outfit may be listed before the character who wears it.
    ApplyAll(*cachedInventory);
    SaveItems();
    if (GameState::NSFW && !GameState::NSFWAllowed)
        WithdrawAdultContent();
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
    serverItems.emplace(ServerItemCount);
    if (PlayerPrefs::HasKey(LegacyItemsKey))
        MigrateLegacyItems();
    else if (const std::string saved = PlayerPrefs::GetString(ItemsKey); !Trim(saved).empty())
        serverItems = AutoResizeBitArray::FromBase64(saved).value_or(*serverItems);
}
} // namespace heartwick::VantrelIntegration
