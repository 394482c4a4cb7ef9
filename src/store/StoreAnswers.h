#pragma once

namespace heartwick
{

// Lets the store answer what the features below it ask of it, and take the catalogue that the back-end sends. Once is
// enough, and again changes nothing.
void AnswerStoreRequests();

} // namespace heartwick
