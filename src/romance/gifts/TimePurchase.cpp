/*
 * Tells the player how many time blocks are missing and offers a way to the store. Offer finds the
 * popup under the current game state, fills it through Init and plays a sound; both click handlers
 * end by hiding it.
 */
#include "romance/gifts/TimePurchase.h"

#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "presentation/language/Translations.h"
#include "presentation/navigation/PanelScript.h"
#include "presentation/sound/Audio.h"

namespace heartwick
{

void TimePurchase::Offer(int requiredTimeBlocks)
{
    GameState::currentState->At<TimePurchase>("Popups/No Time Popup").Init(requiredTimeBlocks);
    Audio::Current()->PlayOnce(AudioFile::NotEnoughTime);
}

void TimePurchase::Init(int requiredTimeBlocks)
{
    GetNode().SetActive(true);
    // One block has a sentence of its own, so translations need not bend a plural form to fit.
    if (requiredTimeBlocks == 1)
        Text->SetText(Translations::GetTranslation("uielement_505", "You need an extra Time Block!"));
    else
        Text->SetText(Format(Translations::GetTranslation("uielement_559", "You need {0} extra Time Blocks!"),
                             requiredTimeBlocks));
}

void TimePurchase::OnClickDiamonds()
{
    GameState::currentState->Get<PanelScript>()->ClickStore();
    OnClickClose();
}

void TimePurchase::OnClickClose()
{
    GetNode().SetActive(false);
}

} // namespace heartwick
