#include "engine/host/memory.hpp"

namespace engine {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KX_OWN_ALLOCATOR
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(KX_OWN_ALLOCATOR)
constexpr bool kOwnAllocator = true;  // the sanitizer's allocator, of which the heaps' count knows nothing
#else
constexpr bool kOwnAllocator = false;
#endif

// The soaks' growth: every other small block let go frees no page whole, so the resident pages stay as they were,
// but what is held falls by all that was let go.
TEST(Memory, WhatIsHeldFollowsTheBlocksInUseNotTheirPages) {
    if (kOwnAllocator) GTEST_SKIP() << "the sanitizer's allocator keeps its own count";
    constexpr std::size_t kBlocks = 20000, kBlockBytes = 400;
    const std::size_t before = memory::HeldBytes();
    std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
    for (auto& block : blocks) {
        block = std::make_unique<char[]>(kBlockBytes);
        block[0] = 1;
    }
    const std::size_t held = memory::HeldBytes();
    EXPECT_GE(held - before, kBlocks * kBlockBytes);

    for (std::size_t i = 0; i < kBlocks; i += 2) blocks[i].reset();
    memory::GiveBack();
    EXPECT_LE(memory::HeldBytes(), held - kBlocks / 2 * kBlockBytes);
    std::vector<std::unique_ptr<char[]>>().swap(blocks);
    EXPECT_LT(memory::HeldBytes(), before + kBlockBytes * 100);
}

}  // namespace
}  // namespace engine
