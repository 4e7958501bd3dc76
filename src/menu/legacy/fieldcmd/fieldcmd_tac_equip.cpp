// The tactics menu's equipment command: a member's five places in turn, each equipped from the member's own items,
// emptied or passed by.

#include <algorithm>
#include <optional>

#include "app/field/kx_main_save.hpp"
#include "chara/equip_man.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/legacy/fieldcmd/field_talk_mes.hpp"
#include "menu/legacy/fieldcmd/fieldcmd_util.hpp"
#include "menu/legacy/fieldcmd/fldcmd_item_state.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/menuutil.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"

namespace kx::fldcmd_tactics {
namespace {

constexpr int kPlaces = EQUIP_ITEM_NUM;
// One more than the board has cells, so a thirteenth record can be in the list without a cell of
// its own.
constexpr int kListMax = 13;       // records of the equipment list
constexpr int kBoardCells = 12;    // 4 columns of 3 rows
constexpr int kBoardRows = 3;      // record i sits in column i div 3, row i mod 3
constexpr int kPhonePageSize = 6;  // the phone shows six records a page
constexpr int kCell = 48;
constexpr int kPlaceStep = 46;  // between the places of the row of five
constexpr float kGlide = 0.6f, kIconGlide = 0.5f;
constexpr int kFaceCursorX = -10, kFaceCursorY = 20;
constexpr int kCursedInPlace = 1233, kCannotWear = 1250;

// Carries one member's pass through the places: which place is open, what was decided for it, and
// how far the waiting and the display steps have come.
struct TacEquipState {
    // The first place offered; cancelling goes back as far as this one and then closes the
    // display.
    int equipStartItem = EQUIP_ITEM_WEAPON;
    // The open place, from 0 to kPlaces - 1. It reaches kPlaces once the last place has been
    // decided.
    std::int8_t _tac_equip_progress = 0;
    // What the wait adds to the place: 0 when a list opens, 1 after a decision.
    std::int8_t _tac_equip_progress_dir = 0;
    // The decided record; an item number below 1 means that the place is emptied.
    std::optional<PICKUP_ITEMINFO> pTacticsEquipItem;
    PICKUP_ITEMINFO pDontEquipParam;
    eTACEQUIP_WAIT_PROGRESS tac_equip_wait_prog = TACEQWAIT_LOADWAIT;
    // Set once the list has been read again for the present decision, so the wait does it a single
    // time.
    bool tac_equip_wait_list_update = false;
    // The piece already worn is cursed and stays on, so the wait does not advance the place.
    bool IsAlreadyCursed = false;
    std::int8_t _prog_EVM_FIELD_CMD_TAC_EQUIP_DISPLAY_ON = 0;
    std::int8_t _prog_EVM_FIELD_CMD_TAC_EQUIP_DISPLAY_OFF = 0;
};

TacEquipState& state() { return engine::Immortal<TacEquipState>(); }

CUserData& User() { return kx_main::SaveData().UserData; }
CMenuPartsGroupManager* Parts() { return menu_base::GetMenuPartsMan(); }
// Dereferenced without a test, so the menu's key control has to exist before anything here asks
// for a cursor.
CMenuPartsCtrlIF& Keys() { return *kx_menu::GetMenuCtrlIF(); }

void Show(int part, bool on) {
    if (CMenuPartsGroupManager* group = Parts()) group->SetVisibilityEx(part, on, -1);
}

MKEY_CTRL_ENV* Cursor(std::string_view key) { return Keys().GetEnvOrder(key); }

// Row 0 is used when the member choice has no key environment.
int CharaselRow() {
    const MKEY_CTRL_ENV* env = Cursor("k_tac_equip_charasel");
    return env ? env->pos.y : 0;
}

// The wait state's own x position doubles as the kind of decision: pass by, remove, or equip the
// selected record.
int WaitAction() {
    const MKEY_CTRL_ENV* env = Cursor("k_tac_equip_wait");
    return env ? env->pos.x : 0;
}

int Place() { return state()._tac_equip_progress; }

// The phone's field menu dims behind a message.
void PhoneBrightness(bool dim) {
    const Link<FieldGUIMenu> menu = FieldGUIManager::GUIMenu();
    if (!menu) return;
    if (const Link<IControlTouchObject> control = menu->GetControlInterface()) control->ChangeScreenBrightness(dim);
}

int FaceFrame(int order) { return MUID_FRM_FLD_PARTYFACE_0 + order; }

bool InParty(int order) { return User().GetPartyOrder(order) >= 0; }

int PartyCount() {
    int count = 0;
    for (int order = 0; order < kCharaCount; ++order) count += InParty(order) ? 1 : 0;
    return count;
}

// The position of list record `cell` on the board, relative to the list.
int CellX(int cell) { return kCell * (cell / kBoardRows); }
// Records run down the columns: record 7 lies in column 2, row 1, which is x 96 and y 48.
int CellY(int cell) { return kCell * (cell % kBoardRows); }

// A curse message: the jingle plays first, and the menu behind dims until it is read.
void StartCurseMessage(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group, int message, int item_no) {
    CFIELD_CMN_TALKMES_INFO info;
    info.SetMesNo(message);
    // The texts name the item by its string slot, as the battle's do.
    info.SetGameItemNo(0, item_no);
    info.SetGameItemString(0, item_no);
    // No next state: the wait below takes the keys back itself once the message has been read.
    normal_cmd::SetCurseMesInitPosition(info, "", false, nullptr);
    // Called directly because no key state changes: the equipment wait stays active and polls the
    // message itself.
    normal_cmd::_KEY_FIELD_CMD_CURSEME_INIT(arg, group);
    PhoneBrightness(true);
    state().tac_equip_wait_prog = TACEQWAIT_CURSE;
}

// After a decision: the next place, or the display closes after the last.
int NextPlace(MKEY_FUNC_ARG& arg) {
    // With five places, place 4 leads to 5, which is no place any more, and the display closes.
    if (state()._tac_equip_progress < kPlaces) {
        if (arg.pCtrlIF) arg.pCtrlIF->SetActiveKey("k_tac_equip", true);
    } else {
        kx_menu::GetMenuDriver()->Drive(MENUEVID_TACTICS_EQUIP_OFF, true);
    }
    return 1;
}

}  // namespace

int& equipStartItem() { return state().equipStartItem; }
std::int8_t _tac_equip_progress() { return state()._tac_equip_progress; }
eTACEQUIP_WAIT_PROGRESS tac_equip_wait_prog() { return state().tac_equip_wait_prog; }
bool IsAlreadyCursed() { return state().IsAlreadyCursed; }

void tac_equip_limmit_check(MKEY_CTRL_ENV& env) { tac_equip_limmit_check(env, fldcmd_item::g_PickUpListNum()); }

std::int32_t tac_equipchara_nowchara_id() {
    const int row = CharaselRow();
    // The phone writes the row; one outside the four order indexes names nobody.
    return row >= 0 && row < kCharaCount ? User().GetPartyOrder(row) : -1;
}

// Direct placement is for a display that has just appeared; otherwise the cursor glides to the
// face. The active face is updated in both cases, even without a parts manager.
void tac_equipchara_cursor_position(int row, bool direct) {
    if (CMenuPartsGroupManager* group = Parts()) {
        if (direct)
            group->SyncPosition(FaceFrame(row), MUID_CURSOR_FOLDER_TAB, kFaceCursorX, kFaceCursorY);
        else
            group->SyncPositionNext(FaceFrame(row), MUID_CURSOR_FOLDER_TAB, kFaceCursorX, kFaceCursorY, kGlide, 0);
    }
    fieldcmd_util::UpdateDrawPartyFaceActive(row);
}

std::int32_t _get_now_select_pickupList() {
    const MKEY_CTRL_ENV* env = Cursor("k_tac_equip");
    // The y position is the phone's page and x the record within it: page 1, record 2 gives 8.
    return env ? env->pos.y * kPhonePageSize + env->pos.x : 0;
}

PICKUP_ITEMINFO get_nowselect_PickUpList() {
    const int index = _get_now_select_pickupList();
    // Past the filled records the list holds what an earlier member left: read as no record at all.
    if (index < 0 || index >= fldcmd_item::g_PickUpListNum()) return PICKUP_ITEMINFO{};
    return fldcmd_item::g_PickUpList()[static_cast<std::size_t>(index)];
}

// Finds where an item slot stands in the list now shown, or -1 if it is not there. The search is
// limited to the filled records, as a stale one behind them could match the slot.
std::int32_t get_nowselect_list_truepos(int slot) {
    const auto list = fldcmd_item::g_PickUpList().first(
        static_cast<std::size_t>(std::clamp(fldcmd_item::g_PickUpListNum(), 0, kListMax)));
    const auto found = std::ranges::find(list, slot, &PICKUP_ITEMINFO::list_pos);
    return found == list.end() ? -1 : static_cast<std::int32_t>(found - list.begin());
}

// Reads the member's items for the place into the shared list, then draws the board from it.
// Without a parts manager the list is still filled, which the decision code relies on.
void _tacequip_enable_equip_list(int place) {
    fldcmd_item::State& items = fldcmd_item::state();
    const int member = tac_equipchara_nowchara_id();
    const int count = User().GetNowEquipableList(member, place, items.g_PickUpList, kListMax);
    // The count is later used as a bound for the list, so it is kept between 0 and 13 here.
    items.g_PickUpListNum = std::clamp(count, 0, kListMax);
    CMenuPartsGroupManager* const group = Parts();
    if (!group) return;
    group->SetPosX(MUID_FLD_ITEM_TYPENAME, 77);
    // The frame follows the row of five: place 2 puts it at x 86.
    group->SetPos(MUID_FRM_FLD_NOW_EQUIPLIST_ACTIVEWAKU, place * kPlaceStep - 6, -4);
    for (int i = 0; i < kBoardCells; ++i) {
        const PICKUP_ITEMINFO& record = items.g_PickUpList[static_cast<std::size_t>(i)];
        // Records run down the columns while the primitives run along the rows. Record 4 is column
        // 1, row 1, and so primitive 1 + 1 * 4 = 5.
        const int prim = i / kBoardRows + (i % kBoardRows) * 4;
        // Item slots go row by row, four to a row: slot 5 stands at 48, 48, where CellX and CellY
        // put record 4.
        group->SetItemPos(MUID_FLDTAC_EQ_ITEM_LIST, i, (i % 4) * kCell, (i / 4) * kCell);
        group->SetPrimAttr(MUID_FLDTAC_EQ_ITEM_UNDERBOARD, 1, record.item_no < 1 ? 1 : -1, prim, 1);
        group->SetPrimAttr(MUID_FRM_ITEMBORAD_EQUIPMARK, 1, record.equip != 0 ? -1 : 1, prim, 1);
    }
}

void setpos_tac_equip_cursor(int x, int y, bool direct) {
    CMenuPartsGroupManager* const group = Parts();
    if (!group) return;
    const int cx = kCell * x + 2, cy = kCell * y + 30;
    if (direct)
        group->SyncPosition(MUID_FLDTAC_EQ_BASEBOARD, MUID_CURSOR_FOLDER_TAB, cx, cy);
    else
        group->SyncPositionNext(MUID_FLDTAC_EQ_BASEBOARD, MUID_CURSOR_FOLDER_TAB, cx, cy, kGlide, 0);
    // The frame jumps to the cell even when the cursor glides. For x 2 and y 1 it goes to 128, 70,
    // and the cursor to 98, 78.
    group->SyncPosition(MUID_FLDTAC_EQ_BASEBOARD, MUID_FRM_ITEMBORAD_ACTIVEWAKU, kCell * x + 32, kCell * y + 22);
}

// Opens, fades or removes the equipment board. The fade-out leaves the parts visible, so TACEQ_OFF
// has to follow once the fades are over.
void SetupTacEquipChange(eTACEQ_CHANGE mode) {
    CMenuPartsGroupManager* const group = Parts();
    switch (mode) {
        case TACEQ_FADEIN:
            if (group) {
                group->ChangeParent(MUID_FLD_FRM_PCE_NOWSELITEM_TYPENAME, MUID_FLD_FRM_PCE_NOWSELITEM, true);
                group->SetPos(MUID_FLD_FRM_PCE_NOWSELITEM_TYPENAME, 50, -18);
                group->ChangeParent(MUID_FLDTAC_EQ_BASEBOARD, MUID_FRM_FLDTAC_EQBOARD, true);
                group->SyncPosition(MUID_FLD_FRM_PCE_NOWSELITEM, MUID_FRM_FLDTAC_EQBOARD, 0, 0);
                group->SetPos(MUID_FLD_FRM_COMMENT_BOARD, 30, 268);
                group->SetVisibilityEx(MUID_FRM_FLDTAC_EQBOARD, true);
                group->SetVisibilityEx(MUID_FLD_FRM_PCE_NOWSELITEM, true);
                group->SetNextAlpha(MUID_FRM_FLDTAC_EQBOARD, 1.0f, 0.2f);
                group->SetNextAlpha(MUID_FLD_FRM_PCE_NOWSELITEM_TYPENAME, 1.0f, 0.2f);
                group->SetNextAlpha(MUID_FLD_FRM_PCE_NOWSELITEM, 1.0f, 0.1f);
            }
            // Uses the current place, so the place has to be set before the fade-in is asked for.
            _tacequip_enable_equip_list(Place());
            UpdateDrawTacticsEquipSelChange();
            break;
        case TACEQ_FADEOUT:
            if (group) {
                group->SetNextAlpha(MUID_FRM_FLDTAC_EQBOARD, 0.0f, 0.1f);
                group->SetNextAlpha(MUID_FLD_FRM_PCE_NOWSELITEM_TYPENAME, 0.0f, 0.15f);
                group->SetNextAlpha(MUID_FLD_FRM_PCE_NOWSELITEM, 0.0f, 0.15f);
            }
            break;
        case TACEQ_OFF:
            if (group) {
                group->SetVisibilityEx(MUID_FRM_FLDTAC_EQBOARD, false);
                group->SetVisibilityEx(MUID_FLD_FRM_PCE_NOWSELITEM, false);
                // The fade-out left this part's alpha at 0; it is restored while the part is
                // hidden.
                group->SetAlpha(MUID_FLD_FRM_PCE_NOWSELITEM, 1.0f);
            }
            break;
    }
}

// Previews an emptied place: it compares one parameter as it stands now with the sum left without
// the piece, and marks the value if the two differ.
void UpdateDrawRemoveEquipItem() {
    CUserData& user = User();
    const int member = tac_equipchara_nowchara_id();
    const int place = Place();
    const int item = user.PartyItemData.GetItemListNo(member, user.PartyItemData.SearchNowEquip(member, place));
    // An empty place has no item to name a parameter, so the place itself supplies it; otherwise
    // the item's effect type does.
    const int param = item < 1 ? user_param::equip_param_convert(place)
                               : user_param::convert_userparam_voltype(itemdata::GetItemEffectiveValue(item).type);
    const int now = user.GetCharaParamOne(member, param, true, -1);

    // The comparison figure is summed from three parts: the member's parameters, the skill bonuses
    // for attack, speed and MP, and the equipment totals that GetEquipParamRemoveType gives for
    // this place.
    CUserData::Params without{};
    user.GetCharaParam(member, without, false);
    std::array<int, CUserData::SKPRM_UP_VOLMAX> bonus{};
    int bits = 0;
    user.GetCharaParamSkill(member, item > 0 ? SKILL_ID_FIGHT : user.GetActiveWeaponSkillType(member), bonus, bits);
    without[KX_PERSON_PARAM_POWER] += bonus[CUserData::SKPRM_UP_ATK];
    without[KX_PERSON_PARAM_SPEED] += bonus[CUserData::SKPRM_UP_SPD];
    without[KX_PERSON_PARAM_MPMAX] += bonus[CUserData::SKPRM_UP_MP];
    CUserData::Params others{};
    user.GetEquipParamRemoveType(member, others, place);
    for (std::size_t p = 0; p < without.size(); ++p) without[p] += others[p];

    CMenuPartsGroupManager* const group = Parts();
    if (!group) return;
    group->SetVisibilityEx(MUID_FLD_PCE_NOWITEM_SYMBOL, false);
    group->MakeMess(MUID_FLD_ITEM_COMMENT, std::u16string_view());
    group->SetVisibilityEx(MUID_FLD_ITEM_EQUIP_PARAMFONTGRAPHIC, false);
    // Hidden first, so a parameter that would not change leaves no marker from an earlier preview.
    group->SetVisibilityEx(MUID_FLD_ITEM_EQUIP_PARAMVALUE_CURSOR, false);
    // The index test comes first, because a parameter outside the array has nothing to compare and
    // must not be used to read it.
    if (engine::HasIndex(without, param) && now != without[static_cast<std::size_t>(param)]) {
        group->SetVisibilityEx(MUID_FLD_ITEM_EQUIP_PARAMVALUE, true);
        group->SetVisibilityEx(MUID_FLD_ITEM_EQUIP_PARAMVALUE_CURSOR, true);
    }
}

void UpdateDrawTacticsEquipSelChange() {
    // Only a record with a negative list position gets the removal preview; for a real item
    // nothing is redrawn here.
    if (get_nowselect_PickUpList().list_pos < 0) UpdateDrawRemoveEquipItem();
}

void SetTacEquipMoveItem(int cell, int /*item_no*/, int place) {
    CMenuPartsGroupManager* const group = Parts();
    if (!group) return;
    // The icon is set on the item's cell first, so that the glide below runs from the board to the
    // place.
    group->SyncPosition(MUID_FLDTAC_EQ_ITEM_LIST, MUID_FLD_ITEM_MOVEICON, CellX(cell), CellY(cell));
    group->SetVisibilityEx(MUID_FLD_ITEM_MOVEICON, true);
    group->SetPrimWH(MUID_FLD_ITEM_MOVEICON, 0, 38, 38);
    group->SyncPositionNext(MUID_FRM_FLD_NOW_EQUIPLIST, MUID_FLD_ITEM_MOVEICON, place * kPlaceStep, 0, kIconGlide, 0);
}

void SetTacRemoveMoveItem(int place, int /*item_no*/, int cell) {
    CMenuPartsGroupManager* const group = Parts();
    if (!group) return;
    // The opposite journey with a second icon, so that the new piece and the old one can travel at
    // the same time.
    group->SyncPosition(MUID_FRM_FLD_NOW_EQUIPLIST, MUID_FLD_ITEM_MOVEICON_2, place * kPlaceStep, 0);
    group->SetVisibilityEx(MUID_FLD_ITEM_MOVEICON_2, true);
    group->SetPrimWH(MUID_FLD_ITEM_MOVEICON_2, 0, 0, 0);
    group->SyncPositionNext(MUID_FLDTAC_EQ_ITEM_LIST, MUID_FLD_ITEM_MOVEICON_2, CellX(cell), CellY(cell), kIconGlide,
                            0);
}

void InitTacEquipMoveItem() { Show(MUID_FLD_ITEM_MOVEICON, false); }
void InitTacRemoveMoveItem() { Show(MUID_FLD_ITEM_MOVEICON_2, false); }

void tacequip_update() {
    TacEquipState& s = state();
    // The wait can reach this more than once for one decision; its init clears the flag for the
    // next.
    if (s.tac_equip_wait_list_update) return;
    s.tac_equip_wait_list_update = true;
    // After the last place progress can equal kPlaces, which has no list to read.
    if (Place() >= 0 && Place() < kPlaces) _tacequip_enable_equip_list(Place());
}

int _EVM_FIELD_CMD_TACEQUIP_MOVEDISPLAY(MEVENT_DRIVEN_ARG, bool) { return 0; }

// The member choice.

int _KEY_FIELD_CMD_TAC_EQUIPCHARA_KEYINIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    for (const int part :
         {static_cast<int>(MUID_FRM_FLDTAC_EQBOARD), static_cast<int>(MUID_FLD_FRM_PCE_NOWSELITEM),
          static_cast<int>(MUID_FRM_ITEMBORAD_ACTIVEWAKU), static_cast<int>(MUID_FLD_FRM_PCE_NOWSELITEM_TYPENAME)})
        Show(part, false);
    tac_equipchara_cursor_position(CharaselRow(), false);
    fieldcmd_util::UpdateDrawPartyFaceWindowAnime(true);
    // The limit is the last row, so three members give 2.
    if (arg.p_now) arg.p_now->grid_wh.s1 = static_cast<std::int16_t>(PartyCount() - 1);
    return 1;
}

