/*
 * Has every active girl check her store button when the catalogue is requested.
 */
#include "romance/CatalogueAnswers.h"

#include "content/integration/VantrelIntegration.h"
#include "romance/character/Girl.h"

namespace heartwick
{
namespace
{

bool answeringCatalogue = false;

void CheckStoreButtons()
{
    for (const Ref<Girl>& girl : Girl::ActiveGirls)
        if (girl)
            girl->CheckStoreButton();
}

} // namespace

void AnswerCatalogueRequests()
{
    // The exchange returns the flag's old value while setting it, so a repeated call adds no
    // second listener.
    if (std::exchange(answeringCatalogue, true))
        return;
    VantrelIntegration::OnCatalogRequested.AddListener(Static, &CheckStoreButtons);
}

} // namespace heartwick
