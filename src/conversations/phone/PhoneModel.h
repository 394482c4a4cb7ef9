#pragma once

#include "core/data/Table.h"

namespace engine
{
class Package;
}

namespace heartwick
{

// A contact of the phone chats.
// TODO(phone): read the contact's row and message sheet. Until then every row is turned down.
class PhoneModel
{
public:
    enum class UnlockType
    {
        JobLevel,
        BoyLevel,
        CellSprite,
        None,
        HobbyLevel
    };

    struct PhoneUnlockData
    {
        PhoneModel::UnlockType UnlockType = PhoneModel::UnlockType::None;
        short UnlockValue = 0;
        short UnlockTarget = 0;
    };

    // How far the player has come in this contact's chat.
    struct PhonePathPref
    {
        short NumMessages = 0;

        // TODO(phone): read the saved progress.
        void LoadState() {}
    };

    PhoneModel(const Package&, const Row&) {}

    short Id = 0;
    std::string Name;
    int MessageCount = 0;
    // The first entry unlocks the contact, and each further one a conversation.
    std::vector<PhoneUnlockData> UnlockData;
    // The contact whose pictures a CellSprite condition counts.
    short UnlockPhoneFling = 0;
    PhonePathPref PathPref;
};

} // namespace heartwick
