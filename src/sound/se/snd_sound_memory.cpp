/*
 * Hands out addresses from one range by first fit, either from the front or from the end. An entry
 * of the list stands for an allocation and the free gap behind it, so a search walks the gaps and
 * Cut splits one entry in two. SetRange has to run first, since an empty list makes both searches
 * return 0.
 */
#include "sound/se/snd_sound_memory.hpp"

namespace kx {

void sndCSoundMemory::SetRange(std::uint32_t start, int size) {
    HeapMem = start;
    HeapSize = size;
    MemoryLink.clear();
    if (start != 0 && size > 0) MemoryLink.push_back({start, start, start + size});
}

bool sndCSoundMemory::CanAllocate(int size, int align) const {
    // The top block counts as an entry too: with MemBlockNum 2 the list can grow to three.
    return size >= 0 && align > 0 && engine::Count(MemoryLink) <= MemBlockNum;
}

std::uint32_t sndCSoundMemory::Cut(std::list<MEMORY_BLOCK>::iterator from, std::uint32_t address, int size) {
    MemoryLink.insert(std::next(from), {address, address + size, from->free_end});
    from->free_end = address;
    return address;
}

std::uint32_t sndCSoundMemory::Malign(int size, int align) {
    if (!CanAllocate(size, align)) return 0;
    for (auto block = MemoryLink.begin(); block != MemoryLink.end(); ++block) {
        // Rounds up: free_top 100 with align 64 gives 163 / 64 * 64 = 128.
        const std::int64_t start = (std::int64_t{block->free_top} + align - 1) / align * align;
        if (start + size <= block->free_end) return Cut(block, static_cast<std::uint32_t>(start), size);
    }
    return 0;
}

std::uint32_t sndCSoundMemory::MendAlign(int size, int align) {
    if (!CanAllocate(size, align)) return 0;
    for (auto block = MemoryLink.end(); block != MemoryLink.begin();) {
        --block;
        // Signed 64-bit arithmetic lets the start fall below zero, so a gap that is too small
        // fails the comparison instead of wrapping round.
        const std::int64_t start = std::int64_t{block->free_end} / align * align - size;
        if (start >= block->free_top) return Cut(block, static_cast<std::uint32_t>(start), size);
    }
    return 0;
}

}  // namespace kx
