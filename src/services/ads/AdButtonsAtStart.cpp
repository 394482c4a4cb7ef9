/*
 * Waits for AdManager to report that it is initialized, then sets the ad buttons once and
 * refreshes Adwatch.
 */
#include "services/ads/AdButtonsAtStart.h"

#include "core/data/Universe.h"
#include "core/save/TutorialProgress.h"
#include "romance/character/Girl.h"
#include "services/ads/AdManager.h"
#include "services/ads/Adwatch.h"

namespace heartwick
{

void ShowAdButtonsWhenReady(const Object& owner)
{
    AdManager::OnInitialized.AddListener(&owner, [&owner](bool initialized) {
        // A false report keeps the listener, so a later true still sets the buttons.
        if (!initialized)
            return;
        AdManager::OnInitialized.RemoveListeners(&owner);
        AdManager::SetAdButtons(!Universe::Rules().HasGuide || Girl::GetLove(GirlName::Dado) > 1 ||
                                TutorialProgress::Saved().HasBegun());
        Adwatch::CheckUpdateAdState();
    });
}

} // namespace heartwick
