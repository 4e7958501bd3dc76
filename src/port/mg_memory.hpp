#pragma once

#include <string>
#include <vector>

#include "port/byte_ptr.hpp"
#include "port/class_list.hpp"
#include "port/cpp_class.hpp"
#include "port/delete_key.hpp"

namespace kx {

/// A stack allocator over a byte buffer that it owns or borrows. Sizes and the stack pointer count units of 16 bytes.
/// Memory comes back only by clearing the whole stack. The ranges handed out share the buffer and keep it alive.
/// A negative size throws `engine::RangeError`.
class mgCMemory : public CppClass, public engine::Linkable {
public:
    enum class FLDMEM_ALC { NORMAL = 0, REVERSE = 1 };
    /// The size flag of `InheritMemory` that asks for all the rest.
    static constexpr int INHERIT_ALL = -1;

    struct HeapStatus {
        int free_size = 0, used_size = 0, used_blocks = 0, free_blocks = 0;
    };

    Identity identity;
    std::string name;
    int heap_size = 0;
    BytePtr heap;
    /// Set while a child borrows the rest.
    bool lock_ = false;
    /// Allocations since the last clear.
    int UserCount = 0;
    BytePtr stack_top;
    int sp = 0;
    /// `sp` at the time a child borrowed the rest, or -1.
    int InheritSp = -1;
    int stack_size = 0;
    /// The size flag with which this stack borrowed from its parent, or 0.
    int InheritFlag = 0;
    FLDMEM_ALC search_type = FLDMEM_ALC::NORMAL;
    Link<mgCMemory> parent, sister, brother, child;

    mgCMemory();
    /// Back to the state after construction: no name, no buffer, no family.
    void Init();
    void SetName(std::string_view text) { name = text; }

    /// Uses `size` units at `buffer`, or of a fresh zeroed array when it is null. Throws when it lies past its array.
    void stSetBuffer(BytePtr buffer, int size);
    void SetBuffer(BytePtr buffer, int size) { stSetBuffer(std::move(buffer), size); }
    /// A fresh zeroed buffer.
    void stSetBuffer(int size) { stSetBuffer(BytePtr::Null, size); }
    void SetBuffer(int size) { stSetBuffer(size); }
    /// Gives up the buffer: `SetBuffer(nullptr, 0)`.
    void stSetBuffer(std::nullptr_t, int size);
    void SetBuffer(std::nullptr_t, int size) { stSetBuffer(nullptr, size); }

    void SetHeapMem(BytePtr area, int size);
    BytePtr GetHeapMem(int& size) const { return size = heap_size, heap; }
    void ClearHeapMem() {}

    /// The next `size` units; null when locked or without a buffer. Passing the capacity is only logged: ask
    /// `AllocTest` or `GetRemain` first where that matters.
    BytePtr stAlloc(int size);
    BytePtr Alloc(int size) { return stAlloc(size); }
    /// The same with `size` rounded up to 64 units; passing the capacity throws.
    BytePtr stAlloc64(int size);
    BytePtr Alloc64(int size) { return stAlloc64(size); }
    /// Where `size` units would go, or null when they do not fit. Ignores the lock.
    BytePtr stAllocTest(int size) const;
    BytePtr AllocTest(int size) const { return stAllocTest(size); }
    /// Rounds `sp` up to 64 units.
    void stAlign64();
    /// Leaves `sp` as it is: the sizes of the game's stacks count on that.
    void Align64() {}
    /// The address at `sp`, which does not move.
    BytePtr Malloc(int size);
    BytePtr Malloc64(int size) { return Malloc(size); }
    BytePtr MallocR(int /*size*/) { return {}; }
    /// Records do not live in the buffer.
    template <class T>
    Ref<T> Malloc() {
        return MakeRef<T>();
    }
    template <class T>
    std::vector<T> Malloc(int count) {
        return std::vector<T>(count);
    }
    void Free(const auto&) {}

