#pragma once

#include "core/Prelude.h"

#include <memory>

namespace heartwick
{

class PesManager;

// Moves the player into a parallel event and back out. Both ways store the universe that is left, save it to disk,
// switch the universe and rebuild the main scene through the portal, so the two games never mix their saved names.
class UniverseSwitch final : public Component
{
public:
    static constexpr const char* PortalSceneName = "Portal";
    static constexpr const char* Pes1StartKey = "Pes1Start";

    // Enters the event, or inside one shows its popup.
    static void EnablePES(const std::shared_ptr<PesManager>& pes);
    // Leaves the event that the player is in.
    static void DisablePES();
    // Starts the bought event afresh: its old state is wiped, and it runs from now.
    static void StartPurchasedPesEvent();
    static void EnterPurchasedPesEvent();
    // Deletes the saved state of event "hw_pes" + number, its characters' too.
    static void ResetPesById(int number);

    // Set on the way out of an event, until the main game has fetched what the event's goals brought.
    static inline bool CollectRewards = false;

    // For the scene's buttons.
    void Leave() { DisablePES(); }

private:
    static AsyncTask SwitchToPes(std::shared_ptr<PesManager> pes);
    static AsyncTask LeaveAfterSave();
    // The way out, between the save and the scene's end; a second tap meanwhile leaves nothing twice.
    static inline TaskHandle leaving;
    static void SetEventButtonsInteractable(bool interactable);
    static void EnterNow(const std::shared_ptr<PesManager>& pes);
};

} // namespace heartwick
