#include "app/LocalBackend.h"

namespace heartwick::LocalBackend
{

void Start() {}

void SetReachable(bool) {}

void Stop() {}

} // namespace heartwick::LocalBackend
