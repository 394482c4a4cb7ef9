#include "conversations/phone/Cellphone.h"

#include "content/integration/ServerItem.h"
#include "content/integration/VantrelIntegration.h"
#include "core/hub/GameState.h"
#include "driver/Driver.h"
#include "romance/character/Girl.h"
#include "services/mobile/DeeplinkManager.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

constexpr short DadosNumber = 21;

// A Lover's number is offered once he is a Lover, and usable once bought; below Lover it is not even shown.
TEST(Cellphone, OffersALoversNumberAndOpensItOnceBought)
{
    Driver game;
    game.Play("include phone/phone-player.inc\nready");
    Girl& dado = *Girl::FindGirl(GirlName::Dado);
    const struct
    {
        int Love;
        bool Bought;
        bool Visible, Buyable, Unlocked;
    } cases[] = {
        {7, false, false, false, false}, {7, true, false, false, false}, {8, false, true, true, false},
        {8, true, true, false, true},    {9, true, true, false, true},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(fmt::format("love {}, bought {}", each.Love, each.Bought));
        dado.SetLove(each.Love);
        VantrelIntegration::FlingPurchases = each.Bought ? PhoneFlingPurchases::Dado : PhoneFlingPurchases::Unknown;
        EXPECT_EQ(GameState::GetCellphone()->IsVisible(DadosNumber), each.Visible);
        EXPECT_EQ(Cellphone::NeedsPurchasing(DadosNumber), each.Buyable);
        EXPECT_EQ(Cellphone::IsUnlocked(DadosNumber), each.Unlocked);
    }
    // An id that no row has is neither.
    EXPECT_FALSE(Cellphone::IsUnlocked(77));
    EXPECT_FALSE(Cellphone::IsVisible(77));
}

void OpenPhoneByLink(Driver& game)
{
    GameState::currentState->Get<DeeplinkManager>()->Open("https://heartwick.example/open?p=cellphone");
    game.Wait(1);
}

TEST(Cellphone, ALinkOpensThePhoneOnceItsTabHasAppeared)
{
    Driver game;
    game.Play("include phone/phone-player.inc\nready");
    ASSERT_TRUE(game.IsShown("Bottom UI/FlingsBTN"));
    OpenPhoneByLink(game);
    EXPECT_TRUE(game.IsShown("Cellphone/Phone UI/Contacts"));
}

TEST(Cellphone, ALinkDoesNotOpenAPhoneThatHasNotAppeared)
{
    Driver game;
    game.Play("include returning-player.inc\nready");
    ASSERT_FALSE(game.IsShown("Bottom UI/FlingsBTN"));
    OpenPhoneByLink(game);
    EXPECT_FALSE(game.IsShown("Cellphone"));
}

} // namespace
} // namespace heartwick
