#pragma once

namespace heartwick
{

// What the jobs', hobbies' and goals' side answers of the back-end: the event tasks start afresh when its record of
// the completed events is forgotten, and a sign-in starts the platform's achievements. Once is enough, and again
// changes nothing.
void AnswerBackEnd();

} // namespace heartwick
