#pragma once

#include "menu/field/field_menu_cursor_record_tables.hpp"

namespace kx {

/// Keeps the field menu's cursor positions while the field game runs: they survive closing and reopening the menu.
class FieldMenuResidentCursorRecordBuffer : public FieldMenuCursorStore<FieldMenuResidentCursorRecordBuffer> {
public:
    enum CursorData { ActionCmdForToolBag = 0, CursorDataNUM = 1 };
    enum TabedCursorData { TabedCursorDataNUM = 0 };
    enum ToolPartyBagTabedCursorData { ToolPartyBag = 0, ToolPartyBagTabedCursorDataNUM = 1 };

    void CreateBuffer();
    void DestroyBuffer();
};

}  // namespace kx
