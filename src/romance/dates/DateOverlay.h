#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class Date;

// The full-screen view of a date: its picture and countdown, and at the end the buttons to collect or repeat it.
// It holds the back key for as long as the countdown runs.
class DateOverlay : public Component
{
public:
    void Begin(Date& date);
    // The character's own art over the date's picture; null for none.
    void ShowCharacter(SpritePtr art);
    void ShowProgress(float share, float realSecondsLeft);
    // `tally` tells how the date counts towards a requirement, and may be empty.
    void ShowEnd(bool paidWithDiamonds, const std::string& tally);
    void Close();

    void OnComplete();
    void OnAgain();

    void Describe(Fields& fields) override;
    void OnEnable() override { LockBackKey(running); }
    void OnDisable() override;
    void Update() override;

    Ref<Image> DateImage;
    Ref<Image> GirlOverlay;
    Ref<Image> ProgressBar;
    Ref<Label> TimeRemaining;
    Ref<Label> CountText;
    Ref<Button> CompleteButton;
    Ref<Button> AgainButton;

private:
    void SetRunning(bool value);
    void FitToScreen();
    static void LockBackKey(bool locked);

    Ref<Date> shownDate;
    bool running = false;
};

} // namespace heartwick
