#pragma once

namespace heartwick
{

// Lets the ads answer the screens below them that offer an ad. Once is enough, and again changes nothing.
void AnswerAdOffers();

} // namespace heartwick
