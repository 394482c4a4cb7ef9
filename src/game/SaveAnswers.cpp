/*
 * Registers a take-down routine that prepares the current game state, if there is one, for a reset
 * and then resets the girls.
 */
#include "game/SaveAnswers.h"

#include "core/hub/GameState.h"
#include "core/save/SaveRequests.h"
#include "romance/character/Girl.h"

namespace heartwick
{
namespace
{

void TakeDownGame()
{
    if (GameState::currentState)
        GameState::currentState->PrepareReset();
    Girl::Reset(false);
}

} // namespace

void AnswerSaveTakeDown()
{
    SaveRequests::TakeDownGame.Answer(&TakeDownGame);
}

} // namespace heartwick
