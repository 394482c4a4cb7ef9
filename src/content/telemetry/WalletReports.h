#pragma once

namespace heartwick
{

// Has the telemetry report what the player chooses to do with his money, diamonds and time blocks. Once is enough,
// and again changes nothing.
void ReportWalletChanges();

} // namespace heartwick
