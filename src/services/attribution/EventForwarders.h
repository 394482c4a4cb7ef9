#pragma once

// The two forwarders of marketing events, which most callers queue to together.
#include "services/attribution/AdjustEventManager.h"
#include "services/attribution/FacebookEventManager.h"
