#pragma once

#include "core/Prelude.h"

namespace heartwick
{
// The developer menu of test devices.
// TODO(devmenu): the menu is never in the scene, so it shows nothing.
class DebugCanvasController
{
public:
    static void ShowTemporaryPopup(std::string_view /*title*/, std::string_view /*message*/, float /*seconds*/,
                                   float /*delay*/ = 0, const Callback<>& /*onClick*/ = {})
    {
    }
    static void UpdateLteData() {}
};
} // namespace heartwick
