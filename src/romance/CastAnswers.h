#pragma once

namespace heartwick
{

// Lets the characters answer what the texts, sounds and screens below them ask of them. Once is enough, and again
// changes nothing.
void AnswerCastRequests();

} // namespace heartwick
