#pragma once

#include "core/Prelude.h"

#include <span>

namespace heartwick
{

// The dialogs that come up by themselves, in the order in which the player should see them when several are due.
enum class DialogTurn
{
    // The packages that a start or a tap asks for.
    Download,
    // What time away or skipped earned.
    OfflineReport,
    // An achievement that the progress reached.
    Reward,
    // A parallel event's announcement.
    EventAnnouncement,
    // The event record's popups, such as a sale, and the offers inside an event.
    Promotion,
};

// What the queue looks at before it lets a dialog come up.
struct DialogScreen
{
    // One of the queue's dialogs is showing.
    bool QueuedShowing = false;
    // The characters' screen shows, with nothing open over it.
    bool MainScreenFree = false;
};

// Whether a dialog of this turn may come up now. An announcement or an offer waits for the main screen, so that it
// neither covers another dialog nor the store that a dialog led to.
bool MayComeUp(DialogTurn turn, DialogScreen screen);
// Which of the waiting dialogs comes up now, if any: the earliest turn, and of one turn the first to ask. A dialog
// never comes up ahead of an earlier turn that is still waiting.
std::optional<std::size_t> NextDialog(std::span<const DialogTurn> waiting, DialogScreen screen);

// Shows those dialogs one at a time: a dialog that is due while another shows, waits hidden for its turn.
class DialogQueue : public Component
{
public:
    // Shows the dialog now if its turn has come, or else once it has. A dialog that shows or waits keeps its place.
    // Without a queue in the scene it shows at once.
    static void Open(Node& dialog, DialogTurn turn);
    static bool IsWaiting(const Node& dialog);
    // Whether a dialog of this turn would come up at once: one that takes a while to be built waits for this first.
    static bool WouldComeUp(DialogTurn turn);

    void Update() override;

private:
    struct Waiting
    {
        Ref<Node> Dialog;
        DialogTurn Turn;
    };

    static Ref<DialogQueue> Current();
    DialogScreen Screen();
    std::vector<DialogTurn> WaitingTurns();
    void Advance();

    std::vector<Waiting> waiting;
    Ref<Node> showing;
};

} // namespace heartwick
