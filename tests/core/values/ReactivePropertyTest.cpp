/*
 * Pins down when a property calls its listeners, and with what: on being added, on a set or forced
 * write, on a write from inside a listener and, for the queued kind, when the queue is processed.
 */
#include "core/values/QueuedReactiveProperty.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

struct Recorder : Object
{
    std::vector<int> Seen;
    void Record(int value) { Seen.push_back(value); }
};

TEST(ReactiveProperty, KnowsAListenerByOwnerAndOperation)
{
    ReactiveProperty<int> value(7);
    Recorder recorder;
    // AddListener also reports the current value at once, the late kind does not: hence a single
    // 7.
    value.AddListener(&recorder, &Recorder::Record);
    value.AddLateListener(&recorder, &Recorder::Record);
    value.Set(8);
    // Takes off one of the two registrations, so 9 arrives once.
    value.RemoveListener(&recorder, &Recorder::Record);
    value.Set(9);
    EXPECT_EQ(recorder.Seen, (std::vector{7, 8, 8, 9}));
}

TEST(ReactiveProperty, DropsAListenerWithItsOwner)
{
    ReactiveProperty<int> value;
    int calls = 0;
    {
        const Object owner;
        value.AddLateListener(&owner, [&](int) { ++calls; });
        value.Set(1);
    }
    value.Set(2);
    EXPECT_EQ(calls, 1);
}

TEST(ReactiveProperty, AnEqualValueIsNoChangeUnlessForced)
{
    ReactiveProperty<double> notANumber(NAN), zero(0.0);
    int calls = 0;
    notANumber.AddLateListener(Static, [&](double) { ++calls; });
    zero.AddLateListener(Static, [&](double) { ++calls; });
    // NaN counts as equal to NaN here, and -0.0 to 0.0.
    notANumber.Set(NAN);
    zero.Set(-0.0);
    EXPECT_EQ(calls, 0);
    zero.Force(0);
    EXPECT_EQ(calls, 1);
}

TEST(ReactiveProperty, ANestedWriteIsDeliveredBeforeTheOuterOneEnds)
{
    ReactiveProperty<int> value;
    Recorder before, after;
    value.AddLateListener(&before, &Recorder::Record);
    value.AddLateListener(Static, [&](int) { value.Set(2); });
    value.AddLateListener(&after, &Recorder::Record);
    value.Set(1);
    // The middle listener writes 2 while 1 is being delivered, so the last one hears 2 first and
    // then the older 1. Its own repeated write of 2 is no change, which ends the recursion.
    EXPECT_EQ(before.Seen, (std::vector{1, 2}));
    EXPECT_EQ(after.Seen, (std::vector{2, 1}));
    EXPECT_EQ(value.Value(), 2);
}

TEST(QueuedReactiveProperty, DeliversTheLastValueOnce)
{
    QueuedReactiveProperty<int> value(5);
    Recorder recorder;
    value.AddLateListener(&recorder, &Recorder::Record);
    value.Set(6);
    value.Set(5);
    EXPECT_TRUE(recorder.Seen.empty());
    ReactiveQueue::ProcessQueue();
    ReactiveQueue::ProcessQueue();
    EXPECT_EQ(recorder.Seen, std::vector{5});
}

} // namespace
} // namespace heartwick
