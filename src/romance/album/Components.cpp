/*
 * Registers two component types under fixed names and ties action names to their methods; the
 * strings stand apart from the C++ names, so renaming a method does not rename its action.
 */
#include "engine/scene/Registry.h"
#include "romance/album/Album.h"
#include "romance/album/Kiss.h"

namespace heartwick
{

void RegisterAlbum(Registry& registry)
{
    registry.Add<Album>("Album")
        .Action("InitPage0", &Album::InitPage0)
        .Action("NextPage", &Album::NextPage)
        .Action("PrevPage", &Album::PrevPage)
        .Action("OpenFinale", &Album::OpenFinale);
    registry.Add<Kiss>("Kiss")
        .Action("Accept", &Kiss::Accept)
        .Action("Close", &Kiss::Close)
        .Action("SpawnParticles", &Kiss::SpawnParticles);
}

} // namespace heartwick
