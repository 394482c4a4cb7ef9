/*
 * Hooks the clock's three requests up to VantrelClient and VantrelIntegration; AnswerClockRequests
 * has to run before the clock can get these answers.
 */
#include "content/integration/ClockAnswers.h"

#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "core/time/ClockRequests.h"

namespace heartwick
{
namespace
{

bool SignedIn()
{
    return VantrelClient::LoggedIn;
}

void AskTime(Callback<std::optional<DateTime>> callback)
{
    VantrelClient::Instance().GetTime({Static, [callback](const GetTimeResponse& reply) {
                                           // A failed reply reaches the clock as nullopt, so its
                                           // Time is never taken for a real one.
                                           callback(reply.Error ? std::nullopt : std::optional(reply.Time));
                                       }});
}

} // namespace

void AnswerClockRequests()
{
    ClockRequests::SignedIn.Answer(&SignedIn);
    ClockRequests::TestDevice.Answer(&VantrelIntegration::IsTestDevice);
    ClockRequests::AskTime.Answer(&AskTime);
}

} // namespace heartwick