int _KEY_FIELD_CMD_TAC_EQUIPCHARA_SELKEY(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    if (arg.pCtrlIF && arg.p_now) arg.pCtrlIF->CheckOverFlowStatus(arg.p_now->grid_wh.s1, 0);
    tac_equipchara_cursor_position(CharaselRow(), false);
    return 1;
}

int _KEY_FIELD_CMD_TAC_EQUIPCHARA_OK_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) {
    // The phone writes the row: one that names nobody opens nothing.
    if (tac_equipchara_nowchara_id() < 0) {
        menuutil::MenuSePlay(menuutil::MENU_SE_DISABLE);
        return 1;
    }
    fieldcmd_util::UpdateDrawPartyFaceWindowAnime(false);
    kx_menu::GetMenuDriver()->Drive(MENUEVID_TACTICS_EQUIP_ON, true);
    return 1;
}

int _KEY_FIELD_CMD_TAC_EQUIPCHARA_CANCEL_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) {
    fieldcmd_util::UpdateDrawPartyFaceActive(-1);
    fieldcmd_util::UpdateDrawPartyFaceWindowAnime(false);
    normal_cmd::ReturnFieldMainKey();
    return 1;
}

// The list of a place.

int _KEY_FIELD_CMD_TAC_EQUIP_KEYINIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    TacEquipState& s = state();
    // The previous place's decision is wiped, so the wait finds neither its direction nor its
    // item.
    s._tac_equip_progress_dir = 0;
    s.pTacticsEquipItem.reset();
    s.pDontEquipParam.Init();
    // Has to precede the limit check below, which works from the number of records just read.
    _tacequip_enable_equip_list(Place());
    if (arg.p_now) {
        setpos_tac_equip_cursor(arg.p_now->pos.x, arg.p_now->pos.y, true);
        Show(MUID_FRM_ITEMBORAD_ACTIVEWAKU, true);
        tac_equip_limmit_check(*arg.p_now);
    }
    UpdateDrawTacticsEquipSelChange();
    return 1;
}

