#pragma once

namespace heartwick
{

class Hands;

// Shares the time blocks out for the next `seconds`, and taps the rows that change. The job that pays best comes first,
// then whatever brings a love level, a character or a better job soonest. `keptFree` blocks are left for dates.
// False when it was interrupted.
bool ArrangeTimetable(Hands& hands, double seconds, int keptFree);

} // namespace heartwick
