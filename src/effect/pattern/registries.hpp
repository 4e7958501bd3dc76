/*
 * Keeps shared objects in handle slots, and adds a list of names for those that are also looked up
 * by name. The named registry stores its objects in the plain one, so each entry is a slot plus a
 * name record, and the two are added and removed together. A failed lookup gives a null handle or
 * a null object.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "port/debug.hpp"
#include "port/handle.hpp"

// Both registries resolve a handle without regard to its type.
namespace kx::geff {

/// Objects by handle.
template <class T>
class CEffectInstMan {
public:
    explicit CEffectInstMan(Handle::HANDLE_TYPE type) : m_Datas(Handle(type)), m_Type(type) {}

    Handle RegistData(Ref<T> data) {
        Handle handle(m_Type);
        *m_Datas.Acquire(handle) = std::move(data);
        return handle;
    }
    void DeleteData(Handle handle) {
        // The reference is dropped while the handle still resolves; after the release, the slot
        // could not be reached through it.
        if (const auto slot = m_Datas.Dereference(handle)) *slot = nullptr;
        m_Datas.Release(handle);
    }
    Ref<T> GetData(Handle handle) const {
        const auto slot = m_Datas.Dereference(handle);
        // An unknown handle is logged but not fatal, so callers have to check for null.
        if (!slot) Debug::Log("HandleMgr Data is not value!");
        return slot ? *slot : nullptr;
    }
    Handle NullHandle() const { return Handle(m_Type); }

private:
    HandleMgr<Ref<T>> m_Datas;
    Handle::HANDLE_TYPE m_Type;
};

/// Objects by handle and by name.
template <class T>
class CEffectDataMan {
public:
    static constexpr int FIND_INDEX_INVALID = -1;

    explicit CEffectDataMan(Handle::HANDLE_TYPE type) : m_Datas(type) {}

    /// The null handle for a name that is empty or taken.
    Handle RegistData(std::string_view name, Ref<T> data) {
        Debug::Assert(!name.empty());
        // Checked before the data takes a slot, so a refused name leaves the registry unchanged.
        // The first holder keeps the name.
        if (name.empty() || FindRecord(name) != FIND_INDEX_INVALID) return m_Datas.NullHandle();
        const Handle handle = m_Datas.RegistData(std::move(data));
        Debug::Log("Handle Type [", handle.m_Type, "]");
        Debug::Log("first [", name, "]   second [", handle, "]");
        m_NameIndex.push_back({std::string(name), handle});
        return handle;
    }
    void DeleteData(Handle handle) {
        // Later names move down: after the first of three goes, index 1 becomes 0. An index from
        // FindRecord therefore holds only until the next deletion.
        std::erase_if(m_NameIndex, [&](const NameIndex& entry) { return entry.Is(handle); });
        m_Datas.DeleteData(handle);
    }
    Ref<T> GetData(Handle handle) const { return m_Datas.GetData(handle); }
    // A name not found gives -1, which is no index, so GetHandleIndex turns it into the null
    // handle.
    Handle GetHandle(std::string_view name) const { return GetHandleIndex(FindRecord(name)); }
    /// Empty for a handle that is not in use.
    std::string GetName(Handle handle) const {
        const auto found = std::ranges::find_if(m_NameIndex, [&](const NameIndex& entry) { return entry.Is(handle); });
        return found == m_NameIndex.end() ? std::string() : found->name;
    }

    // The names count in the order of their registering.
    int GetListSize() const { return engine::Count(m_NameIndex); }
    Handle GetHandleIndex(int i) const {
        return engine::HasIndex(m_NameIndex, i) ? m_NameIndex[i].handle : m_Datas.NullHandle();
    }
    // A linear search that takes the first match; RegistData lets no name in twice, so there is at
    // most one.
    int FindRecord(std::string_view name) const {
        const auto found = std::ranges::find(m_NameIndex, name, &NameIndex::name);
        return found == m_NameIndex.end() ? FIND_INDEX_INVALID : static_cast<int>(found - m_NameIndex.begin());
    }

private:
    struct NameIndex {
        std::string name;
        Handle handle;

        // Compares only the handle values, not `m_Type`.
        bool Is(Handle other) const { return handle.GetHandle() == other.GetHandle(); }
    };

    CEffectInstMan<T> m_Datas;
    std::vector<NameIndex> m_NameIndex;
};

}  // namespace kx::geff
