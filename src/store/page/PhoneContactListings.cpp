/*
 * Shows or hides the store listing of each phone contact that is for sale, and registers its
 * button together with an ownership check that can be asked again after a purchase.
 */
#include "conversations/phone/Cellphone.h"
#include "core/data/Universe.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "store/Store2.h"
#include "store/page/BundleListings.h"
#include "store/page/StorePath.h"
#include "store/page/Widgets.h"

namespace heartwick
{

void BundleListings::ListPhoneContacts()
{
    for (const PhoneModel& contact : Universe::CellphoneGirls())
    {
        const Ref<Node> listing = At(".").Find(Format(StorePath::PhoneFlingsBundle, contact.Name + "PF"));
        // Contacts up to LastEarnedContact aren't sold here, and a contact without a listing node
        // is passed over.
        if (contact.Id <= Cellphone::LastEarnedContact || !listing)
            continue;
        const short id = contact.Id;
        const std::string name = contact.Name;
        const bool owned = Cellphone::HasPFPurchase(name);
        // An owned contact stays listed, but only while it is promoted.
        listing->SetActive(Cellphone::IsPromoted(contact) && (owned || Cellphone::NeedsPurchasing(id)));
        Button& button = listing->At<Button>("Button");
        button.At<Label>("Price").SetText(Format("<sprite index=4>{0}", Cellphone::ContactPrice));
        listings.push_back({button, [name] { return Cellphone::HasPFPurchase(name); }});
        // The phone is looked up at the tap, and without one nothing happens.
        BindTap(button, store, [id] {
            if (const Ref<Cellphone> phone = Cellphone::Current())
                phone->PurchaseContact(id);
        });
    }
}

} // namespace heartwick
