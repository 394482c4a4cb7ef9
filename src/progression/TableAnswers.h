#pragma once

namespace heartwick
{

// Builds the achievements and a parallel event's goals from their rows as the tables load.
void AnswerProgressTables();

} // namespace heartwick
