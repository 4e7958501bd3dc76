#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/numbers.hpp"
#include "menu/legacy/parts/menu_parts_records.hpp"
#include "port/cpp_class.hpp"

namespace kx {

class CMessage;
class mgCMemory;

/// The scene of the console-style menu screens: groups entered from definition tables, addressed by name id, placed
/// relative to a parent, shown, hidden and faded; message groups position and draw the message assigned to them.
///
/// Only message groups draw anything. A move is recorded and stays pending: `Step` never finishes one. Palette
/// animations only set their starting colour. Every operation on an id that no entered group bears does nothing and
/// returns its neutral result: false, 0, null, a position of (0, 0) or an alpha of 1.0; reference outputs are left
/// alone unless said otherwise. Several groups may bear one id (`MUID_DMY`): lookups find the first in entry order.
///
/// Parents are found two ways. Positions, and the first ancestor when drawing, go by id; `IsDraw`, `SetVisibilityEx`
/// and the higher ancestors when drawing follow the links that `UpdateFrameRelation` builds. Upward walks stop after
/// `MENU_PARTS_GROUP_NUM` groups, so a cycle of parents cannot hang them.
class CMenuPartsGroupManager : public CppClass {
public:
    CMenuPartsGroupManager();

    // Set-up and entry.

    /// Drops the slot and move tables.
    void Initialize();
    /// With a stack, allocates 384 free slots and 192 free move records. The stack is not drawn on.
    void SetUserStack(mgCMemory* stack);
    /// While disabled, `Step` and `Draw` do nothing.
    void Enable() { m_enable_flag = true; }
    void Disable() { m_enable_flag = false; }
    bool IsEnable() const { return m_enable_flag; }
    /// Enters the rows up to the end row, each hidden, at the end of the entry chain; rows that find no free slot are
    /// dropped. `rename` is not read. With `frame_conection`, relinks once at the end.
    void SetIndexEntry(MPARTS_GROUP_TABLE tbl, eMPARTS_LAYER layer, bool rename = false, bool frame_conection = false);
    /// Frees the slots, by index, whose layer `order` selects against `layer`; a pending move jumps to its target
    /// first. Freeing a slot in the middle of the chain ends the chain there.
    void ReleaseGroupLayer(eMPARTS_LAYER layer, eRELEASE_LAYERMODE_ order);
    /// Rebuilds the parent, first-child and brother links of every group from the parent ids.
    void UpdateFrameRelation();
    /// Gives the group a new parent id when a group with that id exists and is not the group or one of its
    /// descendants; otherwise keeps the old one. With `update`, relinks in every case.
    void ChangeParent(int name_id, int parent, bool update = false);
    /// The last occupied slot of the chain from `start` (slot 0 when null); null when slot 0 is free.
    CMPartsPrimGroupList* GetNewGroupList(CMPartsPrimGroupList* start);
    /// The first free slot at or above `index`, which moves to it; null when every slot above is taken.
    CMPartsPrimGroupList* GetEmptySlot(int& index);
    /// A slot by its index, for inspection; null outside the table.
    const CMPartsPrimGroupList* GetSlot(int index) const {
        return engine::HasIndex(prim_group, index) ? &prim_group[static_cast<std::size_t>(index)] : nullptr;
    }

    // Visibility.

    /// Shows or hides every group with the id and, with `parent`, every group whose parent id it is.
    void SetVisibility(int name_id, bool v, bool parent = false);
    /// Shows or hides the first group with the id and its linked descendants down to `framenum` generations (-1 for
    /// 128). Hiding the talk frame closes the talk message. False when absent.
    bool SetVisibilityEx(int name, bool Visibility, int framenum = -1);
    /// The group and all its linked ancestors are shown.
    bool IsDraw(int name_id) const;

    // Positions and moves.

    void GetPos(int name_id, int& x, int& y) const;
    void GetPos(int name_id, float& x, float& y) const;
    void SetPos(int name_id, int x, int y);
    void SetPos(int name_id, float x, float y);
    void SetPosX(int name_id, int x);
    void SetPosY(int name_id, int y);
    /// The local positions of the group and its ancestors by id, summed. False and (0, 0) when absent.
    bool GetGlobalPosGroup(int name_id, float& x, float& y) const;
    bool GetGlobalPosGroup(int name_id, int& x, int& y) const;
    /// The same plus the offset of each level's first primitive.
    bool GetGlobalPos(int name_id, float& x, float& y) const;
    bool GetGlobalPos(int name_id, int& x, int& y) const;
    /// Drops the target's move and puts its local position at the source's global position plus the offset. False
    /// only when the source is absent.
    bool SyncPosition(int src_id, int target_id, int ofsx, int ofsy);
    /// The same as a pending move.
    bool SyncPositionNext(int src_id, int target_id, int ofsx, int ofsy, float sp, int style);
    void SetNextPos(int n, int x, int y, float sp, int style);
    /// Records a pending move to (x, y), with the parent and position to take once it ends. The group does not move.
    void SetNextPos(int n, int x, int y, float sp_x, float sp_y, int style, int parent, int after_ofx, int after_ofy);
    /// Drops the move without moving.
    void ReleaseMoveInfo(int name_id);
    bool CheckMoving(int name_id) const;
    void MoveDirect(int /*name_id*/) {}
    /// Once a frame, after `Draw`.
    void Step();

    // Text anchors of FONT groups.

