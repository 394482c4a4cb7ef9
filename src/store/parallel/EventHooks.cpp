#include "core/hub/GameState.h"
#include "store/Store2.h"

// Where the hub and the store hand over to a parallel event. None of these has anything to do in the main game.
namespace heartwick
{

// TODO(parallel-events): offer the event's starter pack or finish pack.
void GameState::CheckShowPESPromo() {}

// TODO(parallel-events): dress the interface in the event's look.
void GameState::SetupPESUI() {}

// TODO(parallel-events): load the events that the schedule lists.
void GameState::OnEventDataReadyPES(const std::shared_ptr<BundleEventData>&) {}

// TODO(parallel-events): swap the starter pack for the finish pack when its time is up.
void Store2::CheckPESPacks() {}

// TODO(parallel-events): show the shared diamonds in the navigation bar.
void Store2::UpdateDiamonds() {}

// TODO(parallel-events): fill the event's currency and special tabs, and its store bundle.
void Store2::UpdatePESUI() {}

} // namespace heartwick
