/*
 * Checks that a callback list keeps its order, removes entries, passes over dead objects and
 * survives being cleared while it runs.
 */
#include "engine/core/delegate.hpp"

namespace engine {
namespace {

struct Listener : Linkable {
    std::string* log;
    void A(int) { *log += 'a'; }
    void B(int) { *log += 'b'; }
};

TEST(Delegate, RemovesTheLastEqualEntryAndSkipsDeadObjects) {
    std::string log;
    Listener first;
    first.log = &log;
    auto second = std::make_unique<Listener>(first);
    Delegate<void(int)> callbacks(&first, &Listener::A);
    callbacks += {&first, &Listener::B};
    callbacks += {&first, &Listener::A};
    callbacks += {second.get(), &Listener::A};
    // Takes out the third entry, not the first: A, B and the second listener's A remain, giving
    // "aba".
    callbacks -= {&first, &Listener::A};
    callbacks(0);
    second.reset();
    callbacks(0);
    EXPECT_EQ(log,
              "aba"
              "ab");
}

TEST(Delegate, ACallbackMayClearTheListThatRunsIt) {
    Delegate<int()> callbacks;
    // The running call still reaches the next callback, whose 2 is the result.
    callbacks += [&] { return callbacks = nullptr, 1; };
    callbacks += [] { return 2; };
    EXPECT_EQ(callbacks(), 2);
    EXPECT_FALSE(callbacks);
    EXPECT_EQ(callbacks(), 0);
}

}  // namespace
}  // namespace engine
