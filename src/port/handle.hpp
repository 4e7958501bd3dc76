#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "port/debug.hpp"
#include "port/types.hpp"

namespace kx {

/// Names a slot of a `HandleMgr`: the index in the low half and a magic number in the high half; 0 is null.
class Handle {
public:
    enum class HANDLE_TYPE { NONE = -1, MODEL, TEXTURE, PATTERN, EFFECT, EMITVERT, NUM };
    struct MAX_BITS {
        static constexpr int INDEX = 16, MAGIC = 16, MAX_INDEX = 65535, MAX_MAGIC = 65535;
    };

    HANDLE_TYPE m_Type = HANDLE_TYPE::NONE;

    Handle() = default;
    explicit Handle(HANDLE_TYPE type) : m_Type(type) {}

    void Null() { *this = {}; }
    /// The magic number is always 1.
    void Init(int index) { m_Handle = (1u << MAX_BITS::INDEX) | (index & MAX_BITS::MAX_INDEX); }
    void CopyFrom(const Handle& other) { *this = other; }
    int GetIndex() const { return static_cast<int>(m_Handle & MAX_BITS::MAX_INDEX); }
    uint32_t GetMagic() const { return m_Handle >> MAX_BITS::INDEX; }
    uint32_t GetHandle() const { return m_Handle; }
    bool IsNull() const { return m_Handle == 0; }
    std::string_view GetName() const { return "No name"; }
    bool operator==(const Handle&) const = default;

private:
    uint32_t m_Handle = 0;
};

/// A table of data objects addressed by handles. A released handle is refused only until its slot is acquired again;
/// after that it reaches the new occupant.
template <class T>
class HandleMgr {
public:
    Handle m_MgrHdl;

    explicit HandleMgr(Handle handle = {}) : m_MgrHdl(handle) {}

    /// Points `handle` at the slot released last, which keeps its data object, or else at a new slot.
    Ref<T> Acquire(Handle& handle) {
        if (m_FreeSlots.empty()) {
            if (GetSize() > Handle::MAX_BITS::MAX_INDEX) throw engine::RangeError("no handle is left");
            m_FreeSlots.push_back(GetSize());
            m_UserData.push_back(MakeRef<T>());
            m_MagicNumbers.push_back(0);
        }
        handle.Init(m_FreeSlots.back());
        m_FreeSlots.pop_back();
        m_MagicNumbers[handle.GetIndex()] = handle.GetMagic();
        return m_UserData[handle.GetIndex()];
    }
    /// A handle that is not in use is ignored.
    void Release(const Handle& handle) {
        if (!Dereference(handle)) return;
        m_MagicNumbers[handle.GetIndex()] = 0;
        m_FreeSlots.push_back(handle.GetIndex());
    }
    /// Null for a handle that is not in use.
    Ref<T> Dereference(const Handle& handle) const {
        if (handle.IsNull()) return nullptr;
        Ref<T> data = GetData(handle.GetIndex());
        if (!data) Debug::Log("no good! invalid handle == client programming error");
        return data;
    }
    Ref<T> GetData(int index) const {
        return index >= 0 && index < GetSize() && m_MagicNumbers[index] != 0 ? m_UserData[index] : nullptr;
    }
    /// The slots ever made.
    int GetSize() const { return static_cast<int>(m_UserData.size()); }
    int GetUsedHandleCount() const { return GetSize() - static_cast<int>(m_FreeSlots.size()); }

private:
    std::vector<Ref<T>> m_UserData;
    /// 0 marks a free slot.
    std::vector<uint32_t> m_MagicNumbers;
    std::vector<int> m_FreeSlots;
};

}  // namespace kx
