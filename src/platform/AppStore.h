#pragma once

#include "engine/scene/AsyncTask.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform
{
// The review prompt and the updates of the store that the game came from. Each request is a task that leaves its
// answer in its argument. This base is the desktop's store: a review succeeds silently, and there is never an update.
class AppStore
{
public:
    struct Error
    {
        static constexpr int UserRefused = 10;

        int Code = 0;
        std::string Name;
    };

    enum class Availability
    {
        UpdateNotAvailable,
        UpdateAvailable,
        UpdateInProgress,
    };

    enum class UpdateStatus
    {
        Unknown,
        Downloading,
        Downloaded,
        Failed,
    };

    enum class UpdateKind
    {
        // Downloads while the game goes on.
        Flexible,
        // Takes over the screen, and restarts the game.
        Immediate,
    };

    struct Answer
    {
        std::optional<Error> Failure;
        std::optional<Availability> Update;
        UpdateStatus Status = UpdateStatus::Unknown;
    };

    static AppStore& Current();
    static void Use(std::unique_ptr<AppStore> store);

    virtual ~AppStore() = default;
    virtual engine::AsyncTask RequestReview(Answer& answer);
    virtual engine::AsyncTask LaunchReview(Answer& answer);
    virtual engine::AsyncTask GetUpdateInfo(Answer& answer);
    virtual engine::AsyncTask StartUpdate(UpdateKind kind, Answer& answer);
    // Restarts the game, so it ends only when it fails.
    virtual engine::AsyncTask CompleteUpdate(Answer& answer);
};

std::string_view EnumName(AppStore::Availability availability);
std::string_view EnumName(AppStore::UpdateStatus status);
} // namespace platform
