#pragma once

#include "conversations/phone/PhoneRules.h"

namespace heartwick::PhoneWorld
{

// The unlock rules' view of the running game: its jobs, hobbies, characters and contacts.
const PhoneRules::World& Game();

} // namespace heartwick::PhoneWorld
