#pragma once

// A test device's day of the events: it moves the server's time, and every event window with it, by whole days.
namespace heartwick::TestDay
{

void Previous();
void Next();
// Back to the server's own day.
void Reset();

} // namespace heartwick::TestDay