    /// The address at a unit position; null without a buffer.
    BytePtr GetPointHeapData(int position) const;
    BytePtr GetAddress() const { return GetPointHeapData(sp); }
    BytePtr stGetAddress() const { return GetAddress(); }
    BytePtr GetTopAddress() const { return stack_top; }
    BytePtr stGetTopAddress() const { return stack_top; }
    int GetRemain() const { return stack_size - sp; }
    int stGetRemain() const { return GetRemain(); }
    int GetUsed() const { return sp; }
    int stGetUsed() const { return sp; }
    int GetSize() const { return stack_size; }
    int stGetSize() const { return stack_size; }
    int GetUserNum() const { return UserCount; }
    bool IsStackMode() const { return !stack_top.isNull(); }

    /// Does nothing when nothing was allocated since the last clear.
    void Clear();
    void stClear() { Clear(); }
    void ClearForce();
    void stClearForce() { ClearForce(); }

    /// The buffer, for use as a load buffer; null without one.
    BytePtr StartStackMode(int /*mode*/ = 0, int /*size*/ = 0, int /*align*/ = 0) const { return stack_top; }
    /// Takes the buffer away.
    void EndStackMode();

    void Lock() { lock_ = true; }
    void UnLock() { lock_ = false; }
    void RegisterUser() {}
    void DeleteUser() {}

    /// Borrows all the free rest of `from` and locks it. 0 when `from` already has a child, otherwise 1.
    int InheritMemory(mgCMemory& from, int sizeFlag = INHERIT_ALL);
    /// Unlocks the parent. The family links stay until `DeleteChild` and `DeleteParent`.
    void InheritClear();
    void ResetInherit();
    void SetParent(mgCMemory& stack) { stack.AddChild(*this); }
    Link<mgCMemory> GetParent() const { return parent; }
    void AddChild(mgCMemory& stack);
    void AddBrother(mgCMemory& stack);
    void DeleteParent() { parent = nullptr; }
    /// Clears the child links down the whole chain.
    void DeleteChild();

    // A stack has no blocks to report on.
    void PrintLink() const {}
    void GetBlockStart() const {}
    void GetBlockEnd() const {}
    HeapStatus GetHeapStatus() const { return {}; }
    int GetBlockStatus(int& start, int& used, int& next) const { return start = used = next = 0; }

private:
    std::string OverflowMessage() const;
};

using mgCStack = mgCMemory;

namespace mg_memory {

/// The bytes in one unit of a stack.
inline constexpr int MG_STACK_SIZE = 16;
/// How many stacks were made.
inline int DebugGetMemoryCount = 0;

constexpr int algn_size(int size, int align) { return align > 0 ? (size + align - 1) / align * align : size; }
constexpr int algn16_size(int size) { return algn_size(size, 16); }
constexpr int algn64_size(int size) { return algn_size(size, 64); }
constexpr int algn128_size(int size) { return algn_size(size, 128); }
/// Bytes to units, rounding up.
constexpr int byte_to_stack_size(int bytes) { return algn_size(bytes, MG_STACK_SIZE) / MG_STACK_SIZE; }
/// Units to bytes.
constexpr int GetConvertSize(int units) { return units * MG_STACK_SIZE; }
/// Bytes to units, rounding down.
constexpr int GetReverseSize(int bytes) { return bytes / MG_STACK_SIZE; }

/// `bytes` bytes of the stack, rounded up to whole units.
BytePtr MALLOC(mgCMemory& stack, int bytes);
inline BytePtr mgMALLOC(mgCMemory& stack, int bytes) { return MALLOC(stack, bytes); }

// Records are allocated in the ordinary way, so these need no stack. A negative count throws.
template <class T>
Ref<T> NEW() {
    return MakeRef<T>();
}
template <class T>
Ref<T> mgNEW() {
    return MakeRef<T>();
}
template <class T>
Ref<T> mg_new() {
    return MakeRef<T>();
}
template <class T>
ClassList<T> mg_new(int count) {
    return ClassList<T>(count, true);
}
/// `count` records that others can keep hold of.
template <class T>
std::vector<Ref<T>> NEW_TABLE(int count) {
    std::vector<Ref<T>> table(count);
    for (Ref<T>& record : table) record = MakeRef<T>();
    return table;
}
template <class T>
std::vector<T> NEW_sTABLE(int count) {
    return std::vector<T>(count);
}

}  // namespace mg_memory
}  // namespace kx
