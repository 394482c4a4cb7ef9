#pragma once

namespace heartwick
{

// Lets the characters check their store buttons whenever the catalogue is fetched. Once is enough, and again changes
// nothing.
void AnswerCatalogueRequests();

} // namespace heartwick
