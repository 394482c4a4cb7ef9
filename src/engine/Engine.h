#pragma once

// What most game code needs. Rarer controls, layout, particles, sound, storage and the network are included by name.
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