int _KEY_FIELD_CMD_TAC_EQUIP_SELKEY(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    if (!arg.pCtrlIF || !arg.p_now) return 1;
    const bool vertical = arg.pCtrlIF->CheckOverFlowStatus(MKEY_OVER_TATE);
    arg.pCtrlIF->CheckOverFlowStatus(arg.p_now->grid_wh.s1, arg.p_now->grid_wh.s0);
    // Running over the top or bottom edge leaves the board for the remove button; the cursor is
    // not redrawn on the board in that case.
    if (vertical) {
        arg.pCtrlIF->SetActiveKey("k_tac_equip_dont", false);
        return 1;
    }
    tac_equip_limmit_check(*arg.p_now);
    setpos_tac_equip_cursor(arg.p_now->pos.x, arg.p_now->pos.y, false);
    UpdateDrawTacticsEquipSelChange();
    return 1;
}

int _KEY_FIELD_CMD_TAC_EQUIP_OK_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    TacEquipState& s = state();
    s._tac_equip_progress_dir = 1;
    // Passing a place by stores the empty record, and the wait recognises the action before that
    // record could be taken for a removal.
    if (WaitAction() == kTacEquipActionThrough) {
        s.pDontEquipParam.Init();
        s.pTacticsEquipItem = s.pDontEquipParam;
    } else {
        s.pTacticsEquipItem = get_nowselect_PickUpList();
    }
    if (arg.pCtrlIF) arg.pCtrlIF->SetActiveKey("k_tac_equip_wait", false);
    return 1;
}

