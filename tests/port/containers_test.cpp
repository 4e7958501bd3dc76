/*
 * Checks the containers at their edges: removal during a walk, release of long chains, repeated
 * returns and full rings. Lists and pools hand out shared references, so the tests look at both
 * the stored values and the identity of what comes back.
 */
#include "port/handle.hpp"
#include "port/list.hpp"
#include "port/mg_containers.hpp"
#include "port/static_queue.hpp"

namespace kx {
namespace {

using testing::ElementsAre;

std::vector<int> Values(const CListMan<int>& list) {
    std::vector<int> values;
    for (const auto& node : list.nodes()) values.push_back(*node->data);
    return values;
}

TEST(ListMan, RemovesEveryMatch) {
    const mgCStack owner, other;
    CListMan<int> list;
    int value = 0;
    // The ids 1, 1, 2, 1, 3, 1 get the values 0 to 5, so matches stand side by side and at both
    // ends. Removing id 1 leaves 2 and 4; only value 4 carries the key of owner.
    for (const int id : {1, 1, 2, 1, 3, 1}) *list.NewList(id, DELETE_KEY(id == 3 ? owner : other)) = value++;
    list.RemoveID(1);
    EXPECT_THAT(Values(list), ElementsAre(2, 4));
    list.RemoveDeleteKey(DELETE_KEY(owner));
    EXPECT_THAT(Values(list), ElementsAre(2));
}

TEST(ListMan, TheCursorStepsBackAndCannotBeRestartedMidway) {
    CListMan<int> list;
    for (const int value : {10, 20}) *list.NewList(value) = value;
    ASSERT_EQ(list.GetStart(), 0);
    // At the first node Back has nowhere to go, so the next Get still gives 10.
    list.Back();
    EXPECT_EQ(*list.Get(), 10);
    EXPECT_EQ(list.GetStart(), -1);
    EXPECT_EQ(*list.Get(), 20);
    list.Back();
    // The cursor stands on the node being removed and still gives it once before the walk ends.
    list.RemoveID(20);
    int id = 0;
    EXPECT_EQ(*list.Get(id), 20);
    EXPECT_FALSE(list.Get(id));
    EXPECT_EQ(id, 0);
}

TEST(List, ALongChainIsReleasedWithoutRecursionAndSparesAHeldTail) {
    auto top = MakeRef<CList<int>>();
    const Ref<CList<int>> tail = top;
    tail->SetNext(MakeRef<CList<int>>());
    for (int i = 0; i < 200'000; ++i) {
        const auto node = MakeRef<CList<int>>();
        // Each new node goes in front of the old top. Released recursively, 200,000 nodes would
        // need as many nested calls.
        node->SetNext(std::exchange(top, node));
    }
    top = nullptr;
    EXPECT_EQ(tail->GetNum(), 2);
    EXPECT_FALSE(tail->GetPrev());
}

TEST(HandleMgr, ASlotIsReusedOnceHoweverOftenItIsReleased) {
    HandleMgr<int> table;
    Handle first, second, third, fourth;
    table.Acquire(first);
    const Ref<int> data = table.Acquire(second);
    table.Release(second);
    // The second release must not free the slot again, or third and fourth would share data.
    table.Release(second);
    table.Release(Handle());
    EXPECT_FALSE(table.Dereference(second));
    EXPECT_EQ(table.Acquire(third), data);
    EXPECT_NE(table.Acquire(fourth), data);
    // A handle names only its slot, so the released one finds the data again once third has taken
    // that slot.
    EXPECT_EQ(table.Dereference(second), data);
    EXPECT_EQ(table.GetUsedHandleCount(), 3);
}

TEST(ObjectStack, NothingIsLentTwice) {
    mgCObjectStack<int> pool;
    pool.Create(2);
    const Ref<int> first = pool.Pop();
    EXPECT_NE(pool.Pop(), first);
    pool.Push(first);
    // Returned twice but lent once: the pop after the next finds the pool empty.
    pool.Push(first);
    EXPECT_EQ(pool.Pop(), first);
    EXPECT_FALSE(pool.Pop());
}

TEST(StaticQueue, UsesEveryPlaceAndKeepsOrderRoundTheRing) {
    StaticQueue<int> queue(2);
    int out = 0;
    EXPECT_TRUE(queue.Push(1) && queue.Push(2) && !queue.Push(3));
    // The freed place is at the front, so 4 wraps round and must still come out after 2.
    EXPECT_TRUE(queue.Pop(out) && queue.Push(4));
    std::vector<int> rest;
    while (queue.Pop(out)) rest.push_back(out);
    EXPECT_THAT(rest, ElementsAre(2, 4));
}

}  // namespace
}  // namespace kx
