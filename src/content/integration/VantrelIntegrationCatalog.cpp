/*
 * Fetches the catalogue of the current platform and announces it as sorted store lists.
 * UpdateCatalogData sends the request, and OnCatalog answers it; a reply with an error announces
 * nothing. Platform must be set beforehand, as it completes the catalogue's name.
 */
#include "content/backend/VantrelClient.h"
#include "content/integration/StoreLists.h"
#include "content/integration/VantrelIntegration.h"
#include "core/hub/GameState.h"

namespace heartwick::VantrelIntegration
{
namespace
{
constexpr const char* ProductPrefix = "ca.quillmere.heartwick.";

void OnCatalog(const GetCatalogResponse& reply)
{
    if (reply.Error)
        return;

    StoreLists lists = StoreLists::From(reply.Catalog, Platform);
    // The lists live only for this call, so a listener has to take what it wants to keep.
    OnCatalogRead.Invoke(lists);
}
} // namespace

void UpdateCatalogData()
{
    if (GameState::UniverseReady.Value())
        OnCatalogRequested.Invoke();

    VantrelClient::Instance().GetFilteredCatalog({{VantrelClient::VantrelId}, ProductPrefix + Platform},
                                                 {Static, &OnCatalog});
}
} // namespace heartwick::VantrelIntegration
