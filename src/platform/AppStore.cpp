/*
 * Holds the process-wide store and the base class's fixed answers. Use destroys the previous
 * store, so a reference from Current() must not be kept across it, and the new store must not be
 * null.
 */
#include "platform/AppStore.h"

namespace platform
{
using engine::AsyncTask;

namespace
{
std::unique_ptr<AppStore> current = std::make_unique<AppStore>();

// The value is passed by value, so the coroutine has its own after the caller's temporary is gone;
// the answer is a reference and must outlive the task.
AsyncTask Give(AppStore::Answer& answer, AppStore::Answer value)
{
    answer = std::move(value);
    co_return;
}

AppStore::Answer NoUpdate()
{
    return {.Failure = AppStore::Error{.Name = "UpdateUnavailable"}};
}
} // namespace

AppStore& AppStore::Current()
{
    return *current;
}

void AppStore::Use(std::unique_ptr<AppStore> store)
{
    current = std::move(store);
}

AsyncTask AppStore::RequestReview(Answer& answer)
{
    return Give(answer, {});
}

AsyncTask AppStore::LaunchReview(Answer& answer)
{
    return Give(answer, {});
}

AsyncTask AppStore::GetUpdateInfo(Answer& answer)
{
    return Give(answer, {.Update = Availability::UpdateNotAvailable});
}

AsyncTask AppStore::StartUpdate(UpdateKind, Answer& answer)
{
    return Give(answer, NoUpdate());
}

AsyncTask AppStore::CompleteUpdate(Answer& answer)
{
    return Give(answer, NoUpdate());
}

std::string_view EnumName(AppStore::Availability availability)
{
    // Indexed by the enumerator's value, so the names must keep the order of the enum.
    constexpr std::string_view Names[] = {"UpdateNotAvailable", "UpdateAvailable", "UpdateInProgress"};
    return Names[static_cast<int>(availability)];
}

std::string_view EnumName(AppStore::UpdateStatus status)
{
    constexpr std::string_view Names[] = {"Unknown", "Downloading", "Downloaded", "Failed"};
    return Names[static_cast<int>(status)];
}
} // namespace platform
