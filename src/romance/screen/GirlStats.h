#pragma once

#include "core/Prelude.h"
#include "core/data/GirlName.h"

namespace heartwick
{

struct StatsModel;

// The profile card of the current character.
class GirlStats : public Component
{
public:
    // Fills the card and shows it. `boy` is null for a character without a profile.
    void Init(GirlName name, const StatsModel* boy);
    void OpenAlbum() const;

private:
    GirlName shown = GirlName::Unknown;
};

} // namespace heartwick
