/*
 * Shows the counts of FreeTime on the top bar. Once the game state is initialized, each update
 * checks the placeholder slots and refreshes four labels, of which the last adds dates and event
 * tasks together.
 */
#include "core/economy/FreeTime.h"
#include "core/hub/GameState.h"

namespace heartwick
{

void FreeTime::Describe(Fields& fields)
{
    fields("Slots", Slots);
}

void FreeTime::Start()
{
    GameState::UniverseReady.AddListener(this, [this](bool ready) {
        if (ready)
            ClearSlots();
    });
}

void FreeTime::Update()
{
    if (!GameState::Initialized)
        return;
    ClearSlots();
    ShowCount(freeCounter, "Icons/Free Text", Free());
    ShowCount(jobCounter, "Icons/Job Text", JobTime());
    ShowCount(hobbyCounter, "Icons/Hobby Text", HobbyTime());
    ShowCount(dateCounter, "Icons/Date Text", DateTime() + EventTime());
}

void FreeTime::ClearSlots()
{
    const int total = SaturatingAdd(TimeSlots(), PurchasedTime());
    if (total > MAX_SLOTS || std::ssize(Slots) == total)
        return;
    // The list is emptied as it is taken, so later calls find nothing left to destroy.
    for (const Ref<Node>& slot : std::exchange(Slots, {}))
        if (slot)
            slot->Destroy();
    At("Icons").SetActive(true);
}

void FreeTime::ShowCount(Counter& counter, std::string_view path, int value)
{
    // The lookup repeats until it finds the label. Shown stays empty until then, so the first
    // value is written even if it is 0.
    if (!counter.Text)
        counter.Text = Find<Label>(path);
    if (counter.Text && std::exchange(counter.Shown, value) != value)
        counter.Text->SetText(fmt::format("x{}", value));
}

} // namespace heartwick
