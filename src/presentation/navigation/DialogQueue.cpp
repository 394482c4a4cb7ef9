/*
 * Holds back dialogs that are due until the screen has room for them. The static calls look up the
 * scene's queue each time; Open adds an entry and tries to advance at once, and Update frees the
 * place of a dialog that has closed and tries again. The choice itself lies in MayComeUp and
 * NextDialog, which work only on the values passed to them.
 */
#include "presentation/navigation/DialogQueue.h"

#include "presentation/CastRequests.h"
#include "presentation/navigation/BackButtonController.h"

#include <algorithm>

namespace heartwick
{

bool MayComeUp(DialogTurn turn, DialogScreen screen)
{
    if (screen.QueuedShowing)
        return false;
    switch (turn)
    {
    case DialogTurn::Download:
    case DialogTurn::OfflineReport:
    case DialogTurn::Reward:
        return true;
    case DialogTurn::EventAnnouncement:
    case DialogTurn::Promotion:
        return screen.MainScreenFree;
    }
    return false;
}

std::optional<std::size_t> NextDialog(std::span<const DialogTurn> waiting, DialogScreen screen)
{
    // Of equal turns min_element gives the first, so {Promotion, Reward, Reward} yields index 1.
    // Only that one is tested: if it may not come up, nothing behind it is tried.
    const auto first = std::ranges::min_element(waiting);
    if (first == waiting.end() || !MayComeUp(*first, screen))
        return std::nullopt;
    return static_cast<std::size_t>(first - waiting.begin());
}

Ref<DialogQueue> DialogQueue::Current()
{
    return Scene::FindFirst<DialogQueue>();
}

void DialogQueue::Open(Node& dialog, DialogTurn turn)
{
    const Ref<DialogQueue> queue = Current();
    if (!queue)
        return dialog.SetActive(true);
    // Asking again changes nothing, not even the turn it waits with.
    if (IsWaiting(dialog))
        return;
    // One that shows already, such as a report that a doubling fills in again, stays as it is.
    if (dialog.ActiveSelf())
    {
        if (!queue->showing)
            queue->showing = dialog;
        return;
    }
    queue->waiting.push_back({dialog, turn});
    queue->Advance();
}

bool DialogQueue::IsWaiting(const Node& dialog)
{
    const Ref<DialogQueue> queue = Current();
    return queue && std::ranges::any_of(queue->waiting, [&](const Waiting& entry) { return entry.Dialog == &dialog; });
}

bool DialogQueue::WouldComeUp(DialogTurn turn)
{
    const Ref<DialogQueue> queue = Current();
    if (!queue)
        return true;
    // The newcomer goes last, so it loses to an equal turn. With one Reward waiting, another
    // Reward gets index 0 rather than 1 and the answer is no, while a Download gets index 1 and
    // the answer is yes.
    std::vector<DialogTurn> turns = queue->WaitingTurns();
    turns.push_back(turn);
    return NextDialog(turns, queue->Screen()) == turns.size() - 1;
}

void DialogQueue::Update()
{
    if (showing && !showing->ActiveInHierarchy())
        showing = nullptr;
    if (!waiting.empty())
        Advance();
}

DialogScreen DialogQueue::Screen()
{
    const Ref<BackButtonController> backKey = Get<BackButtonController>();
    const bool nothingOpen = !backKey || !backKey->HasOpenViews();
    return {.QueuedShowing = showing && showing->ActiveInHierarchy(),
            .MainScreenFree = nothingOpen && CastRequests::ScreenShowing()};
}

// Drops the entries that are gone or already show, then lists the rest, so that an index into the
// result fits the waiting list too. It may also fill the showing place, which is why callers run
// it before Screen.
std::vector<DialogTurn> DialogQueue::WaitingTurns()
{
    // One that the player opened meanwhile, as an event's button opens its announcement, shows already.
    std::erase_if(waiting, [this](const Waiting& entry) {
        if (entry.Dialog && entry.Dialog->ActiveSelf() && !showing)
            showing = entry.Dialog;
        return !entry.Dialog || entry.Dialog->ActiveSelf();
    });
    std::vector<DialogTurn> turns;
    for (const Waiting& entry : waiting)
        turns.push_back(entry.Turn);
    return turns;
}

void DialogQueue::Advance()
{
    const std::vector<DialogTurn> turns = WaitingTurns();
    const std::optional<std::size_t> next = NextDialog(turns, Screen());
    if (!next)
        return;
    // The place is taken and the entry removed before the dialog is activated, so that code which
    // runs on activation and asks the queue finds it up to date.
    showing = waiting[*next].Dialog;
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(*next));
    showing->SetActive(true);
}

} // namespace heartwick
