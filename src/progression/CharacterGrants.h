#pragma once

namespace heartwick
{

// Answers the back-end's grants of characters, of event tokens and the achievements' count that a grant changes. Once
// is enough, and again changes nothing.
void AnswerCharacterGrants();

} // namespace heartwick
