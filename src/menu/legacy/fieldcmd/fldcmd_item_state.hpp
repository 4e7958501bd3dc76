#pragma once

#include <array>
#include <cstdint>

#include "battle/action/analyze/kx_dat_def.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "menu/legacy/fieldcmd/field_talk_mes.hpp"
#include "menu/legacy/fldcmd_item.hpp"

namespace kx {
class CMessage;
}

/// The state and small queries that the item command's files share.
namespace kx::fldcmd_item {

enum FIELD_EQUIP_PROGRESS_ID : int { FIELD_EQUIP_PROG_MESWAIT = 0, FIELD_EQUIP_PROG_EQUIPLOADWAIT = 1 };
enum FIELD_REMOVE_PROGRESS_ID : int { FIELD_REMOVE_PROG_MESWAIT = 0, FIELD_REMOVE_PROG_LOADWAIT = 1 };
enum FIELD_TRUSH_PROGRESS_ID : int {
    TRUSH_PROG_YESNO_1 = 0,
    TRUSH_PROG_YESNO_URIGATAI = 1,
    TRUSH_PROG_CURSE_ME_PLAYING = 2,
    TRUSH_PROG_MESSAGE_MODEL_WAIT = 3,
};
enum eTRANSFERITEM_EXEMODE : int {
    TRNSITEM_EXE_NORMAL = 0,
    TRNSITEM_EXE_END = 1,
    TRNSITEM_EXE_EQUIP_CONFIRM = 10,
    TRNSITEM_EXE_EQUIP_CONFIRM_YESNO = 11,
    TRNSITEM_EXE_EQUIPCURSE_MEPLAYING = 12,
    TRNSITEM_EXE_CHECK_FIELD = 14,
    TRNSITEM_EXE_CURSE_NOTTRNS_MEPLAYING = 20,
};

inline constexpr int kBag = 4;
inline constexpr int kMemberSlots = 12;
inline constexpr int ITEMBRD_YOKONUM = 4, ITEMBRD_TATENUM = 3;
inline constexpr int DEF_CHRBAG_ITEMBRD_OFS_X = 32, DEF_CHRBAG_ITEMBRD_OFS_Y = 22;
inline constexpr int DEF_CHRBAG_ITEMBRD_REPW = 48, DEF_CHRBAG_ITEMBRD_REPH = 48;
inline constexpr int DEF_HUKUROBRD_OFS_X = 24, DEF_HUKUROBRD_OFS_Y = 20;
inline constexpr int HUKURO_ITEMBRD_REPX = 48, HUKURO_ITEMBRD_REPY = 48;
inline constexpr int DEF_ITEMWIN_OFS_X = 4, DEF_ITEMWIN_OFS_Y = 4;
inline constexpr int DEF_CURSOR_OFS_ITEM_X = -30, DEF_CURSOR_OFS_ITEM_Y = 8;
inline constexpr int KX_CHARA_SHIELD_BUFF = 2750;

struct State {
    std::array<PICKUP_ITEMINFO, 13> g_PickUpList{};
    int g_PickUpListNum = 0;
    std::int8_t _hukuro_seiri_progress = 0;
    std::int8_t _dougu_seiri_chara_id = -1;  // every member of the party
    std::int8_t _dougu_seiri_progress = 0;
    std::int16_t item_action_itemno = 0, item_action_id = 0;
    kx_dat_def::RESERVED_RESULT_E item_action_result = kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_UNKNOWN;
    bool demo_griffin_failer = false;
    std::array<float, 4> _equipchara_rotation{};
    bool _equipchara_on = false, _equip_shield_used = false;
    FIELD_EQUIP_PROGRESS_ID _equip_progress = FIELD_EQUIP_PROG_MESWAIT;
    bool _equip_curse_delay_flag = false, _equip_curse_shield_on = false;
    FIELD_REMOVE_PROGRESS_ID _remove_progress = FIELD_REMOVE_PROG_MESWAIT;
    int trush_chara_id = 0;
    std::int16_t trush_item_no = 0, trush_item_pos = 0;
    FIELD_TRUSH_PROGRESS_ID trush_progress = TRUSH_PROG_YESNO_1;
    std::int16_t _transfer_item_page = 0;
    eTRANSFERITEM_EXEMODE _transfer_item_phase = TRNSITEM_EXE_NORMAL;
    std::int16_t Watashita_item_no = 0, Watashita_Pos = 0;
    int _transfer_item_anime = 0;
    int drive_world_map_info = GUID_SUBI_NONE;
    bool FIELD_CMD_ITEMUSE_NeedCharaBuild = false;
    int _anime_prog = 0;
    float _anime_fcnt = 0.0f, _anime_movex = 0.0f, _anime_movey_d = 0.0f;
    int _anime_movey_cnt = 0;
    std::int8_t _phase_WORLD_MAP = 0, _phase_SKILL_SEED = 0;
};
State& state();

/// x + 4y of the cursor of "k_fld_itemsel"; 0 without the state.
int now_selected_itemsel_listposition();
/// The slot in the selected holder's list: for the bag the slot that the tool screen's list shows there (-1 for
/// none), for a member the list position, or -1 past the member's 12 slots.
int now_selected_itemsel_position();
/// The bag slot that entry `index` of page `page` of the tool screen's list shows, or -1.
int convert_Hukuro_position(int page, int index);
/// The item at the selected position; 0 or less for an empty slot.
int now_selected_itemsel_itemno();
int hukuroseiri_type();
void hukurocommand_onoff(bool flag);
/// Item slot `slot` and text slot `slot` both name the item: the field commands' texts read an item's name from the
/// text slot of the same number.
void NameItem(CFIELD_CMN_TALKMES_INFO& message, int slot, int item_no);
/// In German, text slot 0 of the message takes the item's word with its article, in the accusative.
void GermanItemWordTranslation(CFIELD_CMN_TALKMES_INFO& message, int slot, int item_no);
void SetDriveWorldMapInfo(int overlay);
/// The drawing set-up of a category of the main command: 0 items, 1 spells, 2 status, 3 tactics.
void UpdateDrawFieldCmd(int index, bool entry);

/// Stores the pending use.
void SetItemCmdActionResult(int item_no, int action_id, int result);
int GetItemCmdActionItemNo();
/// The member at the party position that the target choice's row names, or -1 for none.
int itemcmd_usetarget_charaid();

/// Lends a member the room for a shield model where the field shows none (mode 0), or takes it back (mode 1); 0
/// where the map carries shields, which needs no room.
int NotNeedSheildAera(int mode, int member);
void init_equip_model_rotation();
void finish_equip_model_rotation();

/// The message of a pass and, in `kind`, what it does: 0 give, 1 swap, 2 refused for a cursed source, 3 move within
/// a member, 4 the same slot, 5 within the bag, 6 refused for a cursed destination.
int item_exchange_mesno(int source, const PICKUP_ITEMINFO& item, int destination, int slot, int& kind);
/// The receiver that the destination tab's row names; 4, the bag, for anything but a member.
int itemtransfer_dstchara();
int now_selected_transfer_itemsel_listposition();
int now_selected_transfer_itemsel_position();

/// The item in a slot of a holder (4 the bag); 0 for none or a slot that is not there.
int ItemAt(int holder, int slot);
/// Sound 1 and back to "k_fld_itemsel": what a command that cannot act does.
int Refuse(MKEY_FUNC_ARG& arg);

}  // namespace kx::fldcmd_item
