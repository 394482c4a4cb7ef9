#pragma once

namespace heartwick
{

// Answers what the server's clock asks of the back-end: the sign-in, the test device and the time.
void AnswerClockRequests();

} // namespace heartwick
