#pragma once

#include <cstdint>
#include <list>

namespace kx {

/// Hands out addresses of a range of sound memory. No configuration gives one a range, so in play it always fails.
class sndCSoundMemory {
public:
    /// An allocation at `alloc`, followed by free space.
    struct MEMORY_BLOCK {
        std::uint32_t alloc = 0;
        std::uint32_t free_top = 0;
        std::uint32_t free_end = 0;
    };

    /// `blocks` is how many allocations there can be.
    explicit sndCSoundMemory(int blocks = 0) : MemBlockNum(blocks) {}

    /// Makes the whole range free.
    void SetRange(std::uint32_t start, int size);

    // Each gives the address, or 0 when there is no room or no block left.
    std::uint32_t Malloc(int size) { return Malign(size, 1); }
    std::uint32_t Malign(int size, int align);
    /// From the end of the range.
    std::uint32_t MendAlign(int size, int align);

    int MemBlockNum;
    std::uint32_t HeapMem = 0;
    int HeapSize = 0;
    /// In address order. The first is the top block, which allocates nothing.
    std::list<MEMORY_BLOCK> MemoryLink;

private:
    bool CanAllocate(int size, int align) const;
    std::uint32_t Cut(std::list<MEMORY_BLOCK>::iterator from, std::uint32_t address, int size);
};

}  // namespace kx
