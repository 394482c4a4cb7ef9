// The desktop's services for notifications: the freedesktop notification service on the session bus, and the user's
// service manager, whose transient timers show a notification when its time comes.

#include "engine/base/Log.h"
#include "platform/BuildInfo.h"
#include "platform/LocalNotifications.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace platform
{
namespace
{
// Half a second. Deliver waits for the reply on its caller's thread, so this bounds the wait of
// each call.
constexpr std::uint64_t BusTimeoutMicroseconds = 500'000;

// Opens the bus at the first delivery and keeps it for later ones. While opening fails, bus stays
// null, so each Deliver tries again and answers false.
class SessionBusDelivery final : public NotificationDelivery
{
public:
    ~SessionBusDelivery() override { sd_bus_flush_close_unref(bus); }

    bool Deliver(const LocalNotification& notification) override
    {
        if (!bus && !Connect())
            return false;
        sd_bus_error error = SD_BUS_ERROR_NULL;
        sd_bus_message* reply = nullptr;
        // The arguments after the signature must match it in type and order. The 0u replaces no
        // earlier notification, the 0 is the length of the empty action list, and the 2 counts the
        // hints that follow, each a name, a type and a value; another hint needs a higher count.
        // The last -1 leaves the display time to the service.
        const int result = sd_bus_call_method(
            bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
            "Notify", &error, &reply, "susssasa{sv}i", "Heartwick", 0u, notification.Icon.c_str(),
            notification.Title.c_str(), notification.Text.c_str(), 0, 2, "category", "s", notification.Category.c_str(),
            "desktop-entry", "s", std::string(DesktopId()).c_str(), -1);
        if (result < 0)
            engine::Log::Info("The notification service refused \"{}\": {}", notification.Title,
                              error.message ? error.message : "no reason given");
        sd_bus_error_free(&error);
        sd_bus_message_unref(reply);
        return result >= 0;
    }

private:
    bool Connect()
    {
        if (sd_bus_open_user(&bus) < 0)
        {
            bus = nullptr;
            return false;
        }
        sd_bus_set_method_call_timeout(bus, BusTimeoutMicroseconds);
        return true;
    }

    sd_bus* bus = nullptr;
};

// Runs the commands one after another on a thread of its own, so that the game never waits for the scheduler, and
// a stop always comes before the timer that replaces it.
class TimerScheduler final : public NotificationScheduler
{
public:
    TimerScheduler(std::string schedulerProgram, std::string senderProgram, std::string stopperProgram,
                   std::string unitTag)
        : scheduler(std::move(schedulerProgram)), sender(std::move(senderProgram)), stopper(std::move(stopperProgram)),
          tag(std::move(unitTag)), worker([this] { Work(); })
    {
    }

    // What Flush did not wait for is dropped.
    ~TimerScheduler() override
    {
        {
            // Setting stopping and clearing the queue under one lock lets Work leave at its next
            // check; join still waits for a command that is already running.
            const std::lock_guard lock(mutex);
            stopping = true;
            commands.clear();
        }
        wake.notify_all();
        worker.join();
    }

    bool Schedule(const LocalNotification& notification) override
    {
        // systemd refuses a unit name that is still in use, so the old timer of this id has to go
        // first.
        Queue(StopTimersCommand(stopper, tag, notification.Id));
        Queue(TimerCommand(notification, scheduler, sender, tag));
        // The commands may still be queued, so true means that no timer has failed yet, not that
        // this one is set. Once failed is set, it stays set.
        return !failed;
    }

    void Cancel(int id) override { Queue(StopTimersCommand(stopper, tag, id)); }
    void CancelAll() override { Queue(StopTimersCommand(stopper, tag, std::nullopt)); }

    void Flush() override
    {
        std::unique_lock lock(mutex);
        // An empty queue is not enough: the last command leaves it before it runs, and busy covers
        // that time. After two seconds Flush returns either way.
        idle.wait_for(lock, std::chrono::seconds(2), [this] { return commands.empty() && !busy; });
    }

private:
    void Queue(std::vector<std::string> command)
    {
        {
            const std::lock_guard lock(mutex);
            commands.push_back(std::move(command));
        }
        wake.notify_one();
    }

    void Work()
    {
        std::unique_lock lock(mutex);
        while (true)
        {
            wake.wait(lock, [this] { return stopping || !commands.empty(); });
            // Woken with nothing queued, so stopping must be set.
            if (commands.empty())
                return;
            std::vector<std::string> command = std::move(commands.front());
            commands.pop_front();
            // Set before the lock is released, or Flush could find the queue empty and nothing
            // busy while the command runs. With the lock released, Queue need not wait for the
            // program to end.
            busy = true;
            lock.unlock();
            Run(command);
            lock.lock();
            busy = false;
            if (commands.empty())
                idle.notify_all();
        }
    }

    void Run(std::vector<std::string>& command)
    {
        // The pointers lead into the strings of command, so those must stay unchanged until the
        // spawn; the null ends the list, as exec requires.
        std::vector<char*> arguments;
        for (std::string& argument : command)
            arguments.push_back(argument.data());
        arguments.push_back(nullptr);
        // What the programs print is no business of the game's terminal.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_addopen(&quiet, stream, "/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY,
                                             0);
        pid_t child = 0;
        int status = 0;
        const int spawnError = posix_spawnp(&child, arguments[0], &quiet, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        // Waiting reaps the child and keeps the order: a stop has ended before the timer that
        // follows it is made.
        if (spawnError == 0)
            waitpid(child, &status, 0);
        // Stopping a timer that has already gone fails too, and means nothing; only a stopper that can't run at all
        // is worth a word.
        const bool isStop = command.size() > 3 && command[3] == "stop";
        // A stopper that can't run has a flag of its own, so Schedule goes on answering true.
        std::atomic<bool>& said = isStop ? stopFailed : failed;
        // On exit status 1, a timer command sets failed and is logged the first time; a stop
        // command does neither.
        if ((spawnError != 0 || (!isStop && status != 0)) && !said.exchange(true))
            engine::Log::Info("{} {}, so {}.", command[0],
                              spawnError != 0
                                  ? fmt::format("could not be started ({})", std::system_category().message(spawnError))
                                  : fmt::format("could not set a timer ({})", DescribeEnd(status)),
                              isStop ? "the timers of withdrawn notifications still run"
                                     : "notifications come only while the game runs");
    }

    static std::string DescribeEnd(int status)
    {
        return WIFEXITED(status) ? fmt::format("it ended with status {}", WEXITSTATUS(status))
                                 : fmt::format("it was ended by signal {}", WTERMSIG(status));
    }

    std::string scheduler, sender, stopper, tag;
    std::mutex mutex;
    // wake tells the worker of a new command or of the end; idle tells Flush that the queue has
    // run dry.
    std::condition_variable wake, idle;
    // The mutex guards commands, stopping and busy.
    std::deque<std::vector<std::string>> commands;
    bool stopping = false;
    bool busy = false;
    // Whether a timer could not be set, and whether the stopper could not run.
    std::atomic<bool> failed = false;
    std::atomic<bool> stopFailed = false;
    // Must stay last: members are built in the order of declaration, and Work uses the ones above
    // as soon as the thread starts.
    std::thread worker;
};
} // namespace

std::unique_ptr<NotificationDelivery> MakeSessionBusDelivery()
{
    return std::make_unique<SessionBusDelivery>();
}

std::unique_ptr<NotificationScheduler> MakeTimerScheduler(std::string scheduler, std::string sender,
                                                          std::string stopper, std::string tag)
{
    return std::make_unique<TimerScheduler>(std::move(scheduler), std::move(sender), std::move(stopper),
                                            std::move(tag));
}

} // namespace platform