int _KEY_FIELD_CMD_TAC_EQUIP_CANCEL_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    TacEquipState& s = state();
    // With start place 0, cancelling at place 2 reopens place 1, and cancelling at place 0 closes
    // the display. Changes already made to earlier places are kept.
    if (s._tac_equip_progress > s.equipStartItem) {
        --s._tac_equip_progress;
        if (arg.pCtrlIF) arg.pCtrlIF->SetActiveKey("k_tac_equip", true);
    } else {
        kx_menu::GetMenuDriver()->Drive(MENUEVID_TACTICS_EQUIP_OFF, true);
    }
    return 1;
}

// The remove button beside the list.

int _KEY_FIELD_CMD_TAC_EQUIP_DONT_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) {
    Show(MUID_FRM_ITEMBORAD_ACTIVEWAKU, false);
    if (CMenuPartsGroupManager* group = Parts())
        group->SyncPositionNext(MUID_FLD_PCE_DONT_EQUIP_BTN, MUID_CURSOR_FOLDER_TAB, -27, -4, kGlide, 0);
    UpdateDrawRemoveEquipItem();
    return 1;
}

int _KEY_FIELD_CMD_TAC_EQUIP_DONT_SELKEY(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    // An empty list has nothing to move to, so the remove button keeps the keys.
    if (!arg.pCtrlIF || fldcmd_item::g_PickUpListNum() < 1) return 1;
    if (!arg.pCtrlIF->CheckOverFlowStatus(MKEY_OVER_TATE)) return 1;
    const bool up = arg.pCtrlIF->CheckOverFlowStatus(MKEY_OVER_UP);
    arg.pCtrlIF->SetActiveKey("k_tac_equip", false);
    if (MKEY_CTRL_ENV* list = Cursor("k_tac_equip")) {
        // The limits are set before grid_wh.s1 is read and again after the row changes, so they
        // belong to the present list and row.
        tac_equip_limmit_check(*list);
        // Leaving upwards enters the board at its last row, leaving downwards at row 0.
        list->pos.y = static_cast<std::int16_t>(up ? list->grid_wh.s1 : 0);
        tac_equip_limmit_check(*list);
        setpos_tac_equip_cursor(list->pos.x, list->pos.y, false);
    }
    return 1;
}

