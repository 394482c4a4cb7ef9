#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

namespace engine
{

// Lets a second start of the game on the same save bring the running copy's window to the front, in place of a
// second window that could only refuse the save. They meet on a local socket named after the program and the folder.
class ShowRequests
{
public:
    // Listens while it lives. `onRequest` runs on a thread of its own.
    ShowRequests(const std::string& program, const std::filesystem::path& dataFolder, std::function<void()> onRequest);
    ShowRequests(const ShowRequests&) = delete;
    ~ShowRequests();

    // Asks the copy that runs on the folder to show its window; false when none answered.
    static bool AskRunningCopy(const std::string& program, const std::filesystem::path& dataFolder);

private:
    void Listen();

    std::function<void()> onRequest;
    int listening = -1;
    // Written to when the listener is to end.
    int stopRead = -1, stopWrite = -1;
    std::thread listener;
};

} // namespace engine
