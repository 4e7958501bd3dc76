#pragma once

#include <iterator>
#include <memory>

#include "port/delete_key.hpp"
#include "port/types.hpp"

namespace kx {

/// One node of a doubly linked chain, with a data object, an id and a delete key. Make it with `MakeRef`. A node owns
/// those behind it, so a chain lives as long as its first node is held.
///
///     Append(list, MakeRef<CList<Piece>>());
///     for (const Ref<CList<Piece>>& node : Nodes(list)) node->data->Step();
template <class T>
class CList : public engine::Linkable, public std::enable_shared_from_this<CList<T>> {
public:
    Ref<CList> next;
    Link<CList> prev;
    DELETE_KEY DelKey;
    int ID = 0;
    Ref<T> data;

    /// With a new default data object.
    CList() : data(MakeRef<T>()) {}
    explicit CList(Ref<T> object) : data(std::move(object)) {}
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    ~CList() {
        // One by one: a long chain would overflow the stack if each node released the next.
        for (Ref<CList> node = std::move(next); node && node.shared().use_count() == 1;) {
            node = std::exchange(node->next, nullptr);
        }
    }

    /// Clears everything but the data.
    void Initialize() {
        next = nullptr;
        prev = nullptr;
        DelKey = {};
        ID = 0;
    }

    int GetID() const { return ID; }
    void SetID(int id) { ID = id; }
    DELETE_KEY GetDeleteKey() const { return DelKey; }
    void SetDeleteKey(DELETE_KEY key) { DelKey = key; }
    const Ref<T>& GetData() const { return data; }
    const Ref<T>& pGetData() const { return data; }
    T& rGetData() const { return *data; }
    void SetData(Ref<T> object) { data = std::move(object); }
    Ref<CList> GetNext() const { return next; }
    Ref<CList> GetPrev() const { return prev ? prev->Self() : nullptr; }

    /// Links `node`, which may be null, behind this one.
    void SetNext(Ref<CList> node) {
        if (node) node->prev = this;
        next = std::move(node);
    }
    void AddLast(Ref<CList> node) { GetLast()->SetNext(std::move(node)); }

    Ref<CList> GetLast() {
        CList* node = this;
        while (node->next) node = node->next.get();
        return node->Self();
    }
    Ref<CList> GetTop() {
        CList* node = this;
        while (node->prev) node = node->prev;
        return node->Self();
    }
    /// This node and those behind it.
    int GetNum() const {
        int count = 0;
        for (const CList* node = this; node; node = node->next.get()) ++count;
        return count;
    }

    /// Unlinks this node and returns the first of what remains, for the chain's holder to keep.
    [[nodiscard]] Ref<CList> Remove() {
        const Ref<CList> keepAlive = Self();
        const Link<CList> before = std::exchange(prev, nullptr);
        Ref<CList> after = std::exchange(next, nullptr);
        if (after) after->prev = nullptr;
        if (!before) return after;
        before->SetNext(std::move(after));
        return before->GetTop();
    }

private:
    Ref<CList> Self() { return this->shared_from_this(); }
};

/// Puts `node` at the end of a chain that may be empty.
template <class T>
void Append(Ref<CList<T>>& top, Ref<CList<T>> node) {
    if (top) return top->AddLast(std::move(node));
    top = std::move(node);
}

/// The nodes from `top` on, for a range-for. The loop may remove the node that it stands on.
template <class T>
class Nodes {
public:
    explicit Nodes(Ref<CList<T>> top) : m_node(std::move(top)), m_next(m_node ? m_node->next : nullptr) {}

    Nodes begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    bool operator==(std::default_sentinel_t) const { return !m_node; }
    const Ref<CList<T>>& operator*() const { return m_node; }
    void operator++() { *this = Nodes(m_node->next ? m_node->next : m_next); }

private:
    Ref<CList<T>> m_node;
    /// Where to go on when the node was unlinked meanwhile.
    Ref<CList<T>> m_next;
};

/// A chain of `CList` nodes with one iteration cursor: `GetStart`, `Get` until it gives null, `GetEnd`.
template <class T>
class CListMan {
public:
    CListMan() = default;
    CListMan(CListMan&&) = default;
    CListMan& operator=(CListMan&&) = default;

    /// Appends a node and returns its new data object. Ends a running iteration.
    Ref<T> NewList(int id = 0, DELETE_KEY key = {}) {
        const auto node = MakeRef<CList<T>>();
        node->ID = id;
        node->DelKey = key;
        GetEnd();
        Append(m_ListTop, node);
        return node->data;
    }

    /// -1, and nothing changes, while an iteration is under way; otherwise 0.
    int GetStart() {
        if (m_pWork) return -1;
        m_pWork = m_ListTop;
        m_LastPoint = false;
        return 0;
    }
    /// The next data object and its id; null and 0 at the end.
    Ref<T> Get(int& id) {
        id = m_pWork ? m_pWork->ID : 0;
        return Get();
    }
    Ref<T> Get() {
        if (!m_pWork) return nullptr;
        const Ref<CList<T>> node = m_pWork;
        m_pWork = node->next;
        m_LastPoint = !m_pWork;
        return node->data;
    }
    /// Makes the next `Get` repeat the last one.
    void Back() {
        if (m_pWork) {
            if (m_pWork != m_ListTop) m_pWork = m_pWork->GetPrev();
        } else if (std::exchange(m_LastPoint, false) && m_ListTop) {
            m_pWork = m_ListTop->GetLast();
        }
    }
    void GetEnd() {
        m_pWork = nullptr;
        m_LastPoint = false;
    }

    /// A walk that leaves the cursor alone.
    Nodes<T> nodes() const { return Nodes<T>(m_ListTop); }
    int GetNum() const { return m_ListTop ? m_ListTop->GetNum() : 0; }

    /// The cursor does not move: when it stands on the node, the next `Get` gives that node and ends the iteration.
    void Remove(const Ref<CList<T>>& node) { m_ListTop = node->Remove(); }
    void RemoveID(int id) {
        for (const Ref<CList<T>>& node : nodes()) {
            if (node->ID == id) Remove(node);
        }
    }
    void RemoveDeleteKey(DELETE_KEY key) {
        for (const Ref<CList<T>>& node : nodes()) {
            if (node->DelKey == key) Remove(node);
        }
    }
    void AllRemove() { *this = {}; }

private:
    Ref<CList<T>> m_ListTop;
    /// The node that the next `Get` returns.
    Ref<CList<T>> m_pWork;
    /// The cursor ran past the last node.
    bool m_LastPoint = false;
};

}  // namespace kx
