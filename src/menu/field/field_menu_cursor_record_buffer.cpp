#include "menu/field/field_menu_cursor_record_buffer.hpp"

#include "menu/field/field_menu_resident_cursor_record_buffer.hpp"

namespace kx {
namespace cursor_tables {

template <class T>
void Make(std::vector<Ref<T>>& table, int entries) {
    table.clear();
    for (int i = 0; i < entries; ++i) table.push_back(MakeRef<T>());
}

template <class T>
void Drop(std::vector<Ref<T>>& table) {
    for (const Ref<T>& record : table) record->Reset();
    table.clear();
}

template <class T>
Ref<T> Lookup(const std::vector<Ref<T>>& table, int key) {
    return engine::HasIndex(table, key) ? table[static_cast<std::size_t>(key)] : nullptr;
}

template <class T>
struct Instance {
    T* instance = nullptr;
};

template <class T>
void Register(T* self) {
    T*& instance = engine::Immortal<Instance<T>>().instance;
    if (instance) return Debug::LogWarning("a cursor store is registered already");
    instance = self;
}

template <class T>
void Unregister(T* self) {
    T*& instance = engine::Immortal<Instance<T>>().instance;
    if (instance == self) instance = nullptr;
}

template <class T>
T* Registered() {
    return engine::Immortal<Instance<T>>().instance;
}

}  // namespace cursor_tables

using namespace cursor_tables;

// The menu store.

FieldMenuCursorRecordBuffer::FieldMenuCursorRecordBuffer() { Register(this); }
FieldMenuCursorRecordBuffer::~FieldMenuCursorRecordBuffer() { Unregister(this); }
FieldMenuCursorRecordBuffer* FieldMenuCursorRecordBuffer::Get() { return Registered<FieldMenuCursorRecordBuffer>(); }
void FieldMenuCursorRecordBuffer::Dispose() { Unregister(this); }

void FieldMenuCursorRecordBuffer::CreateBuffer() {
    Make(cursorDataBuffer, CursorDataNUM);
    Make(tabedCursorDataBuffer, TabedCursorDataNUM);
    Make(toolPartyBagTabedCursorDataBuffer, ToolPartyBagTabedCursorDataNUM);
    Make(recipeNoteCursorRecordDataBuffer, RecipeNoteAllNum);
    Make(recordOfBattleItemListCursorRecordDataBuffer, RecordOfBattleItemListEntries);
    Make(recordOfBattleMonsterListCursorRecordDataBuffer, MonsterListAllNum);
}

void FieldMenuCursorRecordBuffer::DestroyBuffer() {
    Drop(cursorDataBuffer);
    Drop(tabedCursorDataBuffer);
    Drop(toolPartyBagTabedCursorDataBuffer);
    Drop(recipeNoteCursorRecordDataBuffer);
    Drop(recordOfBattleItemListCursorRecordDataBuffer);
    Drop(recordOfBattleMonsterListCursorRecordDataBuffer);
}

Ref<CursorRecordData> FieldMenuCursorRecordBuffer::GetCursorRecordData(int key) const {
    return Lookup(cursorDataBuffer, key);
}
Ref<TabedCursorRecordData> FieldMenuCursorRecordBuffer::GetTabedCursorRecordData(int key) const {
    return Lookup(tabedCursorDataBuffer, key);
}
Ref<ToolPartyBagTabedCursorRecordData> FieldMenuCursorRecordBuffer::GetToolPartyBagTabedCursorRecordData(
    int key) const {
    return Lookup(toolPartyBagTabedCursorDataBuffer, key);
}
Ref<RecipeNoteCursorRecordData> FieldMenuCursorRecordBuffer::GetRecipeNoteCursorRecordData(int key) const {
    return Lookup(recipeNoteCursorRecordDataBuffer, key);
}
Ref<RecordOfBattleItemListCursorRecordData> FieldMenuCursorRecordBuffer::GetRecordOfBattleItemListCursorRecordData(
    int key) const {
    return Lookup(recordOfBattleItemListCursorRecordDataBuffer, key);
}
Ref<RecordOfBattleMonsterListCursorRecordData>
FieldMenuCursorRecordBuffer::GetRecordOfBattleMonsterListCursorRecordData(int key) const {
    return Lookup(recordOfBattleMonsterListCursorRecordDataBuffer, key);
}

// The resident store.

FieldMenuResidentCursorRecordBuffer::FieldMenuResidentCursorRecordBuffer() { Register(this); }
FieldMenuResidentCursorRecordBuffer::~FieldMenuResidentCursorRecordBuffer() { Unregister(this); }
FieldMenuResidentCursorRecordBuffer* FieldMenuResidentCursorRecordBuffer::Get() {
    return Registered<FieldMenuResidentCursorRecordBuffer>();
}
void FieldMenuResidentCursorRecordBuffer::Dispose() { Unregister(this); }

void FieldMenuResidentCursorRecordBuffer::CreateBuffer() {
    Make(cursorDataBuffer, CursorDataNUM);
    Make(tabedCursorDataBuffer, TabedCursorDataNUM);
    Make(toolPartyBagTabedCursorDataBuffer, ToolPartyBagTabedCursorDataNUM);
}

void FieldMenuResidentCursorRecordBuffer::DestroyBuffer() {
    Drop(cursorDataBuffer);
    Drop(tabedCursorDataBuffer);
    Drop(toolPartyBagTabedCursorDataBuffer);
}

Ref<CursorRecordData> FieldMenuResidentCursorRecordBuffer::GetCursorRecordData(int key) const {
    return Lookup(cursorDataBuffer, key);
}
Ref<TabedCursorRecordData> FieldMenuResidentCursorRecordBuffer::GetTabedCursorRecordData(int key) const {
    return Lookup(tabedCursorDataBuffer, key);
}
Ref<ToolPartyBagTabedCursorRecordData> FieldMenuResidentCursorRecordBuffer::GetToolPartyBagTabedCursorRecordData(
    int key) const {
    return Lookup(toolPartyBagTabedCursorDataBuffer, key);
}

}  // namespace kx
