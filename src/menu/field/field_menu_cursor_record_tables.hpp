#pragma once

#include <vector>

#include "ui/framework/cursor_record.hpp"

namespace kx {

/// The tables that both of the field menu's cursor stores keep: plain, tabbed and bag records, found by key.
class FieldMenuCursorRecordTables {
public:
    // Null for a key outside the table, or while the tables do not exist.
    Ref<CursorRecordData> GetCursorRecordData(int key) const;
    Ref<TabedCursorRecordData> GetTabedCursorRecordData(int key) const;
    Ref<ToolPartyBagTabedCursorRecordData> GetToolPartyBagTabedCursorRecordData(int key) const;

protected:
    /// Makes the three tables with fresh records.
    void CreateTables(int plain, int tabbed, int bag);
    /// Resets every record of the three and drops the tables.
    void DestroyTables();

    std::vector<Ref<CursorRecordData>> cursorDataBuffer;
    std::vector<Ref<TabedCursorRecordData>> tabedCursorDataBuffer;
    std::vector<Ref<ToolPartyBagTabedCursorRecordData>> toolPartyBagTabedCursorDataBuffer;
};

/// A cursor store of which one instance at a time is the program's.
template <class Store>
class FieldMenuCursorStore : public FieldMenuCursorRecordTables {
public:
    /// Becomes the single instance, unless there is one already.
    FieldMenuCursorStore();
    ~FieldMenuCursorStore();
    FieldMenuCursorStore(const FieldMenuCursorStore&) = delete;
    FieldMenuCursorStore& operator=(const FieldMenuCursorStore&) = delete;
    /// Null when there is none.
    static Store* Get();
    /// Stops being the single instance.
    void Dispose();
};

}  // namespace kx
