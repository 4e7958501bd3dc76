#pragma once

#include <vector>

#include "ui/framework/cursor_record.hpp"

namespace kx {

/// Keeps the field menu's cursor positions while the field game runs: they survive closing and reopening the menu.
class FieldMenuResidentCursorRecordBuffer {
public:
    enum CursorData { ActionCmdForToolBag = 0, CursorDataNUM = 1 };
    enum TabedCursorData { TabedCursorDataNUM = 0 };
    enum ToolPartyBagTabedCursorData { ToolPartyBag = 0, ToolPartyBagTabedCursorDataNUM = 1 };

    /// Becomes the single instance, unless there is one already.
    FieldMenuResidentCursorRecordBuffer();
    ~FieldMenuResidentCursorRecordBuffer();
    FieldMenuResidentCursorRecordBuffer(const FieldMenuResidentCursorRecordBuffer&) = delete;
    FieldMenuResidentCursorRecordBuffer& operator=(const FieldMenuResidentCursorRecordBuffer&) = delete;
    /// Null when there is none.
    static FieldMenuResidentCursorRecordBuffer* Get();

    void CreateBuffer();
    void DestroyBuffer();
    void Dispose();

    // Null for a key outside the table, or while the tables do not exist.
    Ref<CursorRecordData> GetCursorRecordData(int key) const;
    Ref<TabedCursorRecordData> GetTabedCursorRecordData(int key) const;
    Ref<ToolPartyBagTabedCursorRecordData> GetToolPartyBagTabedCursorRecordData(int key) const;

private:
    std::vector<Ref<CursorRecordData>> cursorDataBuffer;
    std::vector<Ref<TabedCursorRecordData>> tabedCursorDataBuffer;
    std::vector<Ref<ToolPartyBagTabedCursorRecordData>> toolPartyBagTabedCursorDataBuffer;
};

}  // namespace kx
