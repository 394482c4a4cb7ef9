#include "conversations/phone/Cellphone.h"
#include "conversations/phone/PendingReply.h"
#include "engine/scene/Registry.h"

namespace heartwick
{

void RegisterConversations(Registry& registry)
{
    registry.Add<Cellphone>("Cellphone")
        .Action("BackArrow", &Cellphone::BackArrow)
        .Action("Fullscreen", &Cellphone::Fullscreen)
        .Action("OpenGallery", &Cellphone::OpenGallery)
        .Action("Purchase", &Cellphone::Purchase)
        .Action("ResetCurrentGirl", &Cellphone::ResetCurrentGirl)
        .Action("MakeContactsInteractable", &Cellphone::MakeContactsInteractable);
    registry.Add<PendingReply>("PendingReply");
}

} // namespace heartwick
