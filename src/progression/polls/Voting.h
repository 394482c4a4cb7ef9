#pragma once

#include "core/Prelude.h"

namespace heartwick
{

struct PhoneModel;

// The poll in a phone chat.
// TODO(polls): open the vote dialog and the standings.
class Voting : public Component
{
public:
    void Init(const PhoneModel&) {}
    void ShowResults() {}
};

} // namespace heartwick
