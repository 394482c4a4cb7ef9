/*
 * Sorts a product id into the kind of grant it stands for, by testing an ordered table of rules.
 */
#include "store/purchases/GrantKind.h"

#include "engine/base/Strings.h"

#include <utility>

namespace heartwick
{

GrantKind GrantKindOf(std::string_view id, const EventPacks& event)
{
    using engine::Contains;
    // An empty pack id must match nothing; without the check the search would be for "." alone,
    // which dotted ids contain.
    const auto names = [id](const std::string& pack) { return !pack.empty() && Contains(id, "." + pack); };
    const std::pair<bool, GrantKind> rules[] = {
        {Contains(id, ".diamond"), GrantKind::DiamondPack},
        {!event.InsideEvent && Contains(id, ".starterpack"), GrantKind::StarterPack},
        {!event.InsideEvent && Contains(id, ".pes1_storebundle"), GrantKind::EventStoreBundle},
        {id.ends_with(".fullvoices"), GrantKind::FullVoices},
        {names(event.StarterpackItemId), GrantKind::EventStarterPack},
        {names(event.FinishpackItemId), GrantKind::EventFinishPack},
        {id.ends_with(".revuvdlc"), GrantKind::DeluxeDate},
        {id.ends_with(".kitsune"), GrantKind::Kitsune},
        {id.ends_with(".virevidozure"), GrantKind::Virevidozure},
        {id.ends_with("hybridbundle"), GrantKind::HybridOutfits},
    };
    // The first rule that applies wins, so order matters: an id with ".diamond" is a diamond pack
    // even if it ends with ".kitsune".
    for (const auto& [applies, kind] : rules)
        if (applies)
            return kind;
    return GrantKind::Other;
}

} // namespace heartwick
