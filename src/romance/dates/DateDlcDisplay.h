#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class Girl;

// Announces the deluxe date of a character who has one, in a banner and in the date list.
class DateDlcDisplay : public Component
{
public:
    // TODO(date-scene): show the banner and the list entry for the characters who have a deluxe date.
    void UpdateState(const Girl&) {}
};

} // namespace heartwick
