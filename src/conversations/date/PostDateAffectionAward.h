#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Pays out what the last date earned, when the main scene starts: the affection to its character and the
// achievements it collected.
class PostDateAffectionAward final : public Component
{
public:
    void Start() override { StartTask(Award()); }

private:
    AsyncTask Award();
};

} // namespace heartwick
