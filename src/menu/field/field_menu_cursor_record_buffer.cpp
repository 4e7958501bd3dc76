/*
 * Holds the remembered cursor positions of the field menu in vectors of records indexed by key,
 * for one store that lives with the menu and one that outlasts it. Shared templates make, drop and
 * look up the tables and keep one registered instance for each store type. Construction registers
 * a store, but its tables stay empty until `CreateBuffer`, so lookups before that give null.
 * `DestroyBuffer` empties the tables and leaves the registration as it is.
 */
#include "menu/field/field_menu_cursor_record_buffer.hpp"

#include "menu/field/field_menu_resident_cursor_record_buffer.hpp"

namespace kx {
namespace cursor_tables {

// Clears first, so a second call replaces every record and forgets the positions kept so far.
template <class T>
void Make(std::vector<Ref<T>>& table, int entries) {
    table.clear();
    for (int i = 0; i < entries; ++i) table.push_back(MakeRef<T>());
}

template <class T>
void Drop(std::vector<Ref<T>>& table) {
    // The reset comes before the clear, so a reference handed out earlier is left with a record
    // that is not set.
    for (const Ref<T>& record : table) record->Reset();
    table.clear();
}

template <class T>
Ref<T> Lookup(const std::vector<Ref<T>>& table, int key) {
    // The index is checked before the cast: a key of -1 would otherwise become a huge unsigned
    // index.
    return engine::HasIndex(table, key) ? table[static_cast<std::size_t>(key)] : nullptr;
}

// One slot for each store type, so the menu store and the resident store can be registered at the
// same time.
template <class T>
struct Instance {
    T* instance = nullptr;
};

template <class T>
void Register(T* self) {
    T*& instance = engine::Immortal<Instance<T>>().instance;
    // The first store keeps the slot; a later one still works through its own pointer but is not
    // found by `Get`.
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

// What both stores keep.

void FieldMenuCursorRecordTables::CreateTables(int plain, int tabbed, int bag) {
    Make(cursorDataBuffer, plain);
    Make(tabedCursorDataBuffer, tabbed);
    Make(toolPartyBagTabedCursorDataBuffer, bag);
}

void FieldMenuCursorRecordTables::DestroyTables() {
    Drop(cursorDataBuffer);
    Drop(tabedCursorDataBuffer);
    Drop(toolPartyBagTabedCursorDataBuffer);
}

Ref<CursorRecordData> FieldMenuCursorRecordTables::GetCursorRecordData(int key) const {
    return Lookup(cursorDataBuffer, key);
}
Ref<TabedCursorRecordData> FieldMenuCursorRecordTables::GetTabedCursorRecordData(int key) const {
    return Lookup(tabedCursorDataBuffer, key);
}
Ref<ToolPartyBagTabedCursorRecordData> FieldMenuCursorRecordTables::GetToolPartyBagTabedCursorRecordData(
    int key) const {
    return Lookup(toolPartyBagTabedCursorDataBuffer, key);
}

template <class Store>
FieldMenuCursorStore<Store>::FieldMenuCursorStore() {
    // The derived part is not constructed yet at this point, so its address may be stored but
    // nothing of it used.
    Register(static_cast<Store*>(this));
}
template <class Store>
FieldMenuCursorStore<Store>::~FieldMenuCursorStore() {
    // After `Dispose` the slot no longer holds this store, and this changes nothing.
    Unregister(static_cast<Store*>(this));
}
template <class Store>
Store* FieldMenuCursorStore<Store>::Get() {
    return Registered<Store>();
}
template <class Store>
void FieldMenuCursorStore<Store>::Dispose() {
    Unregister(static_cast<Store*>(this));
}

// The template's members are defined in this source file, so each store type needs its
// instantiation here to link.
template class FieldMenuCursorStore<FieldMenuCursorRecordBuffer>;
template class FieldMenuCursorStore<FieldMenuResidentCursorRecordBuffer>;

// The menu store.

void FieldMenuCursorRecordBuffer::CreateBuffer() {
    CreateTables(CursorDataNUM, TabedCursorDataNUM, ToolPartyBagTabedCursorDataNUM);
    // One table serves both screens: keys 0 to 8 are the creation pages, 9 to 16 the note pages,
    // 17 in all.
    Make(recipeNoteCursorRecordDataBuffer, RecipeNoteAllNum);
    // With 17 entries for 8 named keys, keys 8 to 16 give an unused record and not null.
    Make(recordOfBattleItemListCursorRecordDataBuffer, RecordOfBattleItemListEntries);
    // 14 lineages, 43 habitats and the whole list make 58 entries, the last at key 57.
    Make(recordOfBattleMonsterListCursorRecordDataBuffer, MonsterListAllNum);
}

void FieldMenuCursorRecordBuffer::DestroyBuffer() {
    DestroyTables();
    Drop(recipeNoteCursorRecordDataBuffer);
    Drop(recordOfBattleItemListCursorRecordDataBuffer);
    Drop(recordOfBattleMonsterListCursorRecordDataBuffer);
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

void FieldMenuResidentCursorRecordBuffer::CreateBuffer() {
    // The sizes are 1, 0 and 1: the tabbed table is empty, and each tabbed lookup gives null.
    CreateTables(CursorDataNUM, TabedCursorDataNUM, ToolPartyBagTabedCursorDataNUM);
}

void FieldMenuResidentCursorRecordBuffer::DestroyBuffer() { DestroyTables(); }

}  // namespace kx
