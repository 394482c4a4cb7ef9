#pragma once

#include <cstddef>

namespace heartwick
{
// The most memory that the process has held since the last reset, and the reset itself.
std::size_t PeakBytes();
void ResetPeak();

// The address sanitizer holds freed memory back for a while, so under it the peak says little.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool PeakIsMeaningful = false;
#else
inline constexpr bool PeakIsMeaningful = true;
#endif
} // namespace heartwick
