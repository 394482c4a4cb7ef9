#include "platform/Privacy.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"
#include "platform/Config.h"

#include <fmt/format.h>
#include <random>

namespace platform::Privacy
{
namespace
{
bool capturing = true;

std::string RandomUuid()
{
    std::random_device entropy;
    const auto word = [&entropy] { return static_cast<std::uint32_t>(entropy()); };
    const std::uint32_t a = word(), b = word(), c = word(), d = word();
    // Version 4, variant 1.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xfff, (c >> 16 & 0x3fff) | 0x8000,
                       c & 0xffff, d);
}
} // namespace

std::string AdvertisingId()
{
    const std::filesystem::path file = engine::Application::DataFolder() / "advertising-id";
    const std::string stored(engine::Trim(engine::ReadFile(file).value_or("")));
    if (!stored.empty())
        return stored;
    const std::string fresh = RandomUuid();
    if (!engine::WriteFileAtomically(file, fresh + "\n", engine::FileAccess::OwnerOnly))
    {
        engine::Log::Warning("The advertising identifier could not be stored in {}.", file.string());
        return {};
    }
    return fresh;
}

void SetExceptionCapture(bool capture)
{
    capturing = capture;
}

bool ExceptionCapture()
{
    return capturing;
}

void FetchPrivacyPage(engine::Callback<const PageAnswer&> onAnswer)
{
    const std::string& site = GetConfig().SiteUrl;
    onAnswer(site.empty() ? PageAnswer{false, {}, "No privacy page is configured."}
                          : PageAnswer{true, site + "/privacy.html#your-data", {}});
}
} // namespace platform::Privacy
