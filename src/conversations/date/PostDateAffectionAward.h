#pragma once

#include "conversations/date/DateResult.h"
#include "core/Prelude.h"

namespace heartwick
{

// Pays out what the date earned, when the main scene that it loaded starts: the affection to its character and the
// achievements it collected.
class PostDateAffectionAward final : public Component
{
public:
    void Start() override;

private:
    AsyncTask Award(DateResult result);
};

} // namespace heartwick
