#include "romance/models/PhoneModel.h"

#include <set>

namespace heartwick
{

std::string PhoneModel::PhonePathPref::Key() const
{
    return "C" + std::to_string(Parent->Id) + "P";
}

void PhoneModel::PhonePathPref::SetString(std::string_view text)
{
    cache.clear();
    prefs = PhonePrefs::FromOldSave(text);
    Save();
}

std::string PhoneModel::PhonePathPref::GetString(std::string_view /*defaultValue*/) const
{
    // The record exists from construction on, so the default is never the answer.
    if (cache.empty())
        cache = prefs.ToOldSave(Parent->MessageCount, [this](int index) { return Parent->IsResponseAt(index); });
    return cache;
}

void PhoneModel::PhonePathPref::DeleteKey()
{
    PlayerPrefs::DeleteKey(Key());
    cache.clear();
    prefs = {};
}

void PhoneModel::PhonePathPref::LoadState()
{
    cache.clear();
    prefs = {};
    const std::string saved = PlayerPrefs::GetString(Key(), "");
    if (saved.empty())
        return;
    const std::optional<std::string> bytes = FromBase64(saved);
    const std::optional<PhonePrefs> record = bytes ? PhonePrefs::FromBytes(*bytes) : std::nullopt;
    if (!record || !record->FitsChain(Parent->MessageCount))
    {
        // The record stays on disk until the chat saves anew, and every load of the game would find it again.
        static std::set<std::string> reported;
        if (reported.insert(Key()).second)
            Log::Error("The phone progress of {} was damaged, so it starts again.", Parent->Name);
        return;
    }
    prefs = *record;
}

void PhoneModel::PhonePathPref::Save() const
{
    PlayerPrefs::SetString(Key(), ToBase64(prefs.ToBytes()));
}

} // namespace heartwick
