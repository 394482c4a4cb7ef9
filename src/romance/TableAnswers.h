#pragma once

namespace heartwick
{

// Builds the dates, the characters and the phone contacts from their rows as the tables load.
void AnswerCharacterTables();

} // namespace heartwick