int _KEY_FIELD_CMD_TAC_EQUIP_DONT_OK_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    TacEquipState& s = state();
    s._tac_equip_progress_dir = 1;
    // The empty record stands for the removal; the list's key init has reset it.
    s.pTacticsEquipItem = s.pDontEquipParam;
    if (CMenuPartsGroupManager* group = Parts())
        group->SetPalletAnime(MUID_FLD_PCE_DONT_EQUIP_BTN, PALANIME_BLINK_RGB_BLINK_1TIME);
    if (arg.pCtrlIF) arg.pCtrlIF->SetActiveKey("k_tac_equip_wait", true);
    return 1;
}

int _KEY_FIELD_CMD_TAC_EQUIP_DONT_CANCEL_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    return _KEY_FIELD_CMD_TAC_EQUIP_CANCEL_2(arg, group);
}

// Carrying a decision out, and waiting for its models and messages.

int _KEY_FIELD_CMD_TAC_EQUIP_WAIT_INIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    TacEquipState& s = state();
    CUserData& user = User();
    const int action = WaitAction();
    // A removal may be asked for through the wait's action alone, so the empty record is put in
    // place here whatever was selected.
    if (action == kTacEquipActionRemove) {
        s.pDontEquipParam.Init();
        s.pTacticsEquipItem = s.pDontEquipParam;
    }
    const int member = tac_equipchara_nowchara_id();
    // Loading is the normal wait; the branches below replace it when a place is passed by or a
    // message has to be read first.
    s.tac_equip_wait_prog = TACEQWAIT_LOADWAIT;
    s.tac_equip_wait_list_update = false;
    InitTacEquipMoveItem();
    InitTacRemoveMoveItem();
    // Leaves before the cursor is hidden, as the pass-by branch of the wait does not show it
    // again.
    if (action == kTacEquipActionThrough) {
        s.tac_equip_wait_prog = TACEQWAIT_THROUGH;
        return 1;
    }

    const int place = Place();
    // The old piece and its slot are read before anything is removed; the curse message and the
    // returning icon need them.
    const int old = user.GetNowEquipNo(member, place);
    const int oldSlot = user.PartyItemData.SearchNowEquip(member, place);
    Show(MUID_CURSOR_FOLDER_TAB, false);
    Show(MUID_FRM_ITEMBORAD_ACTIVEWAKU, false);
    s.IsAlreadyCursed = false;
    // A cursed piece blocks both removal and exchange. The flag makes the wait reopen the same
    // place after the message.
    if (user_param::NowCurseEquip(member, place, false)) {
        s.IsAlreadyCursed = true;
        StartCurseMessage(arg, group, kCursedInPlace, old);
        return 1;
    }

    // With no decision stored the empty record is used, which means a removal.
    const PICKUP_ITEMINFO decided = s.pTacticsEquipItem.value_or(s.pDontEquipParam);
    if (decided.item_no < 1) {
        user.RemoveEquipType(member, place);
    } else {
        // Checked before the old piece comes off, so a refusal leaves the member's equipment
        // untouched.
        if (itemdata::CheckEquipItemChara(decided.item_no, member) == 0) {
            menuutil::MenuSePlay(menuutil::MENU_SE_OK);
            Show(MUID_CURSOR_FOLDER_TAB, false);
            CFIELD_CMN_TALKMES_INFO info;
            info.SetMesNo(kCannotWear);
            info.SetCharaNameScene(1, member);
            info.SetGameItemNo(0, decided.item_no);
            info.SetGameItemString(0, decided.item_no);
            normal_cmd::set_talkmess_info(info);
            normal_cmd::_KEY_FIELD_CMD_TALKMESS_KEYINIT(arg, group);
            s.tac_equip_wait_prog = TACEQWAIT_NOTEQUIP;
            return 1;
        }
        user.RemoveEquipType(member, place);
        // Choosing the piece already worn moves no icon, since nothing travels from the board to
        // the place.
        if (oldSlot == decided.list_pos)
            menuutil::MenuSePlay(menuutil::MENU_SE_EQUIP_HARD);
        else
            SetTacEquipMoveItem(_get_now_select_pickupList(), decided.item_no, place);
        user.EquipItem(member, decided.list_pos);
        menuutil::MenuSePlay(menuutil::MENU_SE_EQUIP_HARD);
    }
    // The old piece's icon travels back only if there was one and it really left: on a removal, or
    // when another slot was chosen.
    if (oldSlot >= 0 && (decided.item_no < 1 || decided.list_pos != oldSlot)) {
        // The list still shows the state before the change, because it is read again only after
        // loading.
        const int cell = get_nowselect_list_truepos(oldSlot);
        SetTacRemoveMoveItem(place, cell, cell);
    }
    if (kxCScene* scene = kx_menu::GetCmdEnvInfo().GetScene())
        kx_mainchara::GetEquipListMan().LoadCheck(*scene, member, *kx_menu::GetCmdEnvInfo().getStack(), true, false);
    // The decided record was copied before the exchange, so equip 0 means the item was not worn
    // until now. Its curse message interrupts the load wait, which is taken up again afterwards.
    if (decided.item_no >= 1 && itemdata::IsCheckItemBit(decided.item_no, itemdata::ITEMBIT_CURSE) &&
        decided.equip == 0)
        StartCurseMessage(arg, group, menu_mes::GetCurseMesNo(member), decided.item_no);
    return 1;
}

