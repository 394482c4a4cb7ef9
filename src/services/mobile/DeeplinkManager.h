#pragma once

#include "core/Prelude.h"

namespace heartwick
{
// Opens the main panel that a link names in its parameter "p". It stands beside the PanelScript.
class DeeplinkManager : public Component
{
public:
    void Open(std::string_view url);

    void Start() override;

private:
    void OnUniverseReady(bool ready);
    void OpenPanelByName(const std::string& name);
};
} // namespace heartwick
