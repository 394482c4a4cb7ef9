#pragma once

#include "driver/Driver.h"
#include "engine/net/Http.h"
#include "game/Hub.h"
#include "presentation/toasts/Notifications.h"

#include <gtest/gtest.h>

namespace heartwick
{

// The whole game, for tests that reach into the hub while it runs.
class HubFixture : public testing::Test
{
protected:
    ~HubFixture() override { Http::SetObserver({}); }

    // Starts a returning player's game with these `set` lines over his save, and lets the login settle.
    void Start(const std::string& settings = {})
    {
        game.Play("include returning-player.inc\n" + settings + "\nready\nwait 1");
        Http::SetObserver([this](const HttpRequest& request) { requests.push_back(request); });
    }

    void CutConnection() { game.Play("allow \"Error while sending\"\nbackend down"); }

    static heartwick::Hub& Hub() { return dynamic_cast<heartwick::Hub&>(*GameState::currentState); }
    static const std::string& TextOf(std::string_view path) { return Hub().At<Label>(path).Text(); }

    // The requests for one operation since Start.
    std::vector<HttpRequest> Sent(std::string_view operation) const
    {
        std::vector<HttpRequest> matching;
        std::ranges::copy_if(requests, std::back_inserter(matching),
                             [&](const HttpRequest& request) { return request.Url.ends_with(operation); });
        return matching;
    }

    // Runs a few frames, and tells whether a toast with this text showed in them.
    bool Toasts(std::string_view text)
    {
        for (int frame = 0; frame < 30; ++frame)
        {
            game.Frame();
            for (const Ref<Label>& line : Scene::FindFirst<Notifications>()->NotificationTexts)
                if (Contains(line->Text(), text))
                    return true;
        }
        return false;
    }

    std::vector<HttpRequest> requests;
    Driver game;
};

} // namespace heartwick
