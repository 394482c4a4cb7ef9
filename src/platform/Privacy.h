#pragma once

#include "engine/base/Callback.h"

#include <string>

// What a phone's platform offers for the player's privacy: an advertising identifier, the capture of exceptions for
// crash reports, and a personal page about the data kept on this device.
namespace platform::Privacy
{
// A random identifier kept in the data folder, made on first use. Empty when it can't be read or made.
std::string AdvertisingId();

void SetExceptionCapture(bool capture);
bool ExceptionCapture();

// Answers with the address of this device's privacy page, or with the reason why there is none.
struct PageAnswer
{
    bool Success = false;
    std::string Address;
    std::string Reason;
};
void FetchPrivacyPage(engine::Callback<const PageAnswer&> onAnswer);
} // namespace platform::Privacy
