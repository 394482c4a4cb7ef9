#pragma once

// The back-end and content server that the game runs inside its own process.
namespace heartwick::LocalBackend
{

// Starts it on a free loopback port, unless the settings name other servers, and writes its addresses into them.
void Start();
// Refuses connections, or answers again on the same port. It may be called before `Start`.
void SetReachable(bool reachable);
void Stop();

} // namespace heartwick::LocalBackend
