#include "engine/host/memory.hpp"

#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/host/screen.hpp"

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
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KX_OWN_PAGES
#endif
#endif
#if defined(__SANITIZE_THREAD__) || defined(KX_OWN_PAGES)
constexpr bool kOwnPages = true;  // the thread sanitizer's allocator, which no trim reaches
#else
constexpr bool kOwnPages = kOwnAllocator;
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

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// A loader thread's heap keeps the pages of what it let go while no frame was drawn. The first frame drawn after such
// frames has them back first, so that the renderer's pages come on top of the blocks in use alone.
TEST(Memory, DrawingBegunAfterFramesNotDrawnGivesBackWhatTheyLeftFree) {
    if (kOwnPages) GTEST_SKIP() << "the sanitizer's allocator keeps its own pages";
    // The context is opened and let be first: its libraries' pages are no part of what is measured.
    ASSERT_TRUE(screen::SetRasterising(true));
    screen::SetRasterising(false);

    constexpr std::size_t kBlocks = 512, kBlockBytes = 64 * 1024;  // each block below the size mapped on its own
    std::unique_ptr<char[]> last;
    std::thread([&last] {
        std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
        for (auto& block : blocks) {
            block = std::make_unique<char[]>(kBlockBytes);
            std::fill_n(block.get(), kBlockBytes, 1);
        }
        last = std::move(blocks.back());  // kept, so that the heap cannot shrink from its top by itself
    }).join();
    const std::size_t left = ResidentBytes();

    ASSERT_TRUE(screen::SetRasterising(true));
    EXPECT_LE(ResidentBytes() + kBlocks * kBlockBytes * 3 / 4, left);
    screen::SetRasterising(false);
}

}  // namespace
}  // namespace engine
