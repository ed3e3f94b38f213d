/*
 * Checks the order in which an event calls its subscribers and what happens when the list is
 * changed while a dispatch is running, by recording the calls that arrive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"

namespace Engine {
namespace {

TEST(EventTest, InvokesSubscribersInOrderAndStopsAfterUnsubscribe) {
    Event<int> e;
    std::vector<int> got;
    EventToken a = e.Subscribe([&](int v) { got.push_back(v); });
    e.Subscribe([&](int v) { got.push_back(v * 10); });
    e.Invoke(2);
    e.Unsubscribe(a);
    e.Invoke(3);
    // The first dispatch yields 2 and 20 in order of subscription; after the first subscriber is
    // gone, the second dispatch adds only 30.
    EXPECT_EQ(got, (std::vector<int>{2, 20, 30}));
    EXPECT_EQ(e.Count(), 1);
}

TEST(EventTest, ChangesDuringDispatchAreSafe) {
    Event<> e;
    std::vector<char> got;
    // Both tokens are declared before the lambda that captures them by reference, and are filled
    // in before the first Invoke reads them.
    EventToken b;
    EventToken self;
    self = e.Subscribe([&] {
        got.push_back('a');
        e.Unsubscribe(self);  // removes itself while running
        e.Unsubscribe(b);     // and a later subscriber, which must not run now
        e.Subscribe([&] { got.push_back('n'); });  // first runs on the next dispatch
    });
    b = e.Subscribe([&] { got.push_back('b'); });
    e.Invoke();
    EXPECT_EQ(got, (std::vector<char>{'a'}));
    e.Invoke();
    // By now only the subscriber added during the first dispatch is left, so the second one adds a
    // single 'n'.
    EXPECT_EQ(got, (std::vector<char>{'a', 'n'}));
}

TEST(EventTest, NestedDispatchAndClearInsideDispatch) {
    Event<> e;
    int depth = 0, calls = 0;
    e.Subscribe([&] {
        ++calls;
        // The post-increment lets only the outermost call dispatch again, which ends the recursion
        // after two calls.
        if (depth++ == 0) e.Invoke();
    });
    e.Invoke();
    EXPECT_EQ(calls, 2);

    Event<> f;
    int ran = 0;
    f.Subscribe([&] {
        ++ran;
        f.Clear();
    });
    f.Subscribe([&] { ++ran; });
    f.Invoke();
    f.Invoke();
    // Clear takes effect at once: the second subscriber is skipped in the same dispatch, and the
    // next one finds nobody.
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(f.Empty());
}

}  // namespace
}  // namespace Engine
