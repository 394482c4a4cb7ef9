#pragma once

namespace heartwick
{

// Lets the characters follow the back-end: they check their store buttons whenever the catalogue is fetched, and load
// their tamer pictures when the adult content is withdrawn. Once is enough, and again changes nothing.
void AnswerBackEndForCharacters();

} // namespace heartwick