// Called repeatedly until the decision is settled. Loading, curse and pass-by all end in
// NextPlace, while a refused item returns to the same list.
int _KEY_FIELD_CMD_TAC_EQUIP_WAIT_ALWAYS(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    TacEquipState& s = state();
    switch (s.tac_equip_wait_prog) {
        case TACEQWAIT_LOADWAIT:
            // A nonzero answer means that models are still loading.
            if (kx_mainchara::GetEquipListMan().LoadEndCheck()) return 1;
            Show(MUID_CURSOR_FOLDER_TAB, true);
            tacequip_update();
            fieldcmd_util::UpdateDrawPersonSts();
            // After a normal decision place 2 becomes 3; a cursed piece leaves it at 2, and
            // NextPlace opens that list again.
            if (!s.IsAlreadyCursed)
                s._tac_equip_progress = static_cast<std::int8_t>(Place() + s._tac_equip_progress_dir);
            return NextPlace(arg);
        case TACEQWAIT_CURSE: {
            // The message is read from here, so its end must leave the keys where they are.
            MKEY_FUNC_ARG quiet(arg.p_now, nullptr);
            if (normal_cmd::_KEY_FIELD_CMD_CURSEME_WAIT(quiet, group) == menu_ctrl::MEKYFUNC_RET_SPCODE_0) {
                // Going back to the load wait leaves the list refresh and the step to the next
                // place in one spot for both kinds of curse message.
                s.tac_equip_wait_prog = TACEQWAIT_LOADWAIT;
                PhoneBrightness(false);
            }
            return 1;
        }
        case TACEQWAIT_NOTEQUIP:
            // Progress stays unchanged, so the same place opens again once the refusal has been
            // read.
            if (normal_cmd::_KEY_FIELD_CMD_TALKMESS_MES_NEXT(arg, group) == menu_ctrl::MEKYFUNC_RET_SPCODE_0) {
                Show(MUID_CURSOR_FOLDER_TAB, true);
                if (arg.pCtrlIF) arg.pCtrlIF->SetActiveKey("k_tac_equip", true);
            }
            return 1;
        case TACEQWAIT_THROUGH:
            // Nothing was changed, so the load wait and the list refresh are skipped.
            s._tac_equip_progress = static_cast<std::int8_t>(Place() + s._tac_equip_progress_dir);
            return NextPlace(arg);
    }
    return 1;
}

