#pragma once

namespace heartwick
{

// Lets the event tasks start afresh when the back-end's record of the completed events is forgotten. Once is enough,
// and again changes nothing.
void AnswerForgottenEvents();

} // namespace heartwick
