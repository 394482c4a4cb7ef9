#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class Gift;

// The popup that offers the current character's gifts and outfits, a page at a time.
class Gifting : public Component
{
public:
    void Init(int page);
    void NextPage();
    void PrevPage();
    // Refreshes which tiles can be tapped.
    void UpdateGifts();

    void Describe(Fields& fields) override;
    void Update() override { UpdateGifts(); }

    engine::Prefab Prefab;

private:
    void InitPrefabs();
    void TurnPage(int step);
    void ShowFooter(bool outfitShown);

    std::vector<Ref<Gift>> giftPrefabs;
    int currentPage = 0;
    int pages = 1;
};

} // namespace heartwick
