#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/numbers.hpp"
#include "port/mg_memory.hpp"

namespace kx {

/// A shared array and a position in it.
template <class T>
struct Ptr {
    Ref<std::vector<T>> array;
    int pos = 0;

    static const Ptr Null;

    void Init() { *this = {}; }
    bool isNull() const { return !array; }
    explicit operator bool() const { return !isNull(); }
};

template <class T>
const Ptr<T> Ptr<T>::Null;

/// A pool of objects, made once and lent out like a stack.
template <class T>
class mgCObjectStack {
public:
    void Initialize() { *this = {}; }
    void Create(int n) {
        table = mg_memory::NEW_TABLE<T>(n);
        Reset();
    }
    /// Every object is free again.
    void Reset() {
        ptable = table;
        now = 0;
    }
    /// Null when all are lent out.
    Ref<T> Pop() { return now < GetNum() ? ptable[now++] : nullptr; }
    /// Ignored for an object that is not lent out, so that none is ever handed out twice.
    void Push(const Ref<T>& object) {
        const auto lent = ptable.begin() + now;
        const auto place = std::find(ptable.begin(), lent, object);
        if (place != lent) std::swap(*place, ptable[--now]);
    }
    /// The object's place in the pool, or -1.
    int GetID(const Ref<T>& object) const {
        const auto place = std::ranges::find(table, object);
        return place != table.end() ? static_cast<int>(place - table.begin()) : -1;
    }
    Ref<T> Get(int id) const { return engine::HasIndex(table, id) ? table[id] : nullptr; }
    int GetUsedNum() const { return now; }
    int GetNum() const { return engine::Count(table); }

private:
    std::vector<Ref<T>> table;
    /// The first `now` are lent out.
    std::vector<Ref<T>> ptable;
    int now = 0;
};

/// A table of objects with a byte packet and an id each. The plain accessors ignore or refuse a bad index; the `Fast`
/// ones throw.
template <class T>
class mgCSet {
public:
    void InitSet() { *this = {}; }
    bool CreateTable(int num) {
        Table.assign(num, nullptr);
        Packet.assign(num, nullptr);
        Id.assign(num, 0);
        return true;
    }

    bool Check(int index) const { return engine::HasIndex(Table, index); }
    void Set(int index, Ref<T> object) {
        if (Check(index)) Table[index] = std::move(object);
    }
    void SetPacket(int index, Ref<ByteArray> packet) {
        if (Check(index)) Packet[index] = std::move(packet);
    }
    void SetId(int index, int id) {
        if (Check(index)) Id[index] = id;
    }
    Ref<T> Get(int index) const { return Check(index) ? Table[index] : nullptr; }
    Ref<ByteArray> GetPacket(int index) const { return Check(index) ? Packet[index] : nullptr; }
    int GetId(int index) const { return Check(index) ? Id[index] : -1; }

    void SetFast(int index, Ref<T> object) { engine::At(Table, index) = std::move(object); }
    void SetPacketFast(int index, Ref<ByteArray> packet) { engine::At(Packet, index) = std::move(packet); }
    void SetIdFast(int index, int id) { engine::At(Id, index) = id; }
    const Ref<T>& GetFast(int index) const { return engine::At(Table, index); }
    const Ref<ByteArray>& GetPacketFast(int index) const { return engine::At(Packet, index); }
    int GetIdFast(int index) const { return engine::At(Id, index); }

    void AllNullTable() { std::ranges::fill(Table, nullptr); }
    void AllNullPacket() { std::ranges::fill(Packet, nullptr); }
    int GetSize() const { return engine::Count(Table); }
    std::span<const Ref<T>> GetTable() const { return Table; }
    std::span<const Ref<ByteArray>> GetPacketTable() const { return Packet; }

private:
    std::vector<Ref<T>> Table;
    std::vector<Ref<ByteArray>> Packet;
    std::vector<int> Id;
};

}  // namespace kx
