#pragma once

namespace heartwick
{

// Lets the services follow a sign-in: the marketing events, the ads and their configuration, and the telemetry, which
// the analytics switch turns on and off. Once is enough, and again changes nothing.
void FollowSignIns();

} // namespace heartwick
