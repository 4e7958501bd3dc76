/*
 * Hands out consecutive ranges of one buffer by moving `sp` forward, and takes them back together
 * by setting it to zero. A stack can also lend its free rest: `InheritMemory` gives the child the
 * range from the parent's `sp` on and locks the parent, whose `stAlloc` then returns null.
 * `InheritClear`, called on the child, unlocks the parent again.
 */
#include "port/mg_memory.hpp"

#include <fmt/format.h>

#include <limits>

#include "port/debug.hpp"

namespace kx {
namespace {

// In units, so 1024 bytes.
constexpr int kAlignUnits = 64;
/// The most units whose bytes a cursor can count, with room for rounding up.
constexpr int kMaxUnits = std::numeric_limits<int>::max() / mg_memory::MG_STACK_SIZE - kAlignUnits;

int Checked(int units) {
    if (units < 0 || units > kMaxUnits) throw engine::RangeError(fmt::format("a stack size of {} units", units));
    return units;
}

}  // namespace

mgCMemory::mgCMemory() { ++mg_memory::DebugGetMemoryCount; }

void mgCMemory::Init() {
    name.clear();
    SetHeapMem({}, 0);
    UnLock();
    ClearForce();
    ResetInherit();
    EndStackMode();
    parent = sister = brother = child = nullptr;
}

void mgCMemory::stSetBuffer(BytePtr buffer, int size) {
    // The check comes before the conversion, so the multiplication by 16 cannot overflow.
    const int bytes = mg_memory::GetConvertSize(Checked(size));
    stack_top = buffer ? std::move(buffer) : BytePtr::New(bytes);
    sp = 0;
    stack_size = size;
    if (stack_top.remain() < 0) {
        throw engine::RangeError(fmt::format("Stack Wrong name={} : sp={} : stack_size={} : remain={}", name, sp,
                                             stack_size, stack_top.remain()));
    }
}

void mgCMemory::stSetBuffer(std::nullptr_t, int /*size*/) {
    EndStackMode();
    sp = 0;
    InheritSp = -1;
}

void mgCMemory::SetHeapMem(BytePtr area, int size) {
    heap = std::move(area);
    heap_size = size;
}

std::string mgCMemory::OverflowMessage() const {
    return fmt::format("Stack Over name={} : sp={} : stack_size={}", name, sp, stack_size);
}

BytePtr mgCMemory::stAlloc(int size) {
    Checked(size);
    if (lock_) return {};
    BytePtr range = GetAddress();
    // The sum is checked again, as two valid sizes can add up to too much. With `sp` 90 of 100, a
    // request for 20 still returns the address at 90, logs, and leaves `GetRemain` at -10.
    sp = Checked(sp + size);
    ++UserCount;
    if (sp > stack_size) Debug::LogError(OverflowMessage());
    return range;
}

BytePtr mgCMemory::stAlloc64(int size) {
    // Rounds the size, not the start: 65 units take 128, but the range is aligned only if `sp`
    // already was.
    BytePtr range = stAlloc(mg_memory::algn_size(Checked(size), kAlignUnits));
    if (!lock_ && sp > stack_size) throw engine::RangeError(OverflowMessage());
    return range;
}

// Without the test for a negative size, -1 would count as fitting.
BytePtr mgCMemory::stAllocTest(int size) const { return size >= 0 && size <= GetRemain() ? GetAddress() : BytePtr(); }

void mgCMemory::stAlign64() { sp = mg_memory::algn_size(sp, kAlignUnits); }

BytePtr mgCMemory::Malloc(int /*size*/) {
    if (!heap) Debug::Log("null です");
    // Counts as a use although `sp` stays, so repeated calls give the same address and a later
    // `Clear` resets the stack.
    ++UserCount;
    return GetAddress();
}

BytePtr mgCMemory::GetPointHeapData(int position) const {
    return stack_top ? stack_top + mg_memory::GetConvertSize(position) : BytePtr();
}

void mgCMemory::Clear() {
    if (UserCount != 0) ClearForce();
}

void mgCMemory::ClearForce() {
    UserCount = 0;
    sp = 0;
    InheritSp = -1;
}

void mgCMemory::EndStackMode() {
    stack_size = 0;
    stack_top = {};
}

int mgCMemory::InheritMemory(mgCMemory& from, int sizeFlag) {
    // One child at a time, since two would be given the same range. A parent at `sp` 30 of 100
    // lends 70 units.
    if (from.child) return 0;
    SetParent(from);
    from.InheritSp = from.sp;
    InheritFlag = sizeFlag;
    stack_top = from.GetAddress();
    stack_size = from.GetRemain();
    sp = 0;
    if (stack_top.remain() < 0) {
        throw engine::RangeError(fmt::format("Stack Wrong pname={} : p.sp={} : p.stack_size={} : remain={}", from.name,
                                             from.sp, from.stack_size, stack_top.remain()));
    }
    from.Lock();
    return 1;
}

void mgCMemory::InheritClear() {
    // A `sizeFlag` of 0 reads as not borrowed, so the parent would stay locked.
    if (InheritFlag == 0) return;
    if (parent) parent->UnLock();
    if (InheritSp >= 0) sp = InheritSp;
    ResetInherit();
}

void mgCMemory::ResetInherit() {
    InheritSp = -1;
    InheritFlag = 0;
}

void mgCMemory::AddChild(mgCMemory& stack) {
    child = &stack;
    stack.parent = this;
}

void mgCMemory::AddBrother(mgCMemory& stack) {
    brother = &stack;
    stack.sister = this;
}

void mgCMemory::DeleteChild() {
    // The link is cleared before descending, so even a circular chain ends.
    if (const Link<mgCMemory> below = std::exchange(child, nullptr)) below->DeleteChild();
}

BytePtr mg_memory::MALLOC(mgCMemory& stack, int bytes) {
    // A negative count is passed on unconverted, because rounding would turn -5 into 0 and
    // `stAlloc` would not throw.
    return stack.stAlloc(bytes < 0 ? bytes : byte_to_stack_size(bytes));
}

}  // namespace kx
