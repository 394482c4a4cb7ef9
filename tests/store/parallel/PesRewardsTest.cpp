#include "store/parallel/PesRewards.h"
#include "driver/Driver.h"
#include "engine/ui/Canvas.h"
#include "presentation/events/PesManager.h"
#include "presentation/motion/OnEnableEffect.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// The rows of an event's rewards come in one after the other, and all of them are whole once they are in; the list
// opens even when the event's package is already at hand and answers at once.
TEST(PesRewardsList, RowsComeInOneAfterTheOther)
{
    Driver game;
    game.Play("include parallel/bought-manor.inc");
    const std::shared_ptr<PesManager> manor = PesManager::FindLoaded("hw_pes1");
    ASSERT_TRUE(manor);
    const Ref<Node> parent = game.Find("Popups/PES Rewards/Parent");
    ASSERT_TRUE(parent);
    parent->Get<PesRewards>()->Init(manor);
    game.Wait(0.1);
    Node& list = parent->At("Dialog/Rewards");
    ASSERT_FALSE(list.Children().empty());
    const std::vector<Ref<OnEnableEffectChild>> effects = list.GetAllInChildren<OnEnableEffectChild>(true);
    ASSERT_EQ(effects.size(), list.Children().size());
    EXPECT_EQ(list.Get<OnEnableEffect>()->MyEffects.size(), effects.size());
    for (std::size_t i = 0; i < effects.size(); ++i)
        EXPECT_FLOAT_EQ(effects[i]->Offset, 0.2f + 0.05f * static_cast<float>(i)) << "row " << i;
    EXPECT_LT(list.Children().back()->Scale().x, 1);

    game.Wait(3);
    for (const Ref<Node>& row : list.Children())
    {
        EXPECT_FLOAT_EQ(row->Scale().x, 1) << row->Name();
        EXPECT_FLOAT_EQ(row->Get<CanvasGroup>()->Alpha(), 1) << row->Name();
    }
}

} // namespace
} // namespace heartwick
