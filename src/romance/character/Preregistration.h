#pragma once

// The one-time rewards of a pre-registration: the store's, and the phone stores' own. Each pays its diamonds once, by a
// value in the save.
namespace heartwick
{

// The store's reward: its diamonds, and the outfit that comes with it, which the characters hold once they are loaded.
void AwardPreregistration();
// The phone stores' reward, once the guide has opened every tab and if the back-end granted it.
void CheckMobilePrereg();

} // namespace heartwick
