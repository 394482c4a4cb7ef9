#pragma once

#include "presentation/widgets/FeedbackPopupData.h"

// The main scene's general popup: a title, a text, and "yes" and "no" when the question needs an answer. Without a hub
// there is nothing to show.
namespace heartwick::FeedbackPopup
{

// Fills the popup, and shows it unless the data holds it back.
void Show(const FeedbackPopupData& data);
// Shows it as it was last filled.
void Show();
void Hide();

} // namespace heartwick::FeedbackPopup
