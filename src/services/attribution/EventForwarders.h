#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace heartwick
{
using EventParams = std::map<std::string, std::string>;

// Forwards milestones and purchases to the attribution service.
// TODO(attribution): no service is wired in, so events are dropped.
class AdjustEventManager
{
public:
    static void QueueEvent(std::string_view /*eventName*/, std::optional<float> /*eventValue*/ = {},
                           const EventParams& /*eventParams*/ = {})
    {
    }
    static void QueuePurchase(float /*revenue*/, std::string_view /*currency*/, std::string_view /*itemId*/) {}
};

// Forwards the same to the social app-events service.
// TODO(attribution): no service is wired in, so events are dropped.
class FacebookEventManager
{
public:
    static void QueueEvent(std::string_view /*eventName*/, std::optional<float> /*eventValue*/ = {},
                           const EventParams& /*eventParams*/ = {})
    {
    }
    static void QueuePurchase(float /*revenue*/, std::string_view /*currency*/, std::string_view /*itemId*/) {}
};
} // namespace heartwick
