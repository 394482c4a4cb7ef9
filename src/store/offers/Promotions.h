#pragma once

#include "core/Prelude.h"

#include <memory>

namespace heartwick
{

class PesManager;
struct BundleEventData;

// What the store promotes in the main scene, and when: the sale's marks, the event record's popups, and the parallel
// events' buttons, announcements, offers and look. It sits on the canvas, so it lives as long as the scene and owns
// the tasks and listeners that it starts; a new scene, after a reset or on the way into an event, starts it anew.
// What must happen only once a run is kept in statics.
// Defined by concern: the offers here, the events' buttons, look and schedule in the store's `parallel` folder.
class Promotions final : public Component
{
public:
    // Empty outside the main scene.
    static Ref<Promotions> Current();
    // Lets the event popups show once more in this run.
    static void ResetShownPromo();

    // The way to whatever is promoted now, if the moment allows: the sale, the event record's popups, the parallel
    // events' buttons. What has not arrived from the back-end yet is waited for.
    void Launch();
    // Shows the event record's popups.
    void CheckShowEvents();
    void CheckForSale();

    // EventHooks.cpp: the event record names the parallel events to load, each schedule after the one before.
    void OnEventDataReadyPES(const std::shared_ptr<BundleEventData>& data);
    // Hears the event record from now on, and at once if it is here already.
    void ListenForEventRecord();
    // Hears it once more, at once, in place of the listener that start-up added: two would load the events twice.
    void HearEventRecordAgain();

    // EventButtons.cpp
    // Builds the popups and buttons of the loaded parallel events.
    void ProcessPESPopups();
    // The loaded events change: their popups and buttons are to be built again.
    void ForgetProcessedPES() { processedPES = false; }
    // Once an event has ended: the way to its rewards, if its goals won any.
    void ShowPESRewards(Node& container, const std::shared_ptr<PesManager>& pes);
    // Inside an event: its starter pack, or later its finish pack, while the player has neither.
    void CheckShowPESPromo();

    // EventLook.cpp: inside an event, the scene takes on its look.
    void SetupPESUI();
    // Shows the active event's mark in the top bar.
    void InitPesWatermark();

private:
    AsyncTask WaitForPromotion();
    void UpdateSaleUI();

    bool launched = false;
    bool processedPES = false;
    bool waitingForPromotion = false;
};

} // namespace heartwick
