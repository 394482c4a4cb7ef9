/*
 * Opens the panel that the launch link asks for. Start waits for the universe to be ready, and the
 * first ready signal takes the link out of the configuration and passes it to Open. Open parses
 * it, checks its host against the configured one and hands the lower-case panel name to a table of
 * PanelScript's click methods.
 */
#include "services/mobile/DeeplinkManager.h"

#include "core/hub/GameState.h"
#include "platform/Config.h"
#include "presentation/navigation/PanelScript.h"
#include "services/mobile/Deeplink.h"

namespace heartwick
{
void DeeplinkManager::Start()
{
    GameState::UniverseReady.AddListener(this, &DeeplinkManager::OnUniverseReady);
}

void DeeplinkManager::OnUniverseReady(bool ready)
{
    if (!ready)
        return;
    // Later ready signals no longer reach this component, so the link is looked for once in its
    // life.
    GameState::UniverseReady.RemoveListeners(this);
    // The link belongs to the launch: the scene that follows a reset must not open it again.
    if (const std::string link = std::exchange(platform::GetConfig().DeepLink, {}); !link.empty())
        Open(link);
}

void DeeplinkManager::Open(std::string_view url)
{
    // The host is checked before the query is read. Looking up "p" adds an empty entry when the
    // link has none, so a link without a panel opens nothing and logs no error.
    std::optional<Deeplink> link = Deeplink::Parse(url);
    if (!link)
        Log::Error("[DeeplinkManager] Failed to parse URI: It is not an absolute address.");
    else if (!link->IsWithin(platform::GetConfig().AuthorizedHost))
        Log::Error("[DeeplinkManager] Deeplink has invalid/unrecognized host: {}", link->Host);
    else if (const std::optional<std::string>& panel = link->Query["p"])
        OpenPanelByName(ToLower(*panel));
}

void DeeplinkManager::OpenPanelByName(const std::string& name)
{
    // The keys are matched exactly, so they have to be in lower case like the name that Open
    // passes.
    static const std::map<std::string, void (PanelScript::*)()> Panels = {
        {"girls", &PanelScript::ClickGirl},      {"jobs", &PanelScript::ClickJob},
        {"hobbies", &PanelScript::ClickHobby},   {"stats", &PanelScript::ClickSkill},
        {"reset", &PanelScript::ClickReset},     {"store", &PanelScript::ClickStore},
        {"cellphone", &PanelScript::ClickTexts}, {"lte", &PanelScript::ClickLTE}};

    Log::Info("[DeeplinkManager] OpenPanelByName " + name);
    // The phone opens once its tab has appeared.
    if (name == "cellphone" && !GameState::currentState->cellphoneUnlocked)
        return;
    if (const auto panel = Panels.find(name); panel != Panels.end())
        std::invoke(panel->second, *Get<PanelScript>());
    else
        Log::Error("Unknown panel name {}", name);
}
} // namespace heartwick
