#pragma once

namespace heartwick
{
// Puts the developer menu into the scene on a test device.
// TODO(devmenu): there is no menu to put there yet.
class DebugInitController
{
public:
    static void InitDebug() {}
};
} // namespace heartwick
