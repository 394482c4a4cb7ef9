/*
 * Turns the spinner each frame and hands the time waited to AdvanceLoadingMessage, which picks the
 * text; Init sets both back for another wait.
 */
#include "tutorial/SillyLoadingSpinner.h"

#include "presentation/language/Translations.h"
#include "presentation/motion/Spinner.h"
#include "tutorial/LoadingMessages.h"

namespace heartwick
{

void SillyLoadingSpinner::Init()
{
    GetChildren();
    currentTime = 0;
    text->SetText(Translations::GetTranslation("ui_loading", "Loading..."));
    text->SetColor(Color::White().WithAlpha(0));
}

void SillyLoadingSpinner::GetChildren()
{
    if (spinner && text)
        return;
    spinner = At("Spinner");
    text = At<Label>("Text");
}

void SillyLoadingSpinner::Update()
{
    // Update may run before Init, so it fetches the children too.
    GetChildren();
    const float frameTime = Clock::DeltaTime();
    TurnSpinner(*spinner, frameTime);
    // True comes back only when OnShowSkip is set, so the call needs no test.
    if (AdvanceLoadingMessage(*text, currentTime, frameTime, static_cast<bool>(OnShowSkip)))
        OnShowSkip();
    // Added last, because the function above expects the time before this frame.
    currentTime += frameTime;
}

} // namespace heartwick
