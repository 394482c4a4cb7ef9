/*
 * Turns marketing events into timestamped lines, which Write appends to one log per service in the
 * data folder. Describe adds the parameters to a line, and a single mutex serves all the logs.
 * Callbacks run before the function that takes them returns, so a caller must be ready for the
 * answer beforehand. The push token is not logged but kept in a file of its own.
 */
#include "platform/MarketingServices.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"
#include "engine/time/Clock.h"

#include <fmt/format.h>
#include <fstream>
#include <mutex>
#include <random>

namespace platform::Marketing
{
namespace
{
std::mutex logMutex;

// Takes a map, which lists parameters by name, or a vector of pairs, which keeps the given order
// and repeats. Each pair brings its own leading space, so a=1 and b=2 give " a=1 b=2", and no
// parameters add nothing to the line.
template <class Pairs>
std::string Describe(const Pairs& parameters)
{
    std::string text;
    for (const auto& [name, value] : parameters)
        text += fmt::format(" {}={}", name, value);
    return text;
}

// One line for each call, so that what the game would send can be read afterwards.
void Write(std::string_view service, const std::string& line)
{
    const std::lock_guard lock(logMutex);
    const std::filesystem::path file = engine::Application::DataFolder() / (std::string(service) + ".log");
    std::ofstream out(file, std::ios::app);
    out << engine::Clock::UtcNow().ToIso() << ' ' << line << '\n';
    if (!out)
        engine::Log::Warning("The {} log could not be written.", service);
}

bool socialStarted = false;
} // namespace

void Attribution::Start(const std::string& appToken, bool sandbox, const Parameters& globalParameters,
                        const std::function<void(bool)>& onEnabled)
{
    Write("attribution", fmt::format("start app={} environment={}{}", appToken, sandbox ? "sandbox" : "production",
                                     Describe(globalParameters)));
    // An empty token still leaves a start line in the log but reports the service as not enabled.
    onEnabled(!appToken.empty());
}

void Attribution::TrackEvent(const std::string& token, std::optional<double> revenue, const std::string& currency)
{
    // The currency is written only beside a revenue: 1.5 and "USD" give "revenue=1.5 USD".
    Write("attribution",
          revenue ? fmt::format("event {} revenue={} {}", token, *revenue, currency) : fmt::format("event {}", token));
}

void Attribution::TrackAdRevenue(const std::string& source, double amount, const std::string& currency)
{
    Write("attribution", fmt::format("ad-revenue source={} amount={} {}", source, amount, currency));
}

void Attribution::SetPaused(bool paused)
{
    Write("attribution", paused ? "pause" : "resume");
}

// The token itself is a secret of the device, so the log notes only that one arrived.
void Attribution::SetPushToken(const std::string&)
{
    Write("attribution", "push-token");
}

bool Social::IsStarted()
{
    return socialStarted;
}

void Social::Start(const std::function<void()>& onStarted)
{
    // Set before the callback, so that IsStarted is already true inside it.
    socialStarted = true;
    Write("social", "start");
    onStarted();
}

void Social::LogActivation()
{
    Write("social", "activate");
}

void Social::SetAdvertiserTracking(bool allowed)
{
    Write("social", fmt::format("advertiser-tracking {}", allowed));
}

void Social::LogEvent(const std::string& name, std::optional<float> value, const Parameters& parameters)
{
    Write("social",
          fmt::format("event {}{}{}", name, value ? fmt::format(" value={}", *value) : "", Describe(parameters)));
}

void Social::LogPurchase(float amount, const std::string& currency, const Parameters& parameters)
{
    Write("social", fmt::format("purchase {} {}{}", amount, currency, Describe(parameters)));
}

void Push::CheckDependencies(const std::function<void(const std::string&)>& onStatus)
{
    onStatus("available");
}

std::string Push::RequestToken()
{
    const std::filesystem::path file = engine::Application::DataFolder() / "push-token";
    // The trim removes the newline written below; a blank file counts as no token.
    if (const std::string stored(engine::Trim(engine::ReadFile(file).value_or(""))); !stored.empty())
        return stored;
    std::random_device entropy;
    // Padding keeps each draw at eight digits or more, so 255 becomes "000000ff".
    const std::string fresh = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    // A token that could not be stored is not handed out, since the next call would make a
    // different one.
    if (!engine::WriteFileAtomically(file, fresh + "\n", engine::FileAccess::OwnerOnly))
        return {};
    return fresh;
}
void Push::LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters)
{
    Write("push", "event " + name + Describe(parameters));
}
} // namespace platform::Marketing
