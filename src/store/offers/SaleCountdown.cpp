/*
 * When enabled during an announced sale, gets the server's time, aims the countdown at the end of
 * the sale and shows the node if that end is not past. Completion hides the node, updates the
 * catalogue data and then disables the sale tags.
 */
#include "store/offers/SaleCountdown.h"

#include "content/integration/VantrelIntegration.h"
#include "core/format/CountdownBehaviour.h"
#include "core/hub/GameState.h"
#include "core/time/ServerClock.h"
#include "store/Store2.h"

namespace heartwick
{

void SaleCountdown::OnEnable()
{
    if (Store2::IsSaleAnnounced())
        Utilities::CheckCachedServerTime({this, &SaleCountdown::OnServerTime});
}

void SaleCountdown::OnServerTime(bool)
{
    CountdownBehaviour& countdown = At<CountdownBehaviour>(".");
    countdown.EndDate = GameState::EndOfSale;
    if (GameState::EndOfSale < Utilities::ServerNow())
        return;
    countdown.OnCompleted = {this, &SaleCountdown::OnCompleted};
    GetNode().SetActive(true);
}

void SaleCountdown::OnCompleted()
{
    GetNode().SetActive(false);
    // Without a current game state, hiding the node is all that happens.
    if (!GameState::currentState)
        return;
    VantrelIntegration::UpdateCatalogData();
    Store2::Current()->DisableSaleTags();
    Store2::Current()->UpdateUI();
}

} // namespace heartwick