    /// -999 (or less) for an axis leaves it. False when the element is absent.
    bool SetFontXY(int src_id, int idx, int _x, int _y);
    bool GetFontXY(int src_id, int idx, int& x, int& y) const;
    /// The element's position plus the group's global position.
    bool GetPositionFontGyou(int src_id, int idx, int& x, int& y) const;
    bool SyncPositionFont(int src_id, int idx, int target_id, int ofsx, int ofsy);
    bool SyncPositionNextFont(int src_id, int idx, int target_id, int ofsx, int ofsy, float sp, int style);

    // Messages of MESS and MESS2 groups. The messages are not owned; a destroyed one reads as none.

    bool AssignMessCls(int name_id, CKXMes* mes);
    bool AssignMessCls2(int name_id, CKXMes* mes);
    /// For the talk message, first moves it from a null control onto the message window.
    CKXMes* GetAssignMessCls(int name_id) const;
    CKXMes* GetAssignMessCls2(int name_id) const;
    /// A message on a `NullMessageControl` goes onto the shared message window's control.
    static void SetControlAssignMessCls(CMessage* pMes);
    /// Lays message number `mess_no` out at the group's position and steps it once.
    bool MakeMess(int name_id, int mess_no);
    bool MakeMess(int name_id, std::u16string_view mes_string);
    bool SyncPositionMes(int src_id, int gyou, int target_id, int ofsx, int ofsy);
    bool SyncPositionNextMes(int src_id, int gyou, int target_id, int ofsx, int ofsy, float sp, int style);
    /// The width of a line of the message; 0 when there is none.
    int GetMessGyouW(int name_id, int gyou) const;
    int GetMessGyouW2(int name_id, int gyou) const;
    void SetMesAbs(int name_id, int ofx, int ofy);
    void SetMes2Abs(int name_id, int ofx, int ofy);
    void GetMes2Abs(int name_id, int& ofx, int& ofy) const;

    // Palette and alpha.

    void SetAlpha(int n, float a);
    float GetAlpha(int name_id) const;
    /// Only `now` is applied, when it is at least 0; -1 stands for the current alpha.
    void SetNextAlpha(int n, float next, float sp, float now = -1.0f);
    void SetPalletAnime(int name_id, eMPARTS_PALANIME anime_type, int anime_id = 0);
    void InitPalletAnime(int name_id);
    /// Nothing changes palettes over time, so false.
    bool IsPalletChange(int name_id) const;
    bool SetPrimAttr(int /*name_id*/, short /*attr*/, int /*add_type*/, int /*index*/, int /*count*/) { return false; }
    void SetPrimWH(int /*name_id*/, int, int, int) {}
    void SetItemPos(int /*name_id*/, int, int, int) {}

    // Drawing.

    /// Once a frame: the shown message groups draw their messages, faded by their own and their ancestors' palettes.
    void Draw();

protected:
    CMPARTS_MOVEINFO* SearchEmptyMoveInfo();
    bool PrimGroup_SetParent();
    bool PrimGroup_SetChainParent(MPARTS_PRIM_GROUP* parent, MPARTS_PRIM_GROUP* child);
    bool PrimGroup_SetChainBrother(MPARTS_PRIM_GROUP* first, MPARTS_PRIM_GROUP* brother);
    bool SetVisibilityChild(MPARTS_PRIM_GROUP* group, bool visible, int limit, int depth);
    bool SetVisibilityBrother(MPARTS_PRIM_GROUP* group, bool visible, int limit, int depth);
    MPARTS_FONT_PRIM* GetMPartsFontPrim(int src_id, int ofs) const;
    MPARTS_MESS_PRIM* GetMPartsMessPrim(int name_id, int ofs) const;
    MPARTS_MESS2_PRIM* GetMPartsMess2Prim(int name_id, int ofs) const;
    void DrawMenuParts(MPARTS_PRIM_GROUP* group, float base_x, float base_y, const std::array<float, 4>& colour);

private:
    MPARTS_PRIM_GROUP* SearchGroup(int name_id) const;
    bool GetPositionMesGyou(int src_id, int gyou, int& x, int& y) const;
    static bool IsNeedSetControl(int name_id);
    static bool IsNeedMesClose(int name_id);
    static int DrawMPartsMessPrim(const void* prim, const mgCTexture* pTex, MPARTS_PRIM_GROUP* lpParts, float base_x,
                                  float base_y, const std::array<float, 4>& balpha);
    static bool CheckNeedPrimitive(const MPARTS_PRIM_GROUP* group);
    /// Whether `group` is `ancestor` or lies below it by parent ids.
    bool IsSelfOrDescendant(const MPARTS_PRIM_GROUP* group, const MPARTS_PRIM_GROUP* ancestor) const;
    template <class Visit>
    void ForEachInChain(Visit&& visit) const;

    /// The draw function of each primitive kind, made on first use: only `MESS` and `MESS2` have one.
    static const std::array<MPARTS_PARTSDRAW_FUNC, static_cast<int>(eMPRIMTYPE_::MAX)>& _mparts_draw_func();

    bool m_enable_flag = false;
    std::vector<CMPartsPrimGroupList> prim_group;  // MENU_PARTS_GROUP_NUM slots, or none
    std::vector<CMPARTS_MOVEINFO> pMoveInfoTable;  // MENU_PARTS_MOVEINFO_NUM records, or none
    const mgCTexture* regi_tex = nullptr;          // nothing sets it
    std::array<float, 4> b_alpha{};                // the work colour of Draw
};

}  // namespace kx
