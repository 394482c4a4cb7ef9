/*
 * Lists the current character's gifts followed by the outfits, eight tiles to a page. Init creates
 * missing tiles, fetches both lists, fills or hides the tiles and then sets the footer from what
 * they show. Turning a page runs Init again, so the lists reflect the character's present state.
 * UpdateGifts runs at the end of Init and on every frame to refresh which tiles respond.
 */
#include "romance/gifts/Gifting.h"

#include "core/data/Universe.h"
#include "core/format/Text.h"
#include "engine/storage/Resources.h"
#include "presentation/language/Translations.h"
#include "romance/RomanceSound.h"
#include "romance/character/Girl.h"
#include "romance/gifts/Gift.h"
#include "romance/gifts/GiftCatalogue.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

constexpr std::size_t Columns = 2;
constexpr std::size_t TilesPerPage = 8;
constexpr Vec2 FirstTile{-126, 82};
constexpr Vec2 TileStep{150, -66};

// Outfits of one kind share an icon.
SpritePtr OutfitIcon(const OutfitModel& outfit)
{
    // Keys are lowercased to match the icon names, and an outfit with no icon of its own falls
    // back to the store's gift picture.
    const SpritePtr icon = Resources::FindSprite("outfit_" + ToLower(outfit.SpriteKey));
    return icon ? icon : Resources::LoadSprite("store_gift");
}

} // namespace

void Gifting::Describe(Fields& fields)
{
    fields("Prefab", Prefab);
}

void Gifting::InitPrefabs()
{
    // Counting from the tiles that exist makes repeated calls harmless: they are created once and
    // reused afterwards.
    for (std::size_t i = giftPrefabs.size(); i < TilesPerPage; ++i)
    {
        Node& tile = Prefab.Instantiate(At("Dialog/Gifts"));
        // Tiles run left to right, then down: tile 3 is in column 1 and row 1, at (24, 16).
        tile.SetLocalPosition(FirstTile + TileStep * Vec2(i % Columns, i / Columns));
        giftPrefabs.push_back(tile.Get<Gift>());
    }
}

void Gifting::Init(int page)
{
    InitPrefabs();
    GetNode().SetActive(true);

    const auto gifts = GiftCatalogue::GiftsFor(Girls::CurrentGirl->Love());
    const auto outfits = GiftCatalogue::OutfitsFor(*Girls::CurrentGirl);
    const std::size_t entries = gifts.size() + outfits.size();
    // This rounds up, so 25 entries need (25 + 7) / 8 = 4 pages. An empty list still counts as one
    // page, which keeps the modulo in TurnPage from dividing by zero.
    pages = std::max(1, static_cast<int>((entries + TilesPerPage - 1) / TilesPerPage));
    currentPage = page;

    bool outfitShown = false;
    std::size_t entry = static_cast<std::size_t>(page) * TilesPerPage;
    for (const Ref<Gift>& tile : giftPrefabs)
    {
        tile->GetNode().SetActive(entry < entries);
        // Both lists share one running index. With 22 gifts, page 2 starts at entry 16 and shows
        // gifts 16 to 21, then outfits 0 and 1.
        if (entry < gifts.size())
        {
            tile->Init(*gifts[entry]);
        }
        else if (entry < entries)
        {
            const OutfitModel& outfit = *outfits[entry - gifts.size()];
            tile->Init(outfit, OutfitIcon(outfit));
            outfitShown = true;
        }
        ++entry;
    }
    ShowFooter(outfitShown);
    UpdateGifts();
}

void Gifting::ShowFooter(bool outfitShown)
{
    const GirlType type = Girls::CurrentGirl->Data->GirlType;
    At<Label>("Dialog/Page Text")
        .SetText(Format(Translations::GetTranslation("ui_gift_page", "Pg {0}/{1}"), currentPage + 1, pages));

    // Tiles fill in order, so if the first of the last row is hidden the one beside it is too. The
    // tiles must therefore be set before this runs.
    const bool lastRowIsEmpty = !giftPrefabs[TilesPerPage - Columns]->GetNode().ActiveSelf();
    At("Dialog/Store Deeplink")
        .SetActive(Universe::Rules().SellsMainBundles && type == GirlType::Core && lastRowIsEmpty);

    Label& disclaimer = At<Label>("Dialog/Disclaimer");
    const char* key = IsAnyOf(type, GirlType::LTE | GirlType::MobileEdgeCase) ? "uielement_162" : "uielement_615";
    disclaimer.SetText(Translations::GetTranslation(key, "Outfits wearable at Lover +1 level"));
    disclaimer.GetNode().SetActive(outfitShown);
}

void Gifting::NextPage()
{
    TurnPage(1);
}

void Gifting::PrevPage()
{
    TurnPage(-1);
}

void Gifting::TurnPage(int step)
{
    // Adding pages keeps the value from going negative: back from page 0 of 4 gives (0 - 1 + 4) %
    // 4 = 3, the last page.
    Init((currentPage + step + pages) % pages);
    RomanceSound::Play(AudioFile::Arrow1);
}

void Gifting::UpdateGifts()
{
    if (!Girls::CurrentGirl)
        return;
    // Hidden tiles are skipped, as they may hold no model yet or one from an earlier page.
    for (const Ref<Gift>& tile : giftPrefabs)
        if (tile->GetNode().ActiveInHierarchy())
            tile->UpdateInteractable();
}

} // namespace heartwick
