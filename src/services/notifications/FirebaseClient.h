#pragma once

namespace heartwick
{
// Push messages from the maker.
// TODO(notifications): no messaging service is wired in, so starting the client does nothing.
class FirebaseClient
{
public:
    static void Init() {}
};
} // namespace heartwick
