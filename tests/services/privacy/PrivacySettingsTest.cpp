#include "services/privacy/PrivacySettings.h"

#include "core/data/Universe.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/Settings.h"
#include "driver/Driver.h"
#include "platform/Privacy.h"
#include "presentation/events/PesManager.h"
#include "presentation/widgets/CheckBox.h"

namespace heartwick
{
namespace
{
TEST(PrivacySettings, TheSwitchesAreThePlayersInEveryUniverse)
{
    Headless engine;
    ErrorLog log(true);
    PlayerPrefs::SetInt(PrivacySettings::AnalyticsKey, 1);
    PlayerPrefs::SetInt(PrivacySettings::CrashReportingKey, 2);
    PesManager::SetActive(std::make_shared<PesManager>(PesManager{.Id = "hw_pes2"}));
    Universe::PES = true;
    PrivacySettings::LoadState();
    EXPECT_TRUE(PrivacySettings::AnalyticsDisabled);
    // Only a 1 is an opt-out.
    EXPECT_FALSE(PrivacySettings::CrashReportingDisabled);
    EXPECT_TRUE(platform::Privacy::ExceptionCapture());

    PrivacySettings::AdsDisabled = true;
    PrivacySettings::SaveState();
    Universe::PES = false;
    PrivacySettings::AdsDisabled = false;
    PrivacySettings::LoadState();
    EXPECT_TRUE(PrivacySettings::AdsDisabled);
    EXPECT_FALSE(PlayerPrefs::HasKey("hw_pes2SettingsAdsDisabled", true));
    PesManager::SetActive(nullptr);
}

// The switches are part of what the player set, so they come back with the rest, and the settings' ads opt-out is
// the dialog's.
TEST(PrivacySettings, AreReadAgainWithTheSettings)
{
    Headless engine;
    PrivacySettings::FollowSettings();
    PrivacySettings::FollowSettings();
    int analyticsReads = 0;
    PrivacySettings::OnAnalyticsDisabledChanged.AddListener(Static, [&](bool) { ++analyticsReads; });
    PlayerPrefs::SetInt(PrivacySettings::AdsKey, 1);
    PlayerPrefs::SetInt(PrivacySettings::AnalyticsKey, 1);
    Settings::LoadState();
    EXPECT_EQ(analyticsReads, 1);
    EXPECT_TRUE(PrivacySettings::AnalyticsDisabled);
    EXPECT_TRUE(Settings::AdsDisabled());

    PrivacySettings::AdsDisabled = false;
    EXPECT_FALSE(Settings::AdsDisabled());
}

class PrivacyDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        game.Play("include after-tutorial.inc\nwait 1");
        dialog = game.Find("Popups/Privacy Settings");
        PrivacySettings::OnAnalyticsDisabledChanged.AddListener(Static, [this](bool off) { raised.push_back(off); });
    }

    // Opens the dialog, ticks the boxes as given (true = on) and presses OK; the title of the message, if any.
    std::string Apply(std::array<bool, 4> on)
    {
        dialog->Get<PrivacySettings>()->OpenPrivacyMenu();
        raised.clear();
        const char* boxes[] = {"Dialog/Ads Checkbox", "Dialog/Analytics Checkbox",
                               "Dialog/Quillmere Analytics Checkbox", "Dialog/Crash Information Checkbox"};
        for (std::size_t i = 0; i < on.size(); ++i)
            dialog->At<CheckBox>(boxes[i]).SetChecked(on[i]);
        dialog->Get<PrivacySettings>()->OnOk();
        Node& feedback = *game.Find("Popups/Feedback Popup");
        const std::string title = feedback.ActiveSelf() ? feedback.At<Label>("Dialog/Title").Text() : "";
        feedback.SetActive(false);
        return title;
    }

    Driver game;
    Ref<Node> dialog;
    std::vector<bool> raised;
};

TEST_F(PrivacyDialog, OKTellsWhenARestartIsNeeded)
{
    EXPECT_EQ(Apply({true, false, true, true}), "Settings Changed");
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacySettings::AnalyticsKey, 0, true), 1);

    // Nothing changed: the event still comes, with the value as it was, and no message.
    EXPECT_EQ(Apply({true, false, true, true}), "");
    EXPECT_EQ(raised, std::vector<bool>{true});

    EXPECT_EQ(Apply({true, false, true, false}), "");
    EXPECT_TRUE(PrivacySettings::CrashReportingDisabled);
    EXPECT_FALSE(platform::Privacy::ExceptionCapture());

    EXPECT_EQ(Apply({false, false, true, true}), "Settings Changed");
    EXPECT_TRUE(PrivacySettings::AdsDisabled);
    // Ads back on with the maker's data off: the restart message wins, and ads start again.
    EXPECT_EQ(Apply({true, false, false, true}), "Settings Changed");
    EXPECT_FALSE(PrivacySettings::AdsDisabled);
    EXPECT_EQ(Apply({true, true, true, true}), "");
    EXPECT_EQ(Apply({false, true, true, true}), "Settings Changed");
    EXPECT_EQ(Apply({true, true, true, true}), "Ads Re-Enabled");
}
} // namespace
} // namespace heartwick
