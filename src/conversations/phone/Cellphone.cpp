#include "conversations/phone/Cellphone.h"

#include "services/notifications/NotificationData.h"

namespace heartwick
{
// TODO(phone): no chat runs yet, so no message is on its way.
std::vector<NotificationData> Cellphone::GetPhoneFlingNotifications()
{
    return {};
}
} // namespace heartwick
