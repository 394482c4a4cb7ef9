#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The outside services that a phone game reports marketing events to: an attribution service, a social app-events
// service and a push-messaging service. On the desktop each writes what it would send, a line at a time, to a log of
// its own in the data folder, and answers at once.
namespace platform::Marketing
{
using Parameters = std::map<std::string, std::string>;

namespace Attribution
{
// Starts the service; `onEnabled` hears whether it is enabled.
void Start(const std::string& appToken, bool sandbox, const Parameters& globalParameters,
           const std::function<void(bool)>& onEnabled);
void TrackEvent(const std::string& token, std::optional<double> revenue = {}, const std::string& currency = {});
void TrackAdRevenue(const std::string& source, double amount, const std::string& currency);
void SetPaused(bool paused);
void SetPushToken(const std::string& token);
} // namespace Attribution

namespace Social
{
bool IsStarted();
void Start(const std::function<void()>& onStarted);
void LogActivation();
void SetAdvertiserTracking(bool allowed);
void LogEvent(const std::string& name, std::optional<float> value, const Parameters& parameters);
void LogPurchase(float amount, const std::string& currency, const Parameters& parameters);
} // namespace Social

namespace Push
{
// Answers "available" where the service can run.
void CheckDependencies(const std::function<void(const std::string&)>& onStatus);
// The device's token, made once and kept in the data folder.
std::string RequestToken();
// An event of the app-analytics side of the same service, its parameters in the order given.
void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters);
} // namespace Push
} // namespace platform::Marketing
