/*
 * Checks the scheme of an address, then starts the configured opener as a child process with that
 * address as its one argument.
 */
#include "platform/UrlOpener.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/Config.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace platform
{

bool OpenUrl(const std::string& url)
{
    // Only this copy is lowered, so an upper-case scheme passes while the opener still gets the
    // address as written.
    const std::string lowered = engine::ToLower(url);
    if (!lowered.starts_with("http://") && !lowered.starts_with("https://") && !lowered.starts_with("mailto:"))
    {
        engine::Log::Warning("Only web and mail addresses are opened, not {}", url);
        return false;
    }

    // No shell is involved, so nothing in the address has a meaning of its own.
    std::string opener = GetConfig().UrlOpener;
    std::string address = url;
    // The argument list takes writable strings and ends with a null, hence the local copies.
    char* const arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0)
    {
        engine::Log::Warning("{} could not be started to open {}", opener, url);
        return false;
    }
    // An ended child stays a zombie until it is waited for; the detached thread does that without
    // holding up the caller. True therefore means started, not opened.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace platform
