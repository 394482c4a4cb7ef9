#include "core/hub/HubFixture.h"
#include "driver/SavedValues.h"
#include "engine/storage/KeyValueStore.h"
#include "game/HubField.h"
#include "platform/Config.h"

namespace heartwick
{
namespace
{

// The save as it is on disk, read apart from the game's own store.
class SaveOnDisk
{
public:
    SaveOnDisk() { store.Open(std::filesystem::path(platform::GetConfig().DataDir) / "prefs.db"); }

    bool Has(std::string_view name) const { return store.HasKey(ToBase64(name)); }

    // How the store keeps a value of the key: a long is an integer with its high half beside it.
    std::optional<SavedType> TypeOf(std::string_view name) const
    {
        const auto found = store.All().find(ToBase64(name));
        if (found == store.All().end())
            return std::nullopt;
        if (std::holds_alternative<int>(found->second))
            return store.HasKey(ToBase64(name) + "h") ? SavedType::Long : SavedType::Int;
        if (std::holds_alternative<float>(found->second))
            return SavedType::Float;
        // Doubles are kept as text, so that no digit is lost.
        return SavedType::Text;
    }

private:
    KeyValueStore store;
};

SavedType OnDiskAs(SavedType type)
{
    return type == SavedType::Double ? SavedType::Text : type;
}

using SavedFields = HubFixture;

// A value of each type that no new game starts with, and how the save shows it.
std::pair<SavedValue, std::string> Sample(SavedType type)
{
    switch (type)
    {
    case SavedType::Int:
        return {1, "1"};
    case SavedType::Long:
        // Also a date, as the ticks that the store keeps with their kind.
        return {std::int64_t{0x4000010000000000}, "4611687117939015680"};
    case SavedType::Float:
        return {0.5f, "0.5"};
    case SavedType::Double:
        return {1.5, "1.5"};
    case SavedType::Text:
        break;
    }
    return {"1", "1"};
}

TEST_F(SavedFields, EachIsSavedAsTheListSaysAndComesBack)
{
    Start();
    for (const HubField& field : heartwick::Hub::SavedFields())
        if (field.Load && field.Store)
            field.Load(Hub(), Sample(field.Type).first);
    game.Close();

    const SaveOnDisk save;
    for (const HubField& field : heartwick::Hub::SavedFields())
    {
        if (field.Store)
        {
            EXPECT_EQ(save.TypeOf(field.Key), OnDiskAs(field.Type)) << field.Key;
        }
        if (field.Store && field.Load)
        {
            EXPECT_EQ(SavedValues::Read(platform::GetConfig().DataDir, std::string(field.Key)),
                      Sample(field.Type).second)
                << field.Key;
        }
    }
}

TEST_F(SavedFields, APrestigeDeletesWhatTheListSaysAndKeepsTheRest)
{
    Start("set GameStateGiftCount long 7\nset GameStateHobbies int 3\nset GameStatePendingMultiplier float 0.5");
    Hub().Prestige();

    const SaveOnDisk save;
    for (const HubField& field : heartwick::Hub::SavedFields())
    {
        if (field.Prestige == OnReset::Deletes)
        {
            EXPECT_FALSE(save.Has(field.Key)) << field.Key;
        }
    }
    game.Play(
        "expect saved GameStateGiftCount = 7\nexpect unsaved GameStateHobbies\nexpect saved TimeMultiplier = 1.5");
    EXPECT_EQ(GameState::UnlockedHobbies, -1) << "the run's hobbies start over";
}

TEST_F(SavedFields, AHardResetRestartsTheCountersThatLiveOnInMemory)
{
    Start("set GameStateGiftCount long 7\nset GameStateDateCount int 4\nset GameStatePurchases int 2");
    Hub().ResetAll();
    EXPECT_EQ(std::tuple(GameState::GiftCount, GameState::DateCount, GameState::UnlockedHobbies), std::tuple(0, 0, -1));
    EXPECT_EQ(GameState::Purchases, 2) << "the next load reads it from the emptied save";
    EXPECT_FALSE(SaveOnDisk().Has("GameStateGiftCount"));
}

} // namespace
} // namespace heartwick
