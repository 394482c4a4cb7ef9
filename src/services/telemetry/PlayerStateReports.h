#pragma once

namespace heartwick
{

// Hands the telemetry what a snapshot of the whole game says and when the first one is due. Once is enough, and
// again changes nothing.
void HandPlayerStateToTelemetry();

} // namespace heartwick
