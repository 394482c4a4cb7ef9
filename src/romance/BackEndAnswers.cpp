/*
 * Subscribes the characters to the back-end's catalogue and adult content events, and answers its
 * preregistration award with CheckMobilePrereg.
 */
#include "romance/BackEndAnswers.h"

#include "content/integration/VantrelIntegration.h"
#include "core/hub/GameState.h"
#include "romance/album/Album.h"
#include "romance/character/Girl.h"
#include "romance/character/Preregistration.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

bool answeringBackEnd = false;

void CheckStoreButtons()
{
    for (const Ref<Girl>& girl : Girl::ActiveGirls)
        if (girl)
            girl->CheckStoreButton();
}

// Reloads assets just for the girls whose button can be pressed; empty entries and those without a
// button are passed over. The pinups load as a task of the game state, so without one that step
// and the screen's refresh are left out.
void LoadTamerPictures()
{
    for (const Ref<Girl>& girl : Girl::ActiveGirls)
        if (const Ref<Button> button = girl ? girl->Get<Button>() : nullptr; button && button->Interactable())
            girl->LoadAssets();
    if (const Ref<GameState> hub = GameState::currentState)
    {
        hub->StartTask(Album::LoadPinups());
        Girls::Current()->SetGirl();
    }
}

} // namespace

void AnswerBackEndForCharacters()
{
    // Sets the flag and reads its old value in one step, so a second call leaves before it adds
    // the listeners again.
    if (std::exchange(answeringBackEnd, true))
        return;
    VantrelIntegration::OnCatalogRequested.AddListener(Static, &CheckStoreButtons);
    VantrelIntegration::OnAdultContentWithdrawn.AddListener(Static, &LoadTamerPictures);
    VantrelIntegration::AwardMobilePreregistration.Answer(&CheckMobilePrereg);
}

} // namespace heartwick
