/*
 * Keeps a random identifier in a file and a capture flag in memory, and builds the address of the
 * privacy page from the configured site.
 */
#include "platform/Privacy.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"
#include "platform/Config.h"

namespace platform::Privacy
{
namespace
{
bool capturing = true;
} // namespace

std::string AdvertisingId()
{
    const std::filesystem::path file = engine::Application::DataFolder() / "advertising-id";
    // A missing file and a blank one both count as no identifier.
    const std::string stored(engine::Trim(engine::ReadFile(file).value_or("")));
    if (!stored.empty())
        return stored;
    const std::string fresh = engine::RandomUuid();
    // An identifier that can't be stored is withheld, since the next call would make another.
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
    // The answer comes before this function returns.
    onAnswer(site.empty() ? PageAnswer{false, {}, "No privacy page is configured."}
                          : PageAnswer{true, site + "/privacy.html#your-data", {}});
}
} // namespace platform::Privacy
