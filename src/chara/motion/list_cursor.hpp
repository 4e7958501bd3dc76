#pragma once

#include "port/list.hpp"

namespace kx {

/// The data under an iteration cursor and its id, after which the cursor moves on. Null and 0 at the end.
template <class T>
Ref<T> TakeNext(Ref<CList<T>>& cursor, int& id) {
    const Ref<CList<T>> node = std::exchange(cursor, cursor ? cursor->next : nullptr);
    id = node ? node->ID : 0;
    return node ? node->data : nullptr;
}
template <class T>
Ref<T> TakeNext(Ref<CList<T>>& cursor) {
    int id = 0;
    return TakeNext(cursor, id);
}

/// The first node with that id, or null.
template <class T>
Ref<CList<T>> FindNode(const Ref<CList<T>>& top, int id) {
    const Ref<CList<T>>* node = &top;
    while (*node && (*node)->ID != id) node = &(*node)->next;
    return *node;
}

/// The data at a position, or null.
template <class T>
Ref<T> DataAt(const Ref<CList<T>>& top, int index) {
    for (const Ref<CList<T>>& node : Nodes(top)) {
        if (index-- == 0) return node->data;
    }
    return nullptr;
}

/// Appends a node with new data, and returns the data.
template <class T>
Ref<T> AppendNew(Ref<CList<T>>& top, int id = 0, DELETE_KEY key = {}) {
    const auto node = MakeRef<CList<T>>();
    node->ID = id;
    node->DelKey = key;
    Append(top, node);
    return node->data;
}

/// Unlinks a node. A chain may be shared with a copy that has dropped its first nodes, so `top` only moves forward.
template <class T>
void Unlink(Ref<CList<T>>& top, Ref<CList<T>> node) {
    if (node == top) top = node->next;
    (void)node->Remove();
}

}  // namespace kx
