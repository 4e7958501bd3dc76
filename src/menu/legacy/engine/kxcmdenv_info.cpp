#include "menu/legacy/kx_menu.hpp"
#include "port/mglib.hpp"
#include "port/pack_file.hpp"

namespace kx {
namespace {

constexpr int kMostImages = 8;

}  // namespace

void KXCMDENV_INFO::SetBuffer(BytePtr adr, int size) {
    read_stack.Init();
    read_stack.SetBuffer(std::move(adr), size);
    pActiveStk = &read_stack;
}

void KXCMDENV_INFO::ResetBuffer() {
    read_stack.Clear();
    pActiveStk = &read_stack;
}

bool KXCMDENV_INFO::InheriteMem() {
    mgCMemory* const child = pActiveStk == &read_stack ? read_stack.InheritMemory(mgCMemory::INHERIT_ALL) : nullptr;
    if (!child) return false;
    pActiveStk = child;
    return true;
}

bool KXCMDENV_INFO::BackMem(int back) {
    if (pActiveStk == &read_stack) pActiveStk = read_stack.BackMemory(back);
    return true;
}

void KXCMDENV_INFO::StkClear() {
    if (pActiveStk) pActiveStk->Clear();
}

BytePtr KXCMDENV_INFO::StkAlloc(int size) { return pActiveStk ? pActiveStk->Alloc(size) : BytePtr::Null; }

BytePtr KXCMDENV_INFO::StkAlloc64(int size) { return pActiveStk ? pActiveStk->Alloc64(size) : BytePtr::Null; }

void KXCMDENV_INFO::StkAlign64() {
    if (pActiveStk) pActiveStk->Align64();
}

BytePtr KXCMDENV_INFO::StkGetAddress(int mode, int ofs_byte) {
    if (!pActiveStk) return BytePtr::Null;
    const int units = ofs_byte >> 4;
    switch (mode) {
        case MENV_GETADR_BTM: return pActiveStk->GetAddress() + (pActiveStk->GetRemain() + units);
        case MENV_GETADR_NOW: return pActiveStk->GetAddress() + units;
        default: return BytePtr::Null;
    }
}

void KXCMDENV_INFO::EntryCmdData(const FileBytePtr& dat) {
    std::vector<file::pakinfo> images = file::GetPackFileExt(dat, "img");
    if (images.size() > kMostImages) images.resize(kMostImages);
    for (const file::pakinfo& image : images) {
        const BytePtr place = StkAlloc((image.size >> 4) + 1);
        if (!place.Has(image.size) || !image.addr.Has(image.size)) continue;  // past the end of the memory
        place.Write(image.addr.Span(image.size));
    }
}

void KXCMDENV_INFO::DeleteCmdData() { mglib::mgGetTextureManager().DeleteBlock(texb_load_no); }

}  // namespace kx
