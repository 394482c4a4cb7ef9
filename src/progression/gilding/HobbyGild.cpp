/*
 * Offers a permanent speed boost for one job or hobby and applies it once it is paid for. Init
 * passes the chosen item through Offer, which fills and opens the dialog, and then remembers the
 * item; AcceptPurchase asks for the payment, and OnPaid boosts the remembered item and closes the
 * dialog.
 */
#include "progression/gilding/HobbyGild.h"

#include "core/economy/PlayerResources.h"
#include "core/format/Text.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "presentation/events/PesManager.h"
#include "presentation/language/Translations.h"
#include "presentation/screens/PurchasePopups.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/jobs/Job2.h"

namespace heartwick
{

using Translations::GetTranslation;

namespace
{

std::string CurrencyName()
{
    // The event that the player is in, the only one held as active, pays in its own currency.
    if (PesManager::ActivePES)
        return PesManager::ActiveCurrencyName(true);
    return GetTranslation("uielement_356", "Diamonds");
}

} // namespace

HobbyGild& HobbyGild::Instance()
{
    return GameState::currentState->At<HobbyGild>("Popups/Skip Level Popup");
}

void HobbyGild::Init(Hobby2& hobby)
{
    // A refused offer returns before the selection is touched.
    if (!Offer(hobby.Gilded,
               GetTranslation("uielement_668", "Spend {0} to apply a permanent x{1} speed boost to this hobby?")))
        return;
    selectedHobby = hobby;
    // Just one selection may be set: AcceptPurchase and OnPaid test selectedHobby first, so a
    // hobby left over from an earlier offer would take a job's boost.
    selectedJob = nullptr;
}

void HobbyGild::Init(Job2& job)
{
    if (!Offer(job.Gilded,
               GetTranslation("uielement_658", "Spend {0} to apply a permanent x{1} speed boost to this job?")))
        return;
    selectedJob = job;
    selectedHobby = nullptr;
}

bool HobbyGild::Offer(bool gilded, const std::string& question)
{
    if (gilded)
        return false;
    // Too few diamonds lead to the diamond offer in place of this dialog.
    if (PlayerResources::Diamonds() < Gilding::Cost())
    {
        PurchasePopups::OfferDiamonds(Gilding::Cost());
        return false;
    }

    At<Label>("Dialog/Box 1/Text 2")
        .SetText(Format(GetTranslation("uielement_144", "x{0} Speed Boost"), Gilding::Multiplier()));
    At<Label>("Dialog/Box 2/Text 1").SetText(Format(question, CurrencyName(), Gilding::Multiplier()));
    At<Label>("Dialog/Pay Button/Text").SetText(ToText(Gilding::Cost()));
    GetNode().SetActive(true);
    return true;
}

void HobbyGild::AcceptPurchase()
{
    Utilities::PurchaseDetails details;
    details.ItemType = selectedHobby ? "hobby_gild" : "job_gild";
    details.ItemId =
        selectedHobby ? Format("hobby_{0}", selectedHobby->Data->Id) : Format("job_{0}", selectedJob->Data->Id);
    PurchasePopups::Confirm(Gilding::Cost(), {this, &HobbyGild::OnPaid}, details);
}

void HobbyGild::OnPaid()
{
    // The boost is added here, after payment, never in AcceptPurchase.
    if (selectedHobby)
        selectedHobby->AddMultiplier();
    else
        selectedJob->AddMultiplier();
    GetNode().SetActive(false);
}

} // namespace heartwick
