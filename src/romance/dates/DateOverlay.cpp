/*
 * Displays the running date and passes the player's choice at its end back to that date. Begin
 * resets the view and remembers the date, ShowProgress moves the countdown, and ShowEnd swaps it
 * for the buttons. Close forgets the date, after which the button handlers do nothing. The running
 * flag ties the visible parts to the back key's lock.
 */
#include "romance/dates/DateOverlay.h"

#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "engine/ui/Layout.h"
#include "presentation/language/Translations.h"
#include "presentation/navigation/BackButtonController.h"
#include "presentation/screens/MobileFeaturesUtil.h"
#include "romance/dates/Date.h"

namespace heartwick
{
namespace
{

// Where the again button has its text and its icon, which make room for a diamond.
struct AgainLayout
{
    // Horizontal positions; the vertical one is set to 0.
    float TextX;
    float IconX;
};
constexpr AgainLayout ForCash{30, -145};
constexpr AgainLayout ForDiamonds{0, -165};

constexpr Insets TabletPadding{100, 100, 100, 110};

} // namespace

void DateOverlay::Describe(Fields& fields)
{
    fields("DateImage", DateImage);
    fields("GirlOverlay", GirlOverlay);
    fields("ProgressBar", ProgressBar);
    fields("TimeRemaining", TimeRemaining);
    fields("CountText", CountText);
    fields("CompleteButton", CompleteButton);
    fields("AgainButton", AgainButton);
}

void DateOverlay::Begin(Date& date)
{
    shownDate = date;
    At<Label>("Dialog/Header/Text").SetText(date.At<Label>("Title").Text());
    DateImage->SetSprite(date.DateImage);
    ShowCharacter(nullptr);
    ProgressBar->SetFillAmount(0);
    CountText->GetNode().SetActive(false);
    FitToScreen();
    // On a first start the node is still inactive, so SetRunning leaves the back key alone and
    // OnEnable locks it on activation. On a repeat the node is already active, so SetRunning does
    // the locking itself.
    SetRunning(true);
    GetNode().SetActive(true);
}

void DateOverlay::FitToScreen()
{
    if (MobileFeaturesUtil::IsWideAspect())
        DateImage->Get<AspectFitter>()->SetMode(AspectFitter::Mode::HeightSetsWidth);
    if (MobileFeaturesUtil::IsAspectCloseTo3by4())
        At<VerticalGroup>("Dialog").SetPadding(TabletPadding);
}

void DateOverlay::ShowCharacter(SpritePtr art)
{
    GirlOverlay->GetNode().SetActive(art != nullptr);
    GirlOverlay->SetSprite(std::move(art));
}

void DateOverlay::ShowProgress(float share, float realSecondsLeft)
{
    ProgressBar->SetFillAmount(share);
    // Halves go to the even neighbour, so 2.5 shows as 2 and 3.5 as 4.
    const auto seconds = SaturateCast<std::int64_t>(RoundHalfToEven(realSecondsLeft));
    TimeRemaining->SetText(Format(Translations::GetTranslation("uielement_644", "Time Remaining: {0}s"), seconds));
}

void DateOverlay::ShowEnd(bool paidWithDiamonds, const std::string& tally)
{
    SetRunning(false);
    CountText->SetText(tally);
    CountText->GetNode().SetActive(!tally.empty());

    const AgainLayout layout = paidWithDiamonds ? ForDiamonds : ForCash;
    AgainButton->At("Text").SetLocalPosition({layout.TextX, 0});
    AgainButton->At("Image").SetLocalPosition({layout.IconX, 0});
    AgainButton->At("Diamond Image").SetActive(paidWithDiamonds);
    // Sets the again button at once instead of leaving it in its old state until the next frame.
    Update();
}

void DateOverlay::SetRunning(bool value)
{
    running = value;
    CompleteButton->GetNode().SetActive(!running);
    AgainButton->GetNode().SetActive(!running);
    // The bar's parent is switched, so whatever surrounds the bar goes with it.
    ProgressBar->GetNode().Parent()->SetActive(running);
    // Clears the last countdown; ShowProgress fills it in again.
    TimeRemaining->SetText({});
    if (GetNode().ActiveInHierarchy())
        LockBackKey(running);
}

void DateOverlay::Close()
{
    shownDate = nullptr;
    ShowCharacter(nullptr);
    GetNode().SetActive(false);
}

void DateOverlay::Update()
{
    // Asked each frame, because the player's cash or diamonds can change while the overlay waits.
    if (shownDate && !running)
        AgainButton->SetInteractable(shownDate->CanAffordRepeat());
}

void DateOverlay::OnDisable()
{
    // Covers an overlay that is hidden in mid-countdown. After ShowEnd the key has already been
    // released.
    if (running)
        LockBackKey(false);
}

void DateOverlay::LockBackKey(bool locked)
{
    // Without a game state or a controller there is nothing to lock, and the call has no effect.
    const Ref<BackButtonController> backKey =
        GameState::currentState ? GameState::currentState->Get<BackButtonController>() : nullptr;
    if (backKey && locked)
        backKey->LockView();
    else if (backKey)
        backKey->UnlockView();
}

void DateOverlay::OnComplete()
{
    if (shownDate)
        shownDate->OnCompleteButton();
}

void DateOverlay::OnAgain()
{
    if (shownDate)
        shownDate->OnAgainButton();
}

} // namespace heartwick
