#pragma once

#include "core/data/Table.h"
#include "core/save/PlayerPrefs.h"
#include "romance/models/PhonePrefs.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine
{
class Package;
}

namespace heartwick
{

struct UniverseData;

// A contact of the phone chats: his row of the "Cellphone" table, the chain of messages of his sheet, and his progress.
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

    struct PhoneResponse;
    struct PhoneImage;

    // One element of the chain, or one reply text of a response.
    struct PhoneMessage
    {
        virtual ~PhoneMessage() = default;
        PhoneMessage() = default;
        PhoneMessage(const PhoneMessage&) = delete;
        PhoneMessage& operator=(const PhoneMessage&) = delete;

        // Seconds before it arrives. 0 is at once; a negative delay waits until the chat is opened again.
        float Time = 0;
        short Id = 0;
        std::string Message, MessageNSFW;
        // Shown instead when the player's last choice was reply 2.
        std::string AlternateMessage, AlternateMessageNSFW;
        const PhoneMessage* NextMessage = nullptr;
        const PhoneModel* Girl = nullptr;
        bool NewConversation = false;
        int ConversationId = 0;
        // Set on the two reply texts of a response only.
        const PhoneResponse* Parent = nullptr;

        virtual const PhoneResponse* AsResponse() const { return nullptr; }
        virtual const PhoneImage* AsImage() const { return nullptr; }

        std::string GetTranslatedMessage(const PhoneModel& contact) const;
        std::string GetTranslatedAlternateMessage(const PhoneModel& contact) const;
        bool HasAlternateMessage() const { return !AlternateMessage.empty(); }
        std::string ToString() const;
    };

    // A point where the player answers. An empty second reply means a single action button.
    struct PhoneResponse final : PhoneMessage
    {
        PhoneMessage Response1, Response2;
        const PhoneResponse* AsResponse() const override { return this; }
    };

    struct PhoneImage final : PhoneMessage
    {
        std::string SpriteName1;
        // The picture sent instead when the player's last choice was reply 2.
        std::optional<std::string> SpriteName2;
        bool FromPlayer = false;
        bool InGallery = true;
        const PhoneImage* AsImage() const override { return this; }
    };

    // The contact's saved progress: the record under "C{id}P", exchanged as its text form.
    class PhonePathPref
    {
    public:
        explicit PhonePathPref(const PhoneModel& parent) : Parent(&parent) {}

        const PhonePrefs& Pref() const { return prefs; }
        // Replaces the record with the one that the text form describes, and saves it.
        void SetString(std::string_view text);
        std::string GetString(std::string_view defaultValue = {}) const;
        void DeleteKey();
        // Reads the record from the save. A damaged one is logged and read as empty.
        void LoadState();

    private:
        void Save() const;
        std::string Key() const;

        const PhoneModel* Parent;
        PhonePrefs prefs;
        mutable std::string cache;
    };

    // Builds the contact from its row, reading its sheet from `package`. `universe` is the one being loaded, with
    // the contacts of the rows above.
    PhoneModel(const Package& package, const Row& row, const UniverseData& universe);
    PhoneModel(const PhoneModel&) = delete;
    PhoneModel& operator=(const PhoneModel&) = delete;

    static bool StartsWithSprite(std::string_view text);
    // The sheet's name in `package`: the safe one when there is one.
    static std::optional<std::string> LoadSheet(const Package& package, std::string_view name);

    // Reads the message chain from a sheet. A row that makes no sense throws TableError, naming the row.
    void ReadSheet(const Table& sheet);

    bool IsResponseAt(int index) const;
    const PhoneMessage* MessageAt(int index) const;

    // "C{id}D": 0 never opened, the largest value while a conversation waits for its requirement, else when it was
    // last stored.
    CachedPlayerPref DatePref;
    PhonePathPref PathPref{*this};
    std::vector<std::unique_ptr<PhoneMessage>> Messages;
    short Id = 0;
    std::string AssetBundle;
    std::string Name;
    const PhoneMessage* FirstMessage = nullptr;
    int MessageCount = 0;
    int SpriteCount = 0;
    // The first entry unlocks the contact, and entry k conversation k.
    std::vector<PhoneUnlockData> UnlockData;
    // The contact whose pictures a CellSprite condition counts.
    short UnlockPhoneFling = 0;
};

// What picks the text of a message: the language, whether adult texts are on, and the translation table.
struct PhoneTextContext
{
    bool English = true;
    bool Explicit = false;
    std::function<std::optional<std::string>(std::string_view)> TryGetTranslation;
};

// Which text of a message to show. A reply's explicit translation stands alone; a message's is tried only when its
// safe translation exists.
std::string ChooseMessageText(const PhoneModel::PhoneMessage& element, const PhoneModel& contact,
                              const PhoneTextContext& context);
std::string ChooseAlternateText(const PhoneModel::PhoneMessage& element, const PhoneModel& contact,
                                const PhoneTextContext& context);
// The lower-case stem of a message's translation keys: "{name}_pf_{id}_".
std::string PhoneKeyStem(const PhoneModel& contact, short id);

} // namespace heartwick
