#pragma once

#include <array>
#include <string_view>

#include "menu/legacy/fieldcmd/c_listmenu.hpp"
#include "menu/legacy/kx_cursor.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class CKXMes;
class CMenuPartsGroupManager;

/// The state of the legacy item collection screen.
class CITEM_COLLECTION : public C_LISTMENU {
public:
    enum ITEM_DRAW_E : int { ITEM_DRAW_TOP = 0, ITEM_DRAW_INDEX = 1 };
    /// The collection categories.
    enum I_CLCT : int { ALL = 0, WEAPON, ARMOR, SHIELD, HELM, ACCESSORY, ITEM, IMPORTANT, NUM };

    int mode = 0, progress = 0;
    ITEM_DRAW_E draw_exit_item = ITEM_DRAW_TOP;
    int list_type = 0;
    std::array<bool, NUM> p_colleted_complete{};
    std::array<int, NUM> p_collected_num{};
    std::array<int, NUM> p_collected_total{};
    std::array<CKXMes*, 3> m_mes{};
    CKXCursor m_cursor;
    int end_mode = 0;
    mgCMemory stack;
};

/// The drawing of the console field command screens. The touch screens draw those menus, so most of this does
/// nothing; the rest drives a few menu parts and refreshes the touch status panels. Nothing happens without a
/// menu parts manager. A pop-up window with id p keeps its text in part p + 4 and its cursor frame in part p + 5.
namespace fieldcmd_util {

/// Fits a pop-up window round the non-empty lines among 0 to 11 of its text part. 0 without a manager.
int GetAdjustGraphicWindowWH(CMenuPartsGroupManager* group, int win_id, int mes_id, int& w, int& h);
void UpdateDrawPopupWindowSetup(int popup_id, int title, int w, int h, int line_w);
void UpdateDrawPopupWindowMesMake(int popup_id, std::u16string_view text);
void UpdateDrawPopupWindowMesMake(int popup_id, int mes_no);
void UpdateDrawPopupWindowCursor(int popup_id, int cursor_id, int row, bool direct);
void UpdateDrawPersonSts(int chara);
void UpdateDrawPersonSts();
/// Marks the party face the field menu works on: 0 to 3 a member, 4 the bag, below 0 none.
void UpdateDrawPartyFaceActive(int party_pos);
void UpdateDrawPartyFaceWindowAnime(bool flag);
void UpdateDrawTacticsPersonString();
/// The parts manager records a move but never plays it: a move ends only when it is dropped or its layer is released.
/// A field command that waits for a move it started ends it here instead: the group takes the move's target (`x`,
/// `y`, a local position) and the move is dropped. Nothing without a manager or a move.
void EndMove(CMenuPartsGroupManager* group, int id, int x, int y);
inline void GetDrawPartyFacePos(int& x, int& y, int /*mode*/, int /*party_id*/) { x = y = 0; }

// Cursor offsets of the console settings screen, by row.
constexpr int MINICURSOR_OFS_CONFIG_TVWIDE(int o) { return 106 * o - 12; }
constexpr int MINICURSOR_OFS_CONFIG_VOICE(int o) { return 24 * o + 52; }
constexpr int MINICURSOR_OFS_CONFIG_SE(int o) { return 24 * o + 52; }
constexpr int MINICURSOR_OFS_CONFIG_BGM(int o) { return 24 * o + 52; }
constexpr int MINICURSOR_OFS_CONFIG_STEREO(int o) { return 70 * o + 34; }
constexpr int MINICURSOR_OFS_CONFIG_CAMERA(int o) { return 80 * o + 38; }

// The touch screens draw what these drew; callers rely on their having no effect.
inline void setpos_itemselect_position(const auto&...) {}
inline void UpdateDrawFieldReleaseLayer(const auto&...) {}
inline void UpdateDrawFieldFontPrimString(const auto&...) {}
inline void UpdateDrawItemCommandFrame(const auto&...) {}
inline void ActiveSpellTargetBlueMarker(const auto&...) {}
inline void UpdateMotimonoBoardDisplay(const auto&...) {}
inline void UpdateDrawPersonItem(const auto&...) {}
inline void UpdateDrawEquipmentNoneItem(const auto&...) {}
inline void check_itemboard_limmit(const auto&...) {}
inline void UpdateDrawFieldItemWindowAnime(const auto&...) {}
inline void UpdateDrawFieldItemSubWindowAnime(const auto&...) {}
inline void UpdateDrawFieldItemSymbolIcon(const auto&...) {}
inline void UpdateDrawEquipParamChangeColor(const auto&...) {}
inline void UpdateDrawFieldNowSelectItemMessDataSyojiList(const auto&...) {}
inline void UpdateDrawFieldNowSelectItemMessData(const auto&...) {}
inline void UpdateDrawSetNowSelectItemInfo(const auto&...) {}
inline void UpdateDrawSetNowSelectItemCommentInfo(const auto&...) {}
inline void UpdateDrawSetActiveCharaFukidashi(const auto&...) {}
inline void UpdateDrawSetActiveCharaFukidashi_CharaID(const auto&...) {}
inline void UpdateDrawGold(const auto&...) {}
inline void UpdateDrawPartyFacePos(const auto&...) {}
inline void UpdateDrawPartyOrderFace(const auto&...) {}
inline void UpdateDrawPartyFaceActiveCharaID(const auto&...) {}
inline void UpdateDrawPartyFaceSubWindowAnime(const auto&...) {}
inline void UpdateDrawPartyFaceSubWindowOnlyFlg(const auto&...) {}
inline void UpdateDrawPartyDispalyParts(const auto&...) {}
inline void UpdateDrawCharaBlueScope(const auto&...) {}
inline void UpdateDrawStsCharaPage(const auto&...) {}
inline void UpdateDrawPersonalAtkDefValue(const auto&...) {}
inline void UpdateDrawTacticsScrnOffset(const auto&...) {}
inline void UpdateDrawTacticsPageChange(const auto&...) {}
inline void UpdateDrawTacticsPageChangeOrder(const auto&...) {}
inline void UpdateDrawGuidMessage(const auto&...) {}

}  // namespace fieldcmd_util
}  // namespace kx
