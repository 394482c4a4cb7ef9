/*
 * Provides the base for tests that play the romance screen: scene paths, shortcuts to the live
 * objects and the taps a player makes. Each test gets its own Driver and has to call Begin before
 * it uses Boy or Screen, which dereference what the running game has loaded.
 */
#pragma once

#include "core/hub/GameState.h"
#include "driver/Driver.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"
#include "romance/screen/InteractionBox.h"

#include <gtest/gtest.h>

namespace heartwick
{

// The whole game, with the steps that a player takes on the romance screen.
class Suitor : public testing::Test
{
protected:
    static inline const std::string Buttons = "Girls/Girl Information/Interaction Buttons/";
    static inline const std::string Portrait = "Girls/Girl Information/Girl Popup/Girl Popup Pose";
    static inline const std::string Rows = "Girls/Girl Information/Requirements/";
    static inline const std::string Accept = "Girls/Interaction Box/Accept Button";
    static inline const std::string GiftList = "Girls/Popups/Gifting/Dialog/";
    static inline const std::string GiftPopup = "Girls/Popups/Gift Buy Popup/Dialog/";
    static inline const std::string DatePopup = "Girls/Popups/Date Buy Popup/Dialog/";
    static inline const std::string Overlay = "Girls/Popups/Date Overlay";
    // Built from Overlay when the program starts, so it has to stay declared after it.
    static inline const std::string DateControls = Overlay + "/Dialog/Progress Container/";
    static inline const std::string Confirm = "Popups/Confirm Purchase/Dialog/";

    // `save` holds `set` commands.
    void Begin(const std::string& save = {}) { game.Play("include romance/suitor.inc\n" + save + "\nready\nwait 1.5"); }

    static Girl& Boy(GirlName name = GirlName::Dado) { return *Girl::FindGirl(name); }
    static Girls& Screen() { return *Girls::Current(); }
    static std::string PortraitName() { return Screen().Image->GetSprite()->Name(); }
    static std::string Speech() { return Screen().InteractionBox->SpeechText->Text(); }
    std::string Text(const std::string& path) const { return game.Find(path)->Get<Label>()->Text(); }

    void Tap(const std::string& path)
    {
        // The half second lets popups open or close before the next step looks for them.
        game.Tap(path);
        game.Wait(0.5);
    }

    void OpenDatePurchase(const std::string& date)
    {
        Tap(Buttons + "Date Button");
        Tap("Girls/Popups/Dating/Dialog/Scroll View/Content Panel/" + date);
    }

    // Replaces what a level asks for, so that a test does not hang on the balance of the tables.
    static void Ask(Girl& girl, std::int64_t hearts, std::vector<BoyModel::BoyRequirement> entries)
    {
        // Hearts go in first, ahead of the entries the caller lists.
        entries.insert(entries.begin(), {Requirement::RequirementType::Heart, 0, hearts});
        // Writes into the character's own data table, and only for the current level: after a
        // change of love the other level's requirements apply. The two calls below then rebuild
        // the character's requirements and redraw the screen, which would otherwise show the old
        // ones.
        const_cast<BoyModel*>(girl.Data)->Levels.at(static_cast<std::size_t>(girl.Love())).Requirements = entries;
        girl.GetRequirements();
        Screen().SetGirl();
    }

    Driver game;
};

} // namespace heartwick
