/*
 * Runs two independent displays, each on its own clock: the achievement banner and the ticker of
 * toasts. Static methods only record what is wanted, in a queue for toasts and a single flag for
 * the banner, and Update picks it up once the display's clock stands at its end and no dialog
 * shows. A toast goes from the queue through Show into the front line, slides in while older lines
 * move up a row, and RotateLines then frees the oldest line for the next one. With nothing to
 * show, the whole ticker fades.
 */
#include "presentation/toasts/Notifications.h"

#include "core/hub/GameState.h"
#include "engine/ui/Canvas.h"
#include "presentation/language/LocalizedText.h"
#include "presentation/motion/Easings.h"
#include "presentation/sound/Audio.h"

#include <algorithm>

namespace heartwick
{
namespace
{

using JuicyTansyEasings::Cubic;

// The banner's clock, which stands at its end while the banner is up.
constexpr float BannerDown = 0.5f;
constexpr float BannerRises = 4.5f;
constexpr float BannerEnd = 5;
// Added on top of the normal step while the banner rests, so the stretch from 0.5 to 4.5 runs at
// 1.2 times the speed and lasts about 3.3 seconds instead of 4.
constexpr float BannerRestHurry = 0.2f;
constexpr float BannerDrop = 120;

// The ticker's clock: the older lines make room, the new one slides in and rests.
constexpr float RoomMade = 0.25f;
constexpr float LineArrived = 1;
constexpr float ToastEnd = 3.5f;
// Chosen to fit the time between RoomMade and LineArrived: 1.33 * (1 - 0.25) is 0.9975, so the
// slide is all but complete when it is set to 1.
constexpr float SlideSpeed = 1.33f;
constexpr Vec2 LineEntry{970, 240};
constexpr Vec2 LineRest{-20, 245};
constexpr float RowHeight = 19;
constexpr float IdleFadeSeconds = 0.3f;

// The queue, the banner's clock and the waiting flag live outside the component, so posts can be
// made before one exists and outlast its scene.
std::deque<Notifications::Notification> pendingNotifications;
float achievementTime = BannerEnd;

// A banner won while a dialog shows waits for it to close, as the toasts do, and plays its sound as it drops.
enum class WaitingBanner
{
    None,
    Silent,
    WithSound
};
WaitingBanner waitingBanner = WaitingBanner::None;

void PlaceLine(Label& line, float row, float opacity)
{
    // Rows count upwards from the resting place: row 2 lies at y 245 + 2 * 19 = 283. An empty line
    // stays invisible whatever opacity is asked for.
    line.GetNode().SetLocalPosition(LineRest + Vec2{0, row * RowHeight});
    line.Get<CanvasGroup>()->SetAlpha(line.Text().empty() ? 0 : Clamp01(opacity));
}

void EmptyLine(Label& line)
{
    // Show adds a LocalizedText for each toast, so the previous one has to go before the line is
    // used again.
    if (const auto localized = line.Get<LocalizedText>())
        localized->Remove();
    line.SetText("");
    PlaceLine(line, 0, 0);
}

} // namespace

void Notifications::AddNotification(NotificationType type, std::string_view text, std::string_view locaId,
                                    std::string_view interpolatedText)
{
    if (type == NotificationType::Message)
        pendingNotifications.push_back({type, std::string(text), std::string(locaId), std::string(interpolatedText)});
    else if (type == NotificationType::Achievement)
        Log::Error("Achievement is calling AddNotification incorrectly!");
}

void Notifications::AddNotification(std::string_view achievementTitle, short achievementId)
{
    pendingNotifications.push_back({NotificationType::Achievement,
                                    std::string(achievementTitle),
                                    fmt::format("achievements_{}_0", achievementId - 1),
                                    {}});
}

void Notifications::AddAchievement()
{
    // A flag and not a count: several wins before the banner drops give one banner.
    waitingBanner = WaitingBanner::WithSound;
}

void Notifications::DoAchievement()
{
    // Never downgrades a banner that already waits with its sound.
    if (waitingBanner == WaitingBanner::None)
        waitingBanner = WaitingBanner::Silent;
}

void Notifications::Clear()
{
    // Empties the queue but leaves a toast that is already on screen to finish.
    pendingNotifications.clear();
    achievementTime = BannerEnd;
    waitingBanner = WaitingBanner::None;
}

const std::deque<Notifications::Notification>& Notifications::Pending()
{
    return pendingNotifications;
}

void Notifications::Describe(Fields& fields)
{
    fields("NotificationTexts", NotificationTexts);
    fields("AchievementDropdown", AchievementDropdown);
    fields("DialogParents", DialogParents);
}

bool IsDialogShown(const std::vector<Ref<Node>>& dialogParents)
{
    return std::ranges::any_of(dialogParents, [](const Ref<Node>& parent) {
        return parent && std::ranges::any_of(parent->Children(), [](const Ref<Node>& child) {
                   const Ref<Node> dialog = child->Find("Dialog");
                   return dialog && dialog->ActiveInHierarchy();
               });
    });
}

void Notifications::Start()
{
    // Starting at the end lets the first Update take a waiting toast at once.
    notificationTime = ToastEnd;
    notificationOrder = NotificationTexts;
    for (const auto& line : notificationOrder)
        EmptyLine(*line);
}

void Notifications::Update()
{
    StepDropdown();
    StepTicker();
}

void Notifications::StepDropdown()
{
    float& t = achievementTime;
    if (t >= BannerEnd)
    {
        if (waitingBanner == WaitingBanner::None || IsDialogShown(DialogParents))
            return;
        if (const auto audio = Audio::Current(); audio && waitingBanner == WaitingBanner::WithSound)
            audio->PlayOnce(AudioFile::TimeBlock);
        // Cleared as the drop begins, so a win during the drop sets it again and gets a banner of
        // its own afterwards.
        waitingBanner = WaitingBanner::None;
        t = 0;
    }
    t = std::min(t + Clock::DeltaTime(), BannerEnd);
    float down = 1;
    if (t < BannerDown)
        down = Cubic::InOut(t / BannerDown);
    else if (t > BannerRises)
        down = 1 - Cubic::InOut((t - BannerRises) / (BannerEnd - BannerRises));
    else
        t = std::min(t + BannerRestHurry * Clock::DeltaTime(), BannerRises);
    // At 0 the banner sits at SafeAreaOffset, at 1 it is always at -120. With an offset of 40,
    // halfway down is 40 - 160 * 0.5 = -40.
    AchievementDropdown->GetNode().SetAnchoredPosition({0, SafeAreaOffset - (SafeAreaOffset + BannerDrop) * down});
}

void Notifications::StepTicker()
{
    if (notificationTime >= ToastEnd)
    {
        if (pendingNotifications.empty() || IsDialogShown(DialogParents))
            return FadeWhileIdle();
        // Show reads the toast by reference, so it may leave the queue only afterwards.
        Show(pendingNotifications.front());
        return pendingNotifications.pop_front();
    }

    // Both movements are clamped rather than skipped, so that a long frame can't leave a line stranded.
    const float t = notificationTime += Clock::DeltaTime();
    const float rise = Clamp01(t / RoomMade);
    const auto count = static_cast<float>(notificationOrder.size());
    for (std::size_t older = 1; older < notificationOrder.size(); ++older)
    {
        // With three lines, the second moves from row 0 to 1 while its opacity goes from 2/3 to
        // 1/3, and the third from row 1 to 2 while it fades from 1/3 to 0. The last line is thus
        // invisible before it is reused.
        const float row = rise + static_cast<float>(older);
        PlaceLine(*notificationOrder[older], row - 1, 1 - row / count);
    }
    if (t >= RoomMade)
    {
        const float slide = t < LineArrived ? Cubic::InOut(SlideSpeed * (t - RoomMade)) : 1;
        notificationOrder.front()->GetNode().SetLocalPosition({Lerp(LineEntry.x, LineRest.x, slide), LineRest.y});
    }
    if (t >= ToastEnd)
        RotateLines();
}

void Notifications::Show(const Notification& toast)
{
    Label& line = *notificationOrder.front();
    auto& localized = line.GetNode().Add<LocalizedText>();
    localized.TranslationKey = Trim(toast.LocalizationId).empty() ? "placeholder_loca" : toast.LocalizationId;
    // Text to interpolate decides first, whatever the type; only without it are messages and
    // achievements treated differently.
    if (!Trim(toast.TextToInterpolate).empty())
        localized.InitInterpolated(toast.Text, toast.TextToInterpolate);
    else if (toast.Type == NotificationType::Message)
        localized.InitWithEnglishDefault(toast.Text);
    else
        localized.InitForAchievementTicker(toast.Text);

    line.Get<CanvasGroup>()->SetAlpha(1);
    line.GetNode().SetLocalPosition(LineEntry);
    // The ticker may have faded out, or be fading, since the last toast.
    Get<CanvasGroup>()->SetAlpha(1);
    notificationTime = 0;
}

// The oldest line becomes the first, and waits empty for the next toast.
void Notifications::RotateLines()
{
    // Lines A, B, C become C, A, B. The order needs at least one line.
    std::ranges::rotate(notificationOrder, notificationOrder.end() - 1);
    EmptyLine(*notificationOrder.front());
}

// The ticker lies over the panels, so it goes away when it has nothing new to say.
void Notifications::FadeWhileIdle()
{
    const auto ticker = Get<CanvasGroup>();
    if (ticker->Alpha() == 0)
        return;
    ticker->SetAlpha(Clamp01(ticker->Alpha() - Clock::DeltaTime() / IdleFadeSeconds));
    // The lines are emptied only once nothing can be seen, so they don't vanish during the fade or
    // come back with the next toast.
    if (ticker->Alpha() == 0)
        for (const auto& line : notificationOrder)
            EmptyLine(*line);
}

} // namespace heartwick
