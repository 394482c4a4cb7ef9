#pragma once

namespace heartwick
{

// Lets the event tasks start afresh when the back-end's record of the completed events is forgotten, and a sign-in
// start the platform's achievements. Once is enough, and again changes nothing.
void AnswerForgottenEvents();

} // namespace heartwick