// Opening and closing the equipment display.

int _EVM_FIELD_CMD_TAC_EQUIP_DISPLAY_ON(MEVENT_DRIVEN_ARG, bool fast) {
    TacEquipState& s = state();
    std::int8_t& step = s._prog_EVM_FIELD_CMD_TAC_EQUIP_DISPLAY_ON;
    // A true `fast` starts the sequence from step 0. Later calls resume at the stored step, which
    // waits for fades without blocking.
    if (fast) step = 0;
    CMenuPartsGroupManager* const group = Parts();
    const int chosen = CharaselRow();
    switch (step) {
        case 0:
            Show(MUID_CURSOR_FOLDER_TAB, false);
            if (group) {
                for (int order = 0; order < kCharaCount; ++order) {
                    if (!InParty(order)) continue;
                    // The chosen face moves to 0, 0 while the other members' faces fade out around
                    // it.
                    if (order == chosen)
                        group->SetNextPos(FaceFrame(order), 0, 0, 0.5f, 0);
                    else
                        group->SetNextAlpha(FaceFrame(order), 0.0f, 0.1f);
                }
            }
            // Set before the fade-in, which reads the list of the current place.
            s._tac_equip_progress = static_cast<std::int8_t>(s.equipStartItem);
            SetupTacEquipChange(TACEQ_FADEIN);
            step = 1;
            return 0;
        case 1:
            if (group) {
                // The parts manager never plays the face's move, so the face arrives here.
                fieldcmd_util::EndMove(group, FaceFrame(chosen), 0, 0);
                // One face still fading holds the step back, so the equipment row appears after
                // the others are gone.
                for (int order = 0; order < kCharaCount; ++order)
                    if (group->IsPalletChange(FaceFrame(order))) return 0;
                group->SetVisibilityEx(MUID_FRM_FLD_NOW_EQUIPLIST, true);
                group->SetNextAlpha(MUID_FRM_FLD_NOW_EQUIPLIST, 1.0f, 0.2f);
            }
            step = 2;
            return 0;
        case 2:
            // The list gets the keys only after the equipment row has finished fading in.
            if (group && group->IsPalletChange(MUID_FRM_FLD_NOW_EQUIPLIST)) return 0;
            Show(MUID_CURSOR_FOLDER_TAB, true);
            Show(MUID_FRM_FLD_NOW_EQUIPLIST_ACTIVEWAKU, true);
            kx_menu::GetMenuDriver()->Drive(MENUEVID_NMLCMD_MAIN, false);
            Keys().SetActiveKey("k_tac_equip", true);
            return 0;
    }
    return 0;
}

