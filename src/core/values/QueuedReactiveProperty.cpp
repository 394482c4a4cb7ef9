#include "core/values/QueuedReactiveProperty.h"

namespace heartwick
{

namespace
{

// Made on first use, since queued values are themselves statics.
std::vector<ReactiveQueue*>& Members()
{
    static std::vector<ReactiveQueue*> members;
    return members;
}

} // namespace

ReactiveQueue::ReactiveQueue()
{
    Members().push_back(this);
}

ReactiveQueue::~ReactiveQueue()
{
    std::erase(Members(), this);
}

void ReactiveQueue::ProcessQueue()
{
    // By index, because a listener may create or destroy queued values.
    std::vector<ReactiveQueue*>& members = Members();
    for (std::size_t i = 0; i < members.size(); ++i)
    {
        ReactiveQueue* member = members[i];
        if (!member->dirty)
            continue;
        member->Invoke();
        if (std::ranges::find(members, member) != members.end())
            member->dirty = false;
    }
}

} // namespace heartwick
