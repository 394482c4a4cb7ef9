#include "conversations/date/StillWhileLoading.h"

namespace heartwick
{

// It sits beside the picture's node, which it may hide, rather than on it.
void StillWhileLoading::Update()
{
    if (!still)
        still = Find("Still");
    if (still && Skeleton)
        still->SetActive(!Skeleton->HasData());
}

} // namespace heartwick
