#pragma once

namespace heartwick
{

// Answers how the running game is taken down before another save replaces it.
void AnswerSaveTakeDown();

} // namespace heartwick
