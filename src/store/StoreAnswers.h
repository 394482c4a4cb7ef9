#pragma once

namespace heartwick
{

// Lets the scene's store answer what the features below it ask of it; once is enough, and again changes nothing.
void AnswerStoreRequests();

} // namespace heartwick
