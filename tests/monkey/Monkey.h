#pragma once

#include "driver/ChildRun.h"

#include <deque>
#include <random>

namespace heartwick
{

// Plays at random, and after every step checks what must hold whatever the player does.
class Monkey
{
public:
    Monkey(Driver& game, std::uint64_t seed) : driver(game), chance(seed) {}

    // Throws, with the last steps, when something is wrong. A game that is quit from within ends the run early.
    void Play(int steps);
    int StepsTaken() const { return stepsTaken; }

private:
    void Step();
    void TapAButton();
    void TapAnywhere();
    void DragAnywhere();
    void PressBack();
    void Linger();
    void GoAway();
    void TypeNonsense();
    void SwitchBackend();
    void CheckWayOut();
    void Note(std::string step);

    Vec2 AnyPoint();
    template <class T>
    T AnyOf(std::initializer_list<T> choices)
    {
        return choices.begin()[chance() % choices.size()];
    }

    Driver& driver;
    std::mt19937_64 chance;
    std::deque<std::string> lastSteps;
    int stepsTaken = 0;
    int stepsShutIn = 0;
};

} // namespace heartwick
