/*
 * Answers small questions about the canvas shape, the device and the client version, and moves
 * notification times out of the night. The functions keep no state, and the aspect checks take
 * height divided by width, so a larger number means a taller screen.
 */
#include "presentation/screens/MobileFeaturesUtil.h"

#include "content/integration/VantrelIntegration.h"
#include "platform/BuildInfo.h"
#include "platform/Config.h"
#include "platform/Device.h"
#include "platform/UrlOpener.h"

namespace heartwick::MobileFeaturesUtil
{
namespace
{
constexpr Vec2 CanvasSize{1080, 1920};
constexpr float MinWideAspectRatio = 1.35f;
constexpr float MaxPlainAspectRatio = 1.9f;
constexpr int OldestApiLevel = 21;
constexpr int MorningHour = 8;
constexpr int NightHour = 21;
} // namespace

float AspectRatio(float safeAreaHeightInPixels)
{
    // Without a safe area this is 1920 / 1080, about 1.78, which is neither tall nor wide by the
    // limits above.
    return (CanvasSize.y - safeAreaHeightInPixels) / CanvasSize.x;
}

bool IsAspectCloseTo3by4(float aspect)
{
    return aspect > 1.2f && aspect < 1.4f;
}

bool IsTallAspect(float aspect)
{
    return aspect > MaxPlainAspectRatio;
}

bool IsWideAspect(float aspect)
{
    return aspect < MinWideAspectRatio;
}

bool IsIpad()
{
    return false;
}

int GetSDKInt()
{
    return platform::Device::ApiLevel().value_or(OldestApiLevel);
}

void OpenMobileStore()
{
    platform::OpenUrl("market://details?id=" + platform::GetConfig().StoreListingId);
}

DateTime AdjustDateTime(DateTime time)
{
    // From 21:00 on, the time becomes 08:00 sharp the next day. Earlier times only gain whole
    // hours and keep their minutes: 03:20 gains 5 and becomes 08:20, while 14:05 gains 0.
    if (time.Hour() >= NightHour)
        return time.Date().AddDays(1).AddHours(MorningHour);
    return time.AddHours(std::max(0, MorningHour - time.Hour()));
}

int GetClientVersion()
{
    const std::vector<std::string> numbers = Split(platform::ApplicationVersion(), '.');
    // "1.42.0" gives 42; a version without a second part, or with one that isn't a number, gives
    // -1.
    return numbers.size() > 1 ? ParseNumber<int>(numbers[1]).value_or(-1) : -1;
}

bool IsValidVersion(int minUpdateVersion, int maxUpdateVersion, int clientVersion)
{
    if (minUpdateVersion <= 0 && maxUpdateVersion <= 0)
        return false;
    const bool inside = (minUpdateVersion <= 0 || clientVersion >= minUpdateVersion) &&
                        (maxUpdateVersion <= 0 || clientVersion <= maxUpdateVersion);
    if (!inside && VantrelIntegration::IsTestDevice())
        Log::Info("Version Reqs. not met.\nClient Ver: {}    Min: {} Max: {}", clientVersion, minUpdateVersion,
                  maxUpdateVersion);
    return inside;
}
} // namespace heartwick::MobileFeaturesUtil
