/*
 * Lays out the field command menu for one category at a time, swapping the visible frame, loading
 * the part tables that the category needs and tying message objects to its parts. The message
 * objects are shared: one object serves parts of several categories, so each switch resets them
 * and binds them again. The order matters, as the general reset and binding write line widths and
 * null bindings that the category's own settings then replace. Both managers are checked once at
 * the entry point, and the helpers rely on that.
 */
#include "app/field/kx_main_save.hpp"
#include "menu/legacy/ability_list.hpp"
#include "menu/legacy/fieldcmd/fieldcmd_util.hpp"
#include "menu/legacy/fieldcmd/fldcmd_item_state.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "save/kx_save_data.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/message.hpp"

namespace kx::fldcmd_item {
namespace {

using COLOR_ID = CMessage::COLOR_ID;

// The frames of the four categories, in the order of the main command's columns.
constexpr int kCategoryFrames[] = {1100, 1200, 1300, 1400};
// The values index kCategoryFrames, so both must keep the same order: kTactics is 3 and selects
// frame 1400.
enum Category { kItems, kSpells, kStatus, kTactics };
// First of four consecutive part ids, 10000 to 10003, one for each category.
constexpr int kCategoryIcons = 10000;

// Tables are entered in the order listed, all on the same layer.
void Enter(CMenuPartsGroupManager& parts, std::initializer_list<MPARTS_GROUP_TABLE> tables) {
    for (const MPARTS_GROUP_TABLE table : tables) parts.SetIndexEntry(table, MPTS_LAYER_EXT);
}

// Loads the part tables of one category. The default branch serves kItems and also an index
// outside the enum, so a column without a frame still gets the item tables and the later steps
// have parts to work on.
void EnterCategory(CMenuPartsGroupManager& parts, int category) {
    namespace tbl = menu_parts_tbl;
    switch (category) {
        case kSpells:
            Enter(parts, {tbl::menu_parts_field_spell(), tbl::menu_parts_field_face_table(),
                          tbl::menu_parts_guid_message(), tbl::menu_parts_common_window()});
            break;
        case kStatus:
            Enter(parts,
                  {tbl::menu_parts_field_status(), tbl::menu_parts_field_face_table(), tbl::menu_parts_guid_message()});
            break;
        case kTactics:
            Enter(parts, {tbl::menu_parts_field_tactics(), tbl::menu_parts_field_face_table(),
                          tbl::menu_parts_field_tac_charaparam(), tbl::menu_parts_field_itemboard_nowselitem(),
                          tbl::menu_parts_field_chara_tactics_mes(), tbl::menu_parts_guid_message(),
                          tbl::menu_parts_common_window()});
            break;
        default:
            Enter(parts, {tbl::menu_parts_field_itemmode(), tbl::menu_parts_field_face_table(),
                          tbl::menu_parts_field_itemboard(), tbl::menu_parts_field_itemboard_nowselitem(),
                          tbl::menu_parts_guid_message(), tbl::menu_parts_common_window()});
            break;
    }
    // The talk window, the yes/no window and the closing entry are needed whatever the category,
    // and come after its own tables.
    Enter(parts, {tbl::menu_parts_talkwin(), tbl::menu_parts_yesno_window(), tbl::menu_parts_field_last_entry()});
}

// Brings the eight list messages back to a common start, since the category shown before may have
// left its own widths and modes in them. It has to run before AssignWindows and the category
// switch, whose settings it would otherwise wipe.
void ResetListWindows(CKXCommandManager& cmd) {
    cmd.ListMes7.SetWindowMode(0);
    for (CKXMes* mes : {&cmd.ListMes1, &cmd.ListMes2, &cmd.ListMes3, &cmd.ListMes4, &cmd.ListMes5, &cmd.ListMes6,
                        &cmd.ListMes7, &cmd.ListMes8}) {
        mes->ResetMesParam();
        // All eight read from the same command message table.
        mes->SetBuff(kx_menu::state().cmd_message_data.table);
        mes->ResetKXWinCP();
        mes->SetDrawSpeed(0.0f);
        mes->SetCursorGyou(-1);
    }
    // A starting value only: spells and status raise it to 202 and tactics to 200, while items
    // keep 0.
    cmd.ListMes4.SetAutoLinefeedW(0);
}

// Binds messages to the parts of all categories at once, not just the one being shown. Sharing
// works because only one category frame is visible at a time: ListMes2, for example, serves parts
// 1202, 1310 and 1408.
void AssignWindows(CMenuPartsGroupManager& parts, CKXCommandManager& cmd) {
    parts.AssignMessCls(100064, &cmd.ListMes5);
    // The money message can be absent; its part then gets no binding and no colour here.
    if (const engine::Ref<CKXMes> money = kx_mes::GetMoneyMes()) {
        parts.AssignMessCls(MUID_FLD_GOLD_MONEY, money.get());
        money->SetDefColorId(COLOR_ID::BROWN);
    }
    const std::pair<int, CKXMes*> kFirst[] = {{1202, &cmd.ListMes2}, {1203, &cmd.ListMes4}, {1306, &cmd.ListMes3},
                                              {1307, &cmd.ListMes5}, {1310, &cmd.ListMes2}, {1312, &cmd.ListMes6},
                                              {1314, &cmd.ListMes8}};
    for (const auto& [part, mes] : kFirst) parts.AssignMessCls(part, mes);
    parts.AssignMessCls2(1316, &cmd.ListMes7);
    parts.AssignMessCls2(1317, &cmd.ListMes1);
    cmd.ListMes3.FontH(24);
    cmd.ListMes5.FontH(24);
    // Copies the height ListMes8 has at this moment, so a change to the font of ListMes8 must come
    // before this line to reach ListMes7.
    cmd.ListMes7.FontH(cmd.ListMes8.FontH());
    parts.AssignMessCls(1401, &cmd.ListMes1);
    parts.AssignMessCls(1402, &cmd.ListMes4);
    parts.AssignMessCls(1408, &cmd.ListMes2);
    // Parts 1423 and 1425 start without a message; only the tactics branch of UpdateDrawFieldCmd
    // gives them one.
    parts.AssignMessCls(1423, nullptr);
    parts.AssignMessCls(1425, nullptr);
    parts.AssignMessCls(10039, &cmd.ListMes8);
    parts.AssignMessCls(10046, &cmd.EtcMes1);
    parts.AssignMessCls(MUID_FRM_TALKMES, &cmd.AnalyzeMes[0]);
    parts.AssignMessCls(MUID_FRM_GUIDEMES, &cmd.CommandMes1);
    // The table is read up to its first empty link, so an entry placed behind a gap would not get
    // the brown colour or the digit mode.
    for (const engine::Link<CKXMes>& mes : cmd.mes_list_table) {
        if (!mes) break;
        mes->SetDefColorId(COLOR_ID::BROWN);
        mes->SetDigitDrawMode(0);
    }
    cmd.AnalyzeMes[0].Preset(CMessage::kPresetTalk);
    // The white colours are set after the loop above, so they win over brown for a message that
    // the table also holds.
    cmd.ListMes8.SetDefColorId(COLOR_ID::WHITE);
    cmd.EtcMes1.SetDefColorId(COLOR_ID::WHITE);
    cmd.CommandMes1.SetAutoLinefeedW(198);
    cmd.ListMes4.SetAutoLinefeedGyouMax(0);
    cmd.ListMes7.SetAutoLinefeedGyouMax(0);
}

}  // namespace

// Redraws the menu for the category in index. The entry flag matters only at the end, where it
// blanks the name part. Without a parts manager or a command manager nothing is touched.
void UpdateDrawFieldCmd(int index, bool entry) {
    CMenuPartsGroupManager* const group = menu_base::GetMenuPartsMan();
    const engine::Ref<CKXCommandManager>& manager = kx_menu::state().KxCommand;
    if (!group || !manager) return;
    CMenuPartsGroupManager& parts = *group;
    CKXCommandManager& cmd = *manager;

    // Hiding all four frames first means that no earlier category stays on screen, whichever one
    // was shown before.
    for (const int frame : kCategoryFrames) parts.SetVisibilityEx(frame, false);
    // The phone writes the main command's column from 1; a column outside the four frames shows none.
    if (engine::HasIndex(kCategoryFrames, index)) parts.SetVisibilityEx(kCategoryFrames[index], true);
    parts.SetVisibilityEx(MUID_CURSOR_ITEM, false);
    parts.UpdateFrameRelation();

    EnterCategory(parts, index);
    parts.UpdateFrameRelation();
    ResetListWindows(cmd);
    AssignWindows(parts, cmd);
    parts.UpdateFrameRelation();

    // Shows the four category icons and lines up each folder with its bar at an offset of -22.
    // Both id ranges have to stay consecutive, as i is simply added to their first ids.
    for (int i = 0; i < 4; ++i) {
        parts.SetVisibilityEx(kCategoryIcons + i, true);
        parts.SyncPosition(MUID_FLD_BASEWIN_FOLDER_BEGIN + i, MUID_FLD_FOLDER_ACTIVEBAR + i, 0, -22);
    }
    parts.SetVisibilityEx(1423, false);
    parts.SetVisibilityEx(1425, false);

    // Zero means that there is no name part to blank. Spells use 1203 and tactics 1402, and both
    // are bound to ListMes4.
    int name_part = 0;
    switch (index) {
        case kSpells:
            cmd.ListMes4.SetAutoLinefeedW(202);
            cmd.ListMes4.SetAutoLinefeedGyouMax(4);
            // The face frame is a single part used by several categories, so it is moved below the
            // parent of the one now shown: 1201 here, 1301 for status and the character frame for
            // items.
            parts.ChangeParent(MUID_FRM_FLDCHARA_FACE, 1201, true);
            parts.SetVisibilityEx(1200, true);
            // The list starts with the member at the first party position.
            menu_parts_utl::UpdateAbilityList(kx_main::SaveData().UserData.GetPartyOrder(0), 0);
            name_part = 1203;
            break;
        case kStatus:
            cmd.ListMes4.SetAutoLinefeedW(202);
            cmd.ListMes4.SetAutoLinefeedGyouMax(4);
            cmd.ListMes7.SetAutoLinefeedW(148);
            cmd.ListMes1.SetAutoLinefeedW(148);
            parts.ChangeParent(MUID_FRM_FLDCHARA_FACE, 1301, true);
            // The casts give the braced list one element type, which the range loop needs to
            // deduce it.
            for (const int part : {1301, static_cast<int>(MUID_FRM_FLDCHARA_FACE), 1302})
                parts.SetVisibilityEx(part, true);
            break;
        case kTactics:
            // Replaces the null bindings from AssignWindows. ListMes6 and ListMes7 also serve the
            // status parts 1312 and 1316, which are hidden with their frame here.
            parts.AssignMessCls(1423, &cmd.ListMes6);
            parts.AssignMessCls(1425, &cmd.ListMes7);
            cmd.ListMes6.SetWindowMode(0);
            cmd.ListMes4.SetAutoLinefeedW(200);
            cmd.ListMes1.SetAutoLinefeedW(0);
            parts.MakeMess(MUID_FLD_TACMENU, 0);  // the tactics message query answers 0
            for (const int part : {1403, static_cast<int>(MUID_FRM_FLDCHARA_FACE), static_cast<int>(MUID_FLD_TACMENU)})
                parts.SetVisibilityEx(part, true);
            fieldcmd_util::UpdateDrawPartyFaceActive(-1);
            name_part = 1402;
            break;
        // Items, and any index outside the enum. This branch returns early, so the entry flag has
        // no effect on it.
        default:
            parts.ChangeParent(MUID_FRM_FLDCHARA_FACE, MUID_FRM_FLDITEM_CHARA, true);
            parts.SetVisibilityEx(MUID_FRM_FLDITEM_CHARA, true);
            parts.SetVisibilityEx(MUID_FRM_FLDITEM_BOARD, true);
            parts.SyncPosition(MUID_FRM_FLDITEM_BOARD, MUID_FLD_FRM_PCE_NOWSELITEM, 0, 0);
            parts.SetVisibilityEx(MUID_FLD_FRM_PCE_NOWSELITEM, true);
            parts.SetVisibilityEx(MUID_FLD_FRM_COMMENT_BOARD, false);
            parts.SetVisibilityEx(MUID_FRM_ITEMBORAD_ACTIVEWAKU, false);
            return;
    }
    // On entry the name part is given a single space. Status leaves name_part at 0 and is skipped.
    if (entry && name_part != 0) parts.MakeMess(name_part, std::u16string_view(u" "));
}

}  // namespace kx::fldcmd_item
