#pragma once

namespace heartwick
{

class Hands;

// Takes one step towards answering whatever the game has put before the player: a popup, a story, or the guide and
// what she asks for. False when there is nothing of the kind, and the player is free.
bool AnswerPrompt(Hands& hands);

} // namespace heartwick
