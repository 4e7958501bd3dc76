#pragma once

#include <span>

// The parts of the console-style menus: groups of pictures and windows, by id.
namespace kx {

struct MPARTS_PRIM_GROUP_DEF;

enum eMPARTS_LAYER { MPTS_LAYER_BASE = 0, MPTS_LAYER_EXT = 2 };
enum eRELEASE_LAYERMODE_ { RELEASE_LAYER_OVER = 1 };

class CMenuPartsGroupManager {
public:
    void Enable();
    void Disable();
    void Step();
    void Draw();
    void SetIndexEntry(const MPARTS_PRIM_GROUP_DEF* table, eMPARTS_LAYER layer);
    void ReleaseGroupLayer(eMPARTS_LAYER layer, eRELEASE_LAYERMODE_ order);
    void ChangeParent(int name_id, int parent, bool update = false);
    void UpdateFrameRelation();
    /// Also for the descendants, down to `framenum` generations; -1 for all.
    bool SetVisibilityEx(int name, bool visibility, int framenum = -1);
    void SetPos(int name, int x, int y);
};

namespace menu_base {
/// The menus need nothing at start-up.
inline void MenuDataInit() {}
/// Null when there is none.
CMenuPartsGroupManager* GetMenuPartsMan();
}  // namespace menu_base

namespace menu_parts_tbl {
const MPARTS_PRIM_GROUP_DEF* menu_parts_fieldsts_table();
const MPARTS_PRIM_GROUP_DEF* menu_parts_btl_status();
}  // namespace menu_parts_tbl

namespace menu_parts_utl {
void MenuPartsVisibilityFlag(std::span<const int> groups, bool visible);
}  // namespace menu_parts_utl

namespace kx_menuwin {
/// Lays out the status panes of the party and returns their width.
int SetChrStatusWindow();
}  // namespace kx_menuwin

}  // namespace kx
