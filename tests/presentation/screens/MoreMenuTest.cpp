/*
 * Redeems coupons through the running game's menu, against a stub server, and checks what the
 * player is told, given and what is logged. The fixture gives every path a canned reply and leaves
 * the menu open. A test calls Hold and then Redeem, because the gift shows in the inventory and
 * not in the coupon's own reply, which stays empty.
 */
#include "presentation/screens/MoreMenu.h"

#include "core/economy/PlayerResources.h"
#include "driver/Driver.h"
#include "platform/Config.h"
#include "support/Headless.h"
#include "support/StubServer.h"

#include <nlohmann/json.hpp>

namespace heartwick
{
namespace
{

constexpr std::string_view Popup = "Popups/More/Redeem Coupon Popup";

// The coupon popup, against a back-end whose inventory the test fills. The player holds the voices already.
class CouponPopup : public testing::Test
{
protected:
    // The members are built before this body runs, so the server already has its URL. The script
    // comes last because the game needs the URL, the replies and the first inventory once it
    // starts to play.
    CouponPopup()
    {
        platform::GetConfig().BackendUrl = server.Url();
        server.On("login/LoginWithAndroid", {{R"({"VantrelId": 7, "AuthToken": "h.e30.s"})"}});
        server.On("client/GetTime", {{R"({"Time": "2027-01-04T12:00:00Z"})"}});
        for (const char* path : {"client/GetTitleData", "client/ConsumeUserItem", "client/GetUserInfo",
                                 "client/GetUserData", "client/SetUserData", "client/GetDynamoUserSession",
                                 "purchase/GetFilteredCatalog", "tracking/v1/TrackEvent", "client/RedeemCoupon"})
            server.On(path, {{R"({"Data": {}})"}});
        Hold({{"fullvoices", 1}});
        game.Play("include returning-player.inc\nready\nwait 1\ninclude core/open-menu.inc");
    }

    // What the inventory holds from now on.
    void Hold(const std::vector<std::pair<std::string, int>>& items)
    {
        // Starts from an explicit array, so that an empty list is sent as [] and not as null.
        nlohmann::json reply = {{"Items", nlohmann::json::array()}};
        for (const auto& [key, quantity] : items)
            reply["Items"].push_back({{"ItemId", "ca.quillmere.heartwick.android." + key}, {"Quantity", quantity}});
        server.On("client/GetUserInventory", {{reply.dump()}});
    }

    // Taps the field before typing, to give it the input, and waits a second for the replies. It
    // does not close the Empty Dialog, which is left to the caller.
    void Redeem()
    {
        game.Play(fmt::format(R"(tap "Popups/More/More Panel/Coupon Button"
                                 tap "{0}/Dialog/InputField"
                                 type gift
                                 tap "{0}/Dialog/Accept Button"
                                 wait 1)",
                              Popup));
    }

    // Declared before the game, so it is destroyed after it and outlives whatever the game still
    // asks on its way out.
    StubServer server;
    Driver game;
};

TEST_F(CouponPopup, ACouponThatGaveNothingSaysSo)
{
    // The rows share one running game, so each inventory is seen after the one before it. The time
    // blocks therefore stay in the later rows, and the last row differs from what is known to be
    // granted only by its 25 diamonds.
    const struct
    {
        const char* Gave;
        // The inventory after the coupon.
        std::vector<std::pair<std::string, int>> Held;
        bool GaveNothing;
    } cases[] = {
        {"what the player held", {{"fullvoices", 1}}, true},
        {"time blocks, which no grant knows", {{"fullvoices", 1}, {"timeblocks.large", 1}}, true},
        {"no diamonds and a stranger",
         {{"fullvoices", 1}, {"timeblocks.large", 1}, {"diamond500", 0}, {"sparkle", 1}},
         true},
        {"diamonds", {{"fullvoices", 1}, {"timeblocks.large", 1}, {"diamond25", 1}}, false},
    };
    const int diamonds = PlayerResources::Diamonds();
    for (const auto& [gave, held, gaveNothing] : cases)
    {
        SCOPED_TRACE(gave);
        Hold(held);
        Redeem();
        if (gaveNothing)
        {
            game.Play(fmt::format(R"(expect shown "{0}/Empty Dialog"
                                     expect text "{0}/Empty Dialog/Text" = "This coupon didn't give you anything."
                                     expect fits "{0}/Empty Dialog"
                                     tap "{0}/Empty Dialog/Accept Button")",
                                  Popup));
        }
        // Holds on both ways: a coupon that gave something closes the popup by itself, an empty
        // one once its dialog is accepted.
        game.Play(fmt::format(R"(expect hidden "{0}")", Popup));
    }
    // Only the last row may pay. The entry "diamond500" with quantity 0 must add nothing.
    EXPECT_EQ(PlayerResources::Diamonds(), diamonds + 25);
}

// The code sent is logged a character at a time, as it was sent: lower-cased and trimmed.
TEST_F(CouponPopup, LogsTheCodeThatItSendsACharacterAtATime)
{
    ErrorLog log(true);
    game.Play(fmt::format(R"(tap "Popups/More/More Panel/Coupon Button"
                             tap "{0}/Dialog/InputField"
                             type " Gé "
                             tap "{0}/Dialog/Accept Button"
                             wait 1)",
                          Popup));
    std::vector<std::string> logged;
    std::ranges::copy_if(log.Lines, std::back_inserter(logged),
                         [](const std::string& line) { return line.starts_with("CouponCode["); });
    // The spaces are gone and G became g, 103. The é is one entry, 233, although it takes two
    // bytes in UTF-8, so characters are logged and not bytes.
    EXPECT_EQ(logged, (std::vector<std::string>{"CouponCode[0] = 103", "CouponCode[1] = 233"}));
}

} // namespace
} // namespace heartwick
