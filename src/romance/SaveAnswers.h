#pragma once

namespace heartwick
{

// Lets the characters answer what the save asks of them: their names, from which their saved names are built.
void AnswerSaveRequests();

} // namespace heartwick
