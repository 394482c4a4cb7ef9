/*
 * Shows the phone's tab in the hub once some contact is unlocked or visible, and does nothing
 * under rules without a phone.
 */
#include "conversations/phone/PhoneUnlock.h"

#include "conversations/phone/Cellphone.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "romance/models/PhoneModel.h"

namespace heartwick
{

void CheckPhoneUnlock(GameState& hub)
{
    if (!Universe::Rules().HasPhone)
        return;
    // The flag is never cleared here, and once it is true the remaining contacts are not queried.
    for (const PhoneModel& contact : Universe::CellphoneGirls())
        hub.cellphoneUnlocked =
            hub.cellphoneUnlocked || Cellphone::IsUnlocked(contact.Id) || Cellphone::IsVisible(contact.Id);
    if (!hub.cellphoneUnlocked)
        return;
    hub.Show("Bottom UI/FlingsBTN");
}

} // namespace heartwick
