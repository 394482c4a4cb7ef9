#pragma once

namespace heartwick
{

// Answers what the characters and the album ask of the hobbies, the events, the goals and the achievements.
void AnswerRomanceRequests();

} // namespace heartwick
