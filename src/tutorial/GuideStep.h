#pragma once

// The numbers of the guide's steps. Each step's text is the row "ZIvi_<number>"; a chapter counts up from its first.
namespace heartwick::GuideStep
{

inline constexpr int Arrival = 0;
inline constexpr int FirstBoy = 10;
inline constexpr int Jobs = 20;
inline constexpr int FirstPay = 30;
inline constexpr int Interactions = 40;
inline constexpr int HobbyUnlocked = 50;
inline constexpr int Hobbies = 52;
// The chapters up to here open the game up, and nothing may interrupt them.
inline constexpr int LastOfBasics = 56;
inline constexpr int Prestige = 90;
inline constexpr int Thanks = 100;
inline constexpr int TimeBlockGift = 120;
inline constexpr int TimeBlockStore = 130;
inline constexpr int TimeBlockGiftTaken = 140;
inline constexpr int PrestigeReminder = 500;
inline constexpr int EventTutorial = 1000;

} // namespace heartwick::GuideStep
