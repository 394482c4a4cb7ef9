#pragma once

namespace engine
{

class Registry;

// The engine's own components and actions.
void RegisterBuiltIns(Registry& registry);

} // namespace engine
