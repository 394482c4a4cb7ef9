#pragma once

namespace heartwick
{

// Lets the event's tasks, the skills and the achievements answer what the bottom bar's panels ask of them. Once is
// enough, and again changes nothing.
void AnswerPanelRequests();

} // namespace heartwick
