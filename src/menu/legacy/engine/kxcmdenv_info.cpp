/*
 * Gives menu commands working memory from read_stack, a stack over a buffer handed in by the
 * caller. pActiveStk marks a child stack taken from it, and while one is set no second child is
 * made. Setting or resetting the buffer forgets the child, since its memory belongs to the old
 * contents.
 */
#include "menu/legacy/kx_menu.hpp"
#include "port/debug.hpp"
#include "port/mglib.hpp"
#include "port/pack_file.hpp"

namespace kx {
namespace {

constexpr int kMostImages = 8;

}  // namespace

void KXCMDENV_INFO::SetBuffer(BytePtr adr, int size) {
    read_stack.Init();
    read_stack.SetBuffer(std::move(adr), size);
    pActiveStk = nullptr;
}

void KXCMDENV_INFO::ResetBuffer() {
    read_stack.Clear();
    pActiveStk = nullptr;
}

bool KXCMDENV_INFO::InheriteMem() {
    // While a child is active nothing is inherited and the call returns false, so children do not
    // nest here.
    mgCMemory* const child = pActiveStk ? nullptr : read_stack.InheritMemory(mgCMemory::INHERIT_ALL);
    if (!child) return false;
    pActiveStk = child;
    return true;
}

bool KXCMDENV_INFO::BackMem(int back) {
    if (!pActiveStk && read_stack.BackMemory(back) != &read_stack) pActiveStk = read_stack.BackMemory(back);
    return true;
}

void KXCMDENV_INFO::StkClear() { getStack()->Clear(); }

BytePtr KXCMDENV_INFO::StkAlloc(int size) { return getStack()->Alloc(size); }

BytePtr KXCMDENV_INFO::StkAlloc64(int size) { return getStack()->Alloc64(size); }

void KXCMDENV_INFO::StkAlign64() { getStack()->Align64(); }

BytePtr KXCMDENV_INFO::StkGetAddress(int mode, int ofs_byte) {
    mgCMemory* const memory = getStack();
    // Addresses move in units of 16 bytes, so 40 bytes become 2 units and the remainder is
    // dropped.
    const int units = ofs_byte >> 4;
    switch (mode) {
        case MENV_GETADR_BTM:
            Debug::Log("ofs_byte:{0},{1}", ofs_byte, units);
            // Counts from the end of the free space: an offset of -32 lands two units before it.
            return memory->GetAddress() + (memory->GetRemain() + units);
        case MENV_GETADR_NOW: return memory->GetAddress() + units;
        default: return BytePtr::Null;
    }
}

void KXCMDENV_INFO::EntryCmdData(const FileBytePtr& dat) {
    std::vector<file::pakinfo> images = file::GetPackFileExt(dat, "img");
    if (images.size() > kMostImages) images.resize(kMostImages);
    for (const file::pakinfo& image : images) {
        // One unit more than the whole ones covers a partial tail: 33 bytes take 3 units, and so
        // do 32.
        const BytePtr place = StkAlloc((image.size >> 4) + 1);
        if (!place.Has(image.size) || !image.addr.Has(image.size)) continue;  // past the end of the memory
        place.Write(image.addr.Span(image.size));
    }
}

void KXCMDENV_INFO::DeleteCmdData() { mglib::mgGetTextureManager().DeleteBlock(texb_load_no); }

}  // namespace kx
