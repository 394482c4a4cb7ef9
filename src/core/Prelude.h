#pragma once

#include "engine/Engine.h"

// Game code speaks the engine's names as its own.
namespace heartwick
{
using namespace engine;
}
