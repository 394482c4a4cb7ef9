/*
 * Waits a frame, then moves whichever of the two canvases exist to "Front UI", each keeping its
 * order.
 */
#include "presentation/widgets/DropdownFixController.h"

#include "engine/ui/Canvas.h"

namespace heartwick
{

AsyncTask DropdownFixController::Lift()
{
    co_await NextFrame{};
    for (const auto& canvas : {Get<Canvas>(), Find<Canvas>("/Blocker")})
        if (canvas)
            canvas->SetSorting("Front UI", canvas->Order());
}

} // namespace heartwick
