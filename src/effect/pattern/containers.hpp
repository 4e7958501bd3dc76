#pragma once

#include <vector>

#include "port/byte_ptr.hpp"

namespace kx::geff {

/// A node of a singly linked list.
template <class T>
class sList {
public:
    const Ref<T>& GetData() const { return data; }
    void SetData(Ref<T> value) { data = std::move(value); }
    const Ref<sList>& GetNext() const { return next; }
    void SetNext(Ref<sList> node) { next = std::move(node); }
    sList& GetLast() { return next ? next->GetLast() : *this; }
    void AddLast(Ref<sList> node) { GetLast().SetNext(std::move(node)); }
    /// From this node on.
    int GetNum() const { return next ? next->GetNum() + 1 : 1; }

private:
    Ref<sList> next;
    Ref<T> data = MakeRef<T>();
};

/// Such a list, with one cursor.
template <class T>
class sListMan {
public:
    /// Appends a node, ends any iteration, and returns the node's data.
    Ref<T> NewList() {
        const auto node = MakeRef<sList<T>>();
        if (m_ListTop) {
            m_ListTop->AddLast(node);
        } else {
            m_ListTop = node;
        }
        GetEnd();
        return node->GetData();
    }
    /// 0, or -1 while an iteration runs.
    int GetStart() {
        if (m_Currect) return -1;
        m_Currect = m_ListTop;
        return 0;
    }
    /// Null at the end.
    Ref<T> Get() { return m_Currect ? std::exchange(m_Currect, m_Currect->GetNext())->GetData() : nullptr; }
    void GetEnd() { m_Currect = nullptr; }

private:
    Ref<sList<T>> m_ListTop, m_Currect;
};

/// A pool of records that were made beforehand, and the memory that was set aside for them.
template <class T>
class CObjInstanceStack {
public:
    void Initialize() { *this = {}; }
    /// `unitSize` is in bytes.
    void SetTable(BytePtr buffer, std::vector<Ref<T>> slots, int unitSize) {
        pTable = std::move(buffer);
        m_slots = std::move(slots);
        UnitSize = unitSize;
        Reset();
    }
    /// Takes every slot back.
    void Reset() {
        pStack = m_slots;
        now_sp = 0;
    }
    /// Null when all are handed out.
    Ref<T> Pop() { return now_sp < engine::Count(pStack) ? pStack[now_sp++] : nullptr; }
    /// Ignored when none is.
    void Push(Ref<T> slot) {
        if (now_sp > 0) pStack[--now_sp] = std::move(slot);
    }

    BytePtr pTable;
    int UnitSize = 0;

private:
    std::vector<Ref<T>> m_slots, pStack;
    int now_sp = 0;
};

}  // namespace kx::geff
