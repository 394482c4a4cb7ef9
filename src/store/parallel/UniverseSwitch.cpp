#include "store/parallel/UniverseSwitch.h"

#include "content/integration/ServerItem.h"
#include "content/integration/VantrelIntegration.h"
#include "content/packages/AssetBundleManager.h"
#include "content/packages/DownloadContent.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/SavedDate.h"
#include "core/time/ServerClock.h"
#include "presentation/events/PesManager.h"
#include "romance/models/BoyModel.h"
#include "store/Store2.h"
#include "store/offers/Promotions.h"
#include "store/parallel/PesPrefKeys.h"

namespace heartwick
{
namespace
{

constexpr const char* BuiltInEventId = "hw_pes1";
constexpr int BuiltInEventNumber = 1;

// The event whose packages are being fetched, so that only its own download enters it.
std::weak_ptr<PesManager> pendingEntry;

std::vector<std::string> CharacterNames()
{
    // The event's own characters are wiped along with the main game's, whichever universe is current.
    std::vector<std::string> names;
    for (const UniverseData* universe : {&Universe::MainUniverse, &Universe::ParallelUniverse})
        for (const BoyModel& boy : universe->Boys)
            if (std::ranges::find(names, boy.Name) == names.end())
                names.push_back(boy.Name);
    return names;
}

// Loads the event's universe without making it current.
AsyncTask LoadEventUniverse(std::string name)
{
    if (Universe::PES)
    {
        Log::Error("Tried to load a PES while in the PES.  Keeping the original PES loaded.");
        co_return;
    }
    if (name.empty())
        throw std::invalid_argument("pesBundleName");
    const PackagePtr package = co_await GameState::AssetManager->GetBundleAsync(name, true);
    Universe::LoadParallelUniverse(package, name);
}

void ReloadThroughPortal(GameState& hub)
{
    hub.PrepareReset();
    Scene::Load(UniverseSwitch::PortalSceneName);
}

} // namespace

void UniverseSwitch::SetEventButtonsInteractable(bool interactable)
{
    const Ref<GameState> hub = GameState::currentState;
    if (!hub)
        return;
    for (const char* path : {"Girls/HUD Container", "Top UI/Events"})
        if (const Ref<Node> container = hub->Find(path))
            for (const Ref<Button>& button : container->GetAllInChildren<Button>(true))
                button->SetInteractable(interactable);
}

void UniverseSwitch::EnablePES(const std::shared_ptr<PesManager>& pes)
{
    const Ref<GameState> hub = GameState::currentState;
    if (!hub || !pes)
        return;
    if (Universe::PES)
    {
        if (const Ref<Node> popup = hub->Find("Popups/PES Popup"))
            popup->SetActive(true);
        return;
    }
    SetEventButtonsInteractable(false);
    hub->StartTask(SwitchToPes(pes));
}

AsyncTask UniverseSwitch::SwitchToPes(std::shared_ptr<PesManager> pes)
{
    co_await LoadEventUniverse(pes->RootAssetBundleName);
    const Ref<GameState> hub = GameState::currentState;
    if (!hub)
        co_return;
    if (Universe::ParallelUniverse.Boys.Count() == 0)
    {
        // Without its tables there is nothing to enter: the player stays where he is.
        Log::Error("[UniverseSwitch] The event {} could not be loaded.", pes->Id);
        SetEventButtonsInteractable(true);
        co_return;
    }

    AssetBundleManager& packages = *GameState::AssetManager;
    bool complete = true;
    for (std::string name : pes->Assets)
    {
        const std::vector<AssetHash> hashes = packages.GetHashNames(name);
        if (hashes.empty() || hashes.front().Hash.empty())
            name += "_mobile";
        if (packages.IsCached(name))
            continue;
        complete = false;
        packages.GetBundle(name, false, {hub.Pointer(), [](PackagePtr package) {
                                             if (package)
                                                 GameState::AssetManager->UnloadBundle(package);
                                         }});
    }
    if (!complete)
    {
        pendingEntry = pes;
        auto& popup = hub->At<DownloadContent>("Popups/Download Content Popup");
        popup.OnDownloadComplete.emplace_back(hub.Pointer(), [] {
            if (const std::shared_ptr<PesManager> waiting = std::exchange(pendingEntry, {}).lock())
                EnablePES(waiting);
        });
        popup.OnDownloadCancelled.emplace_back(hub.Pointer(), [] {
            pendingEntry.reset();
            SetEventButtonsInteractable(true);
        });
        co_return;
    }
    // Reading the event's tables and writing the main game's save take this frame; leaving the scene takes the next,
    // so that no frame does both.
    hub->StoreState();
    PlayerPrefs::Save();
    co_await NextFrame{};
    if (GameState::currentState && !Universe::PES)
        EnterNow(pes);
}

void UniverseSwitch::EnterNow(const std::shared_ptr<PesManager>& pes)
{
    GameState& hub = *GameState::currentState;
    // The main game stays on disk as it was saved, and nothing of it is stored after: the event's saves would write
    // it under the main game's names. The frame since the save counts as time away from the main game.
    PesManager::SetActive(pes);
    Universe::PES = true;
    ReloadThroughPortal(hub);
}

void UniverseSwitch::DisablePES()
{
    const Ref<GameState> hub = GameState::currentState;
    if (!hub || !Universe::PES || leaving.IsRunning())
        return;
    hub->StoreState();
    PlayerPrefs::Save();
    // Writing the save to disk takes this frame; leaving the scene takes the next, so that no frame does both.
    leaving = hub->StartTask(LeaveAfterSave());
}

AsyncTask UniverseSwitch::LeaveAfterSave()
{
    co_await NextFrame{};
    const Ref<GameState> hub = GameState::currentState;
    if (!hub)
        co_return;
    // What the frame since the save earned goes out with the next one.
    hub->StoreState();
    PesManager::SetActive(nullptr);
    Universe::PES = false;
    // The characters and outfits that the goals won were ignored inside the event; the main game takes them now.
    CollectRewards = true;
    ReloadThroughPortal(*hub);
}

void UniverseSwitch::StartPurchasedPesEvent()
{
    const Ref<GameState> hub = GameState::currentState;
    // Starting wipes the event, and only its owner may.
    if (!hub || !Store2::PesStoreBundleItem || !VantrelIntegration::HasItem(ServerItem::PES1StoreBundle))
        return;
    Utilities::CheckCachedServerTime({hub.Pointer(), [](bool valid) {
                                          const Ref<GameState> current = GameState::currentState;
                                          if (!valid || !current)
                                              return;
                                          ResetPesById(BuiltInEventNumber);
                                          PlayerPrefs::SetLong(Pes1StartKey,
                                                               SavedDate::ToBinary(Utilities::ServerNow()), true);
                                          GameState::QueueQuickSave();
                                          // The record now lists the event.
                                          if (const Ref<Promotions> promotions = Promotions::Current())
                                              promotions->HearEventRecordAgain();
                                      }});
}

void UniverseSwitch::EnterPurchasedPesEvent()
{
    if (!VantrelIntegration::HasItem(ServerItem::PES1StoreBundle))
        return;
    if (const std::shared_ptr<PesManager> pes = PesManager::FindLoaded(BuiltInEventId))
        EnablePES(pes);
}

void UniverseSwitch::ResetPesById(int number)
{
    Log::Info("Resetting Pes Id: {}", number);
    for (const std::string& key : PesPrefKeys::ForEvent(number, CharacterNames()))
        PlayerPrefs::DeleteKey(key, false, true);
    PlayerPrefs::Save();
}

} // namespace heartwick
