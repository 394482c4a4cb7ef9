#pragma once

#include "core/Prelude.h"
#include "core/save/PlayerPrefs.h"

// The one save slot on the back-end that the player fills and loads by hand.
namespace heartwick::LoadSave
{

void VantrelExportToSlot(bool notify, Callback<> onSuccess = {});
// Tells the player that his game has reached the back-end.
void AnnounceSaved();

// Fetches the slot and previews it; the preview's button then loads it.
void Import();
void InitLoad(const std::map<std::string, std::string>& data);
void CompareSavedGame(const PrefMap& compare);

} // namespace heartwick::LoadSave