// Undoes the opening in three steps: the equipment fades out, the faces return, then the parts are
// hidden and the member choice takes the keys.
int _EVM_FIELD_CMD_TAC_EQUIP_DISPLAY_OFF(MEVENT_DRIVEN_ARG, bool fast) {
    TacEquipState& s = state();
    std::int8_t& step = s._prog_EVM_FIELD_CMD_TAC_EQUIP_DISPLAY_OFF;
    if (fast) step = 0;
    CMenuPartsGroupManager* const group = Parts();
    const int chosen = CharaselRow();
    switch (step) {
        case 0:
            Show(MUID_FRM_ITEMBORAD_ACTIVEWAKU, false);
            Show(MUID_CURSOR_FOLDER_TAB, false);
            Show(MUID_FRM_FLD_NOW_EQUIPLIST_ACTIVEWAKU, false);
            if (group) group->SetNextAlpha(MUID_FRM_FLD_NOW_EQUIPLIST, 0.0f, 0.2f);
            SetupTacEquipChange(TACEQ_FADEOUT);
            step = 1;
            return 0;
        case 1:
            if (group) {
                // The faces do not come back until the equipment row has faded out.
                if (group->IsPalletChange(MUID_FRM_FLD_NOW_EQUIPLIST)) return 0;
                for (int order = 0; order < kCharaCount; ++order) {
                    if (!InParty(order)) continue;
                    if (order == chosen) {
                        // The chosen face drops any move it still has before it is placed; the
                        // others were faded out and only need their alpha back.
                        group->ReleaseMoveInfo(FaceFrame(order));
                        group->SetPos(FaceFrame(order), 0, 0);
                    } else {
                        group->SetNextAlpha(FaceFrame(order), 1.0f, 0.1f);
                    }
                }
            }
            step = 2;
            return 0;
        case 2:
            if (group) {
                fieldcmd_util::EndMove(group, FaceFrame(chosen), 0, 0);
                for (int order = 0; order < kCharaCount; ++order)
                    if (group->IsPalletChange(FaceFrame(order))) return 0;
            }
            // The board is hidden after the waits above, so it does not vanish in the middle of
            // its fade.
            SetupTacEquipChange(TACEQ_OFF);
            Show(MUID_FRM_FLD_NOW_EQUIPLIST, false);
            kx_menu::GetMenuDriver()->Drive(MENUEVID_NMLCMD_MAIN, false);
            Show(MUID_CURSOR_FOLDER_TAB, true);
            Keys().SetActiveKey("k_tac_equip_charasel", false);
            // Placed directly, as the cursor last stood on the equipment board and would otherwise
            // glide across the screen from there.
            tac_equipchara_cursor_position(CharaselRow(), true);
            return 0;
    }
    return 0;
}

}  // namespace kx::fldcmd_tactics
