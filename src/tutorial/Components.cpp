/*
 * Adds the tutorial's components to the registry by name, binds their named actions to methods,
 * and hooks up the guide's cues in the same call.
 */
#include "engine/scene/Registry.h"
#include "tutorial/GuideCues.h"
#include "tutorial/IntroProvider.h"
#include "tutorial/IntroScreen.h"
#include "tutorial/ModernIntro.h"
#include "tutorial/SillyLoadingSpinner.h"
#include "tutorial/TutorialArrow.h"

namespace heartwick
{

void RegisterTutorial(Registry& registry)
{
    // A repeated registration doesn't subscribe the cues twice, as FollowGuideCues returns early
    // after its first run.
    FollowGuideCues();
    registry.Add<IntroScreen>("IntroScreen").Action("NextButton", &IntroScreen::NextButton);
    registry.Add<IntroProvider>("IntroProvider")
        .Action("OnClick", &IntroProvider::OnClick)
        .Action("Skip", &IntroProvider::Skip)
        .Action("CheckShowLocalizationDisclaimer", &IntroProvider::CheckShowLocalizationDisclaimer);
    registry.Add<ModernIntro>("ModernIntro");
    registry.Add<SillyLoadingSpinner>("SillyLoadingSpinner");
    registry.Add<TutorialArrow>("TutorialArrow");
}

} // namespace heartwick
