/*
 * Binds the store's component classes to the names under which the registry knows them, and some
 * of their methods to named actions. The one function first installs the store's answers to
 * requests and then adds the classes; it keeps no state of its own.
 */
#include "engine/scene/Registry.h"
#include "platform/PaymentDialog.h"
#include "store/ResetPage.h"
#include "store/Store2.h"
#include "store/StoreAnswers.h"
#include "store/StoreUI.h"
#include "store/offers/LocalizedPrice.h"
#include "store/offers/ProductPlacement.h"
#include "store/offers/Promotions.h"
#include "store/offers/SaleCountdown.h"
#include "store/offers/StarterPack.h"
#include "store/page/StoreItem.h"
#include "store/page/StoreUIDiamondsController.h"
#include "store/parallel/PesRewards.h"
#include "store/parallel/PesStoreBundleUi.h"
#include "store/parallel/Portal.h"
#include "store/parallel/UniverseSwitch.h"

namespace heartwick
{

void RegisterStore(Registry& registry)
{
    AnswerStoreRequests();
    // The names are plain strings, so renaming a class or method in C++ leaves them as they were,
    // and whatever refers to a component or action by name has to change along with them.
    registry.Add<Store2>("Store2")
        .Action("BuyTutorialTimeBlocks", &Store2::BuyTutorialTimeBlocks)
        .Action("BuyFinishPack", &Store2::BuyFinishPack)
        .Action("UseTimelordSkip", &Store2::UseTimelordSkip);
    registry.Add<StoreUI>("StoreUI");
    registry.Add<StoreItem>("StoreItem");
    registry.Add<StoreUIDiamondsController>("StoreUIDiamondsController");
    registry.Add<ResetPage>("ResetPage");
    registry.Add<StarterPack>("StarterPack").Action("Purchase", &StarterPack::Purchase);
    registry.Add<SaleCountdown>("SaleCountdown");
    registry.Add<Promotions>("Promotions");
    registry.Add<LocalizedPrice>("LocalizedPrice");
    registry.Add<ProductPlacement>("ProductPlacement").Action("RecordAction", &ProductPlacement::RecordAction);
    registry.Add<Portal>("Portal");
    registry.Add<PortalSparkles>("PortalSparkles");
    registry.Add<PesStoreBundleUi>("PesStoreBundleUi");
    registry.Add<PesRewards>("PesRewards");
    registry.Add<UniverseSwitch>("UniverseSwitch").Action("Leave", &UniverseSwitch::Leave);
    // The class lives in the platform namespace, but its registered name carries no prefix.
    registry.Add<platform::PaymentDialog>("PaymentDialog").Action("Buy", &platform::PaymentDialog::Buy);
}

} // namespace heartwick
