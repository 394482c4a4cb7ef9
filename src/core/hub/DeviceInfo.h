#pragma once

#include "platform/Device.h"

namespace heartwick::DeviceInfo
{

// In megabytes; each is the most that its class takes.
inline constexpr std::uint64_t UltraLowMemoryThreshold = 1024;
inline constexpr std::uint64_t LowMemoryThreshold = 3072;

enum class DeviceMemoryClass
{
    UltraLow,
    Low,
    High
};

inline DeviceMemoryClass MemoryClass(std::uint64_t megabytes = platform::Device::MemoryMebibytes())
{
    if (megabytes <= UltraLowMemoryThreshold)
        return DeviceMemoryClass::UltraLow;
    return megabytes <= LowMemoryThreshold ? DeviceMemoryClass::Low : DeviceMemoryClass::High;
}

} // namespace heartwick::DeviceInfo
