#include "tutorial/GuideCues.h"

#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "progression/goals/Goals.h"
#include "progression/jobs/Job2.h"
#include "romance/character/Girl.h"
#include "tutorial/IntroScreen.h"
#include "tutorial/ModernIntro.h"

namespace heartwick
{
namespace
{

bool following = false;

void OnDiamondsGranted()
{
    if (const Ref<IntroScreen> guide = GameState::GetIntroScreen())
        guide->DiamondPurchase();
}

void OnFirstIncome()
{
    if (const Ref<IntroScreen> guide = GameState::GetIntroScreen())
        guide->JobFinished();
}

void OnEndingSceneWon(Ref<Girl> girl)
{
    if (const Ref<GameState> hub = GameState::currentState)
        if (const Ref<Node> intro = hub->Find("Popups/Modern Intro"))
            intro->Get<ModernIntro>()->Init(std::move(girl), Universe::ModernIntros["EndingScene"], false);
}

} // namespace

void FollowGuideCues()
{
    if (std::exchange(following, true))
        return;
    VantrelIntegration::OnDiamondsGranted.AddListener(Static, &OnDiamondsGranted);
    Job2::OnFirstIncome.AddListener(Static, &OnFirstIncome);
    Goals::OnEndingSceneWon.AddListener(Static, &OnEndingSceneWon);
}

} // namespace heartwick
