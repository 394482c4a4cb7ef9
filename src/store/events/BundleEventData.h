#pragma once

#include "content/backend/WireRecord.h"

namespace heartwick
{

// The back-end's schedule of event popups, sales and parallel events. It travels by shared pointer, so a freshly
// read record always counts as a change.
// TODO(event-popups): the schedule's entries are not read yet.
struct BundleEventData
{
    // The client versions that are asked to update; 0 or less is no bound.
    int MinUpdateVersion = -1;
    int MaxUpdateVersion = -1;
    WIRE_FIELDS(WireRecord, MinUpdateVersion, MaxUpdateVersion)
};

} // namespace heartwick
