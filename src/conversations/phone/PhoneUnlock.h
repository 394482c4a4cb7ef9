#pragma once

namespace heartwick
{

class GameState;

// Opens the phone's tab once a contact is unlocked or visible. It stays open for as long as the hub lives.
void CheckPhoneUnlock(GameState& hub);

} // namespace heartwick
