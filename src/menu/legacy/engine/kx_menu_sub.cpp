/*
 * Moves cursors through paged item lists and runs the tactics and settings menus as small state
 * machines. The key handlers are stepped by repeated calls: a progress number in the shared state
 * picks the step, and the pad is polled inside it. In both menus ListMes4 holds the outer list and
 * ListMes3 the window opened from it, with cmdwin_ctrl going forward a level and cmdwin_prev
 * coming back. Tactics go straight into the user's save data, while sound levels are edited in the
 * cof_ fields, applied at once, and copied to the system save only on decide.
 */
#include "menu/legacy/kx_menu_sub.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/input/game_pad.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "menu/legacy/menuutil.hpp"
#include "port/debug.hpp"
#include "save/itemdata.hpp"
#include "save/party_def.hpp"
#include "save/user_param.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/front/user_conf.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_mngr_inert.hpp"
#include "text/legacy/kx_mes_window.hpp"

namespace kx::kx_menu_sub {
namespace {

// The two row masks also serve as the stop ids that PageSelect hands to check_keyinput_loop_stop.
constexpr int kRowBack = 0x1000, kRowForward = 0x4000, kPageBack = 0x8000, kPageForward = 0x2000;
constexpr int kDecide = kx_menu::KXCMD_TRG_OK, kCancel = kx_menu::KXCMD_TRG_CANCEL;
constexpr int kCurseBit = 1;
// Units 0 to 3 are party members, so 4 is free to mean the bag here and all members in the tactics
// code; the two meanings never meet in one call.
constexpr int kBagUnit = 4;
constexpr int kBagRows = 12;
constexpr int kMemberPlaces = 12;
constexpr int kAllMembers = 4;
constexpr int kTacticsTitle = 360;
constexpr int kTacticsTexts = 400;
// The message is picked by row count: three listed members use 349 + 3 = 352.
constexpr int kTacticsListBase = 349;
constexpr int kSettingsTopTexts = 116;
// The tactics in the order the list shows them.
constexpr std::array<int, 6> kTacticsOrder = {0, 3, 2, 4, 1, 5};
// Highest value of each setting, in the index order of GetCof and SetCof; the last one is a plain
// 0 or 1 switch.
constexpr std::array<int, 4> kCofMax = {5, 5, 5, 1};

bool Down(int bits) { return mloop::GetMainGamePad().Down(bits); }

CKXCommandManager* Command() { return kx_menu::state().KxCommand.get(); }

// Zero-based number of the last page. 24 entries at 12 per page give 23 / 12 = 1, and 25 entries
// give 2. An empty list still has page 0.
int LastPage(int total, int per_page) {
    if (per_page <= 0) return 0;
    return std::max((total - 1) / per_page, 0);
}

// Wraps at both ends and reports 2 for any step, even when a single page wraps onto itself. The
// row is not touched, so after a step to a short last page it can lie beyond the entries until
// check_move_hukuro_select pulls it back.
int PageStep(int& page, int step, int total, int per_page) {
    if (step == 0) return 0;
    const int last = LastPage(total, per_page);
    page += step;
    if (page < 0) page = last;
    if (page > last) page = 0;
    return 2;
}

// The common rule of both paged cursors; `row_step` and `page_step` are -1, 0 or +1.
int PageSelect(int row_step, int page_step, int& gyou, int& page, int page_num, int total) {
    if (page_num < 1) return 0;
    int changes = 0;
    // On the last page fewer rows may be filled: 30 entries at 12 per page leave 30 - 24 = 6 on
    // page 2, so last_row is 5.
    const int rows_here = total - page_num * page;
    const int last_row = rows_here < page_num ? rows_here - 1 : page_num - 1;
    const int stop_id = row_step < 0 ? kRowBack : kRowForward;
    // A true answer from the stop check holds the row in place, but the page step below still
    // runs.
    if (row_step != 0 && !menuutil::check_keyinput_loop_stop(stop_id, gyou, row_step, 0, last_row)) {
        int row = gyou + row_step;
        if (row < 0) row = page_num - 1;
        if (row > page_num - 1) row = 0;
        // Corrects a wrap that landed on an unfilled row. With 30 entries on page 2, stepping up
        // from row 0 first gives row 11; 24 + 11 is past the end, so the row becomes 5. Stepping
        // down past row 5 goes to 0. The max keeps an empty list at row 0.
        if (page_num * page + row >= total) row = row_step > 0 ? 0 : std::max(total - page_num * page - 1, 0);
        // Bit 1 means the row moved and bit 2 that a page step was taken. A list with one row
        // wraps onto itself and sets no row bit.
        if (row != gyou) changes |= 1;
        gyou = row;
    }
    changes |= PageStep(page, page_step, total, page_num);
    return changes;
}

// Fills ListMes4 in party order and notes in tactics_member_row which unit stands behind each row.
// menu_tactics_chng_key reads that table to turn a cursor row back into a unit, so list and table
// must be built together.
void BuildTacticsMemberList() {
    CKXCommandManager* const m = Command();
    if (!m) return;
    CKXMes& list = m->ListMes4;
    State& s = state();
    list.ResetMesParam();
    list.SetKxWindowStyle(menu_mes::KX_WINTYPE::WINTYPE_36);
    const CUserData& user = kx_main::SaveData().UserData;
    int rows = 0;
    for (int order = 0; order < 4; ++order) {
        const int unit = user_param::GetPartyCharaID(order);
        if (unit <= 0) continue;  // the hero is not listed
        // rows advances only for listed members, so the table has no gaps: a party order of 2, 0,
        // 1 gives row 0 to unit 2 and row 1 to unit 1.
        s.tactics_member_row[rows] = unit;
        list.SetCharaNameScene(rows, unit);
        list.SetTacticsItemNo(rows, kTacticsTexts + user.GetTactics(unit));
        ++rows;
    }
    menu_mes::MakeMesWinIfPresent(list, kTacticsListBase + rows);
}

}  // namespace

// Answers 1 or 0. The item-only kind ignores unit_id, and a kind not handled here counts as not
// cursed.
int IsCheckItemCurse(CHK_CURSE kind, int unit_id, int item_no) {
    const bool cursed = itemdata::IsCheckItemBit(item_no, kCurseBit) != 0;
    switch (kind) {
        case CHK_CURSE_ITEMONLY: return cursed ? 1 : 0;
        case CHK_CURSE_PLAYER: return cursed && unit_id != 0 ? 1 : 0;  // the hero is never bound by a curse
        default: return 0;
    }
}

// Both conditions must hold: a cursed item that is merely carried gives 0. Unit 0 gets 0 whatever
// it wears, because the curse test already excludes it.
int check_curse_equip(int chara_id, int list_no) {
    const CUserData& user = kx_main::SaveData().UserData;
    const int item = user.PartyItemData.GetItemListNo(chara_id, list_no);
    return IsCheckItemCurse(CHK_CURSE_PLAYER, chara_id, item) && user.CheckEquipListNo(chara_id, list_no) ? 1 : 0;
}

// GetNowSelectTarget only raises these flags, so without this reset the targets of an earlier
// selection stay marked.
void Init_KXBattle_TargetFlag() { state().KXBattle_TargetFlag.fill(false); }

// Polls the pad itself. When both directions of an axis are down, the backward one wins.
int _menu_page_select_2(int& gyou, int& page, int page_num, int total) {
    const int row = Down(kRowBack) ? -1 : Down(kRowForward) ? 1 : 0;
    const int pages = Down(kPageBack) ? -1 : Down(kPageForward) ? 1 : 0;
    return PageSelect(row, pages, gyou, page, page_num, total);
}

// Takes the directions as bits instead: 1 and 2 step the row back and forward, 4 and 8 the page. A
// value of 10 moves one row forward and then one page forward.
int _menu_page_select(int keys, int& gyou, int& page, int page_num, int total) {
    const int row = keys & 1 ? -1 : keys & 2 ? 1 : 0;
    const int pages = keys & 4 ? -1 : keys & 8 ? 1 : 0;
    return PageSelect(row, pages, gyou, page, page_num, total);
}

// Settles page and row after either has moved: the page wraps, page_gyou receives the number of
// filled rows, and the row is pulled onto them. With 30 entries, 12 per page, page 2 and row 9,
// page_gyou becomes 6 and the row 5. An empty list gives page_gyou 0 and row -1. The return value
// is 0 in every case.
int check_move_hukuro_select(int total, int page_num, int& page_gyou, int& page, int& gyou) {
    const int last = LastPage(total, page_num);
    if (page < 0) page = last;
    if (page > last) page = 0;
    page_gyou = std::min(total - page_num * page, page_num);
    if (page == last && gyou >= page_gyou) gyou = page_gyou - 1;
    return 0;
}

// Chooses the starting row of a member's item window. Mode 1 goes to the place after the held
// items, mode 0 to the first item that is not equipped. The cursor is set to 0 first, and that
// stands for the bag, for other modes and when mode 0 finds nothing.
void check_syojihin_cursor_init(CKXMes* mes, int unit_id, int mode) {
    if (!mes) return;
    mes->SetSelectCursor(0);
    if (unit_id < 0 || unit_id > 3) return;
    const CUserData& user = kx_main::SaveData().UserData;
    if (mode == 1) {
        int held = 0;
        for (int place = 0; place < kMemberPlaces; ++place)
            held += user.PartyItemData.GetItemListNo(unit_id, place) > 0 ? 1 : 0;
        // The count is the first free place as long as items are packed from place 0. Five items
        // give row 5; a full set of twelve is held at row 11.
        mes->SetSelectCursor(std::min(held, kMemberPlaces - 1));
    } else if (mode == 0) {
        for (int place = 0; place < kMemberPlaces; ++place) {
            if (user.PartyItemData.GetItemListNo(unit_id, place) > 0 && !user.CheckEquipListNo(unit_id, place)) {
                mes->SetSelectCursor(place);
                break;
            }
        }
    }
}

// Pulls the cursor back when the list has become shorter than its position. It moves by one entry
// per call, which suits the removal of a single item.
void check_syojihin_cursor_2(CKXMes* mes, int unit_id, int total, int& page) {
    if (!mes) return;
    const int row = mes->GetNowSelect();
    if (unit_id == kBagUnit) {
        // Bag rows are counted across pages. If the 25th item goes while the cursor is on page 2,
        // row 0, then 0 + 24 exceeds the last index 23 and the cursor moves to page 1, row 11.
        if (row + kBagRows * page <= total - 1) return;
        if (row > 0) {
            mes->SetSelectCursor(row - 1);
        } else if (page > 0) {
            --page;
            mes->SetSelectCursor(kBagRows - 1);
        } else {
            // The bag is empty, so no row is selected. A member's list reaches the same -1 below
            // when its total is 0 and the row is 0.
            mes->SetSelectCursor(-1);
            page = 0;
        }
    } else if (row >= total) {
        mes->SetSelectCursor(row - 1);
    }
}

// Gives the index of the first match, or -1. num is limited to the size of the span, so a count
// that is too large cannot read past it and a negative one searches nothing.
int search_list_sameid(int value, std::span<const std::int32_t> list, int num) {
    const int count = std::clamp(num, 0, engine::Count(list));
    for (int i = 0; i < count; ++i) {
        if (list[i] == value) return i;
    }
    return -1;
}

// Returns the message for an item's command window and fills list with the matching command ids. A
// mode other than 0 or 1 gives -1 and leaves list alone, unless the unit is the bag.
int check_equip_statusMesNo(int unit_id, int list_no, int mode, std::span<int> list) {
    const bool equipped = kx_main::SaveData().UserData.CheckEquipListNo(unit_id, list_no);
    int message = -1;
    if (mode == 1) message = equipped ? 125 : 106;
    if (mode == 0) message = equipped ? 126 : 119;
    // Comes after the mode cases because the bag has one message whatever the mode.
    if (unit_id == kBagUnit) message = 118;
    if ((mode == 0 || mode == 1 || unit_id == kBagUnit) && !list.empty()) {
        constexpr std::array<int, 7> kCommands = {ITEMCMD_NONE,   ITEMCMD_USE,     ITEMCMD_TRANSFER, ITEMCMD_EQUIP,
                                                  ITEMCMD_REMOVE, ITEMCMD_DISCARD, ITEMCMD_NONE};
        // A span shorter than seven receives only the leading commands; a longer one keeps its
        // remaining entries as they were.
        std::copy_n(kCommands.begin(), std::min(list.size(), kCommands.size()), list.begin());
    }
    return message;
}

// A single unit is written without asking whether it is in the party, while the choice for all
// skips absent units so that their tactics survive. Other ids change nothing.
void ChangeBtlTactics(int unit_id, int tactics) {
    CUserData& user = kx_main::SaveData().UserData;
    if (unit_id >= 0 && unit_id <= 3) {
        user.SetTactics(unit_id, tactics);
    } else if (unit_id == kAllMembers) {
        for (int unit = 1; unit <= 3; ++unit) {  // the choice for all members leaves the hero alone
            if (user_param::CheckCharaNowParty(unit)) user.SetTactics(unit, tactics);
        }
    }
}

// Steps: 200 rebuilds the member list, 0 reads the member list, 100 reads the tactics list. A
// rebuild request spends its call on building and reads no key. The result is 1 only when the
// member list itself is cancelled, which tells the caller that the menu is finished.
int menu_tactics_chng_key(bool rebuild) {
    State& s = state();
    CKXCommandManager* const m = Command();
    if (!m) return 0;
    if (rebuild) s.tactics_chng_progress = 200;
    const int members = user_param::CheckNowPartyExistNum();
    switch (s.tactics_chng_progress) {
        case 200:
            s.tactics_chng_progress = 0;
            BuildTacticsMemberList();
            return 0;
        case 0: {
            // A nonzero result ends the call, so a cursor move and a decision are not handled
            // together. The same guard opens each list step here and in menu_cofig_key.
            if (m->ListMes4.AddSelectCursor(1, std::max(members, 1))) return 0;
            if (Down(kCancel)) {
                cmdwin_prev(1);
                return 1;
            }
            if (!Down(kDecide)) return 0;
            const int row = m->ListMes4.GetNowSelect();
            // Cursor rows start at 1 and the last one stands for everybody. With members at 4,
            // rows 1 to 3 read table entries 0 to 2 and row 4 gives kAllMembers.
            s.now_ctrl_tactics_id = row >= members ? kAllMembers : s.tactics_member_row[std::clamp(row - 1, 0, 3)];
            s.tactics_chng_progress = 100;
            CKXMes& list = m->ListMes3;
            list.ResetMesParam();
            list.PresetMesType(CKXMes::_KXMES_WINTYPE_TITLE);
            menu_mes::MakeMesWinIfPresent(list, kTacticsTitle);
            list.AdjustWinRect(&m->ListMes4,
                               menu_mes::MES_ADJ_MODE_1 | menu_mes::MES_ADJ_BTM_DOWN | menu_mes::MES_ADJ_L_RIGHT);
            // Members may have different tactics, so the choice for all takes unit 1's as the row
            // to start on.
            const int unit = s.now_ctrl_tactics_id == kAllMembers ? 1 : s.now_ctrl_tactics_id;
            const auto* found = std::ranges::find(kTacticsOrder, kx_main::SaveData().UserData.GetTactics(unit));
            // Turns the tactic into its one-based row: tactic 3 sits at index 1 of kTacticsOrder
            // and starts on row 2. A value not in the table starts on row 1.
            list.SetSelectCursor(found == kTacticsOrder.end() ? 1
                                                              : 1 + static_cast<int>(found - kTacticsOrder.begin()));
            cmdwin_ctrl(16, 32);
            return 0;
        }
        case 100: {
            CKXMes& list = m->ListMes3;
            if (list.AddSelectCursor(1, 6)) return 0;
            if (Down(kCancel)) {
                s.tactics_chng_progress = 0;
                cmdwin_prev(1);
                return 0;
            }
            if (!Down(kDecide)) return 0;
            // The reverse lookup: row 5 reads index 4 of the table and sets tactic 1.
            ChangeBtlTactics(s.now_ctrl_tactics_id, kTacticsOrder[std::clamp(list.GetNowSelect() - 1, 0, 5)]);
            s.tactics_chng_progress = 0;
            cmdwin_prev(1);
            // The member rows show each unit's tactic, so they have to be made again after a
            // change. Cancelling changes nothing and skips this.
            BuildTacticsMemberList();
            return 0;
        }
        default: return 0;
    }
}

// The index is the row of the sound window minus one. An unknown index asserts and reads as 0; in
// SetCof it asserts and stores nothing.
int GetCof(int index) {
    const State& s = state();
    switch (index) {
        case 0: return s.cof_bgm_vol;
        case 1: return s.cof_se_vol;
        case 2: return s.cof_voice;
        case 3: return s.cof_stereo;
        default: Debug::Assert(false); return 0;
    }
}

void SetCof(int index, int value) {
    State& s = state();
    switch (index) {
        case 0: s.cof_bgm_vol = value; break;
        case 1: s.cof_se_vol = value; break;
        case 2: s.cof_voice = value; break;
        case 3: s.cof_stereo = value; break;
        default: Debug::Assert(false); break;
    }
}

// With a parent the window is aligned to it by bits; without one it is placed by the cursor and
// bits has no effect.
void make_sound_config_mes(CKXMes* mes, int, int, int, int, CKXMes* parent, std::uint32_t bits) {
    if (!mes) return;
    mes->PresetMesType(CKXMes::_KXMES_WINTYPE_TITLE);
    mes->MakeMesWin(kx_menu::GetEasyString(0));
    if (parent) {
        mes->AdjustWinRect(parent, bits);
    } else {
        mes->AdjustWinRect(menu_mes::KXMES_ADJUST::CURSOR);
    }
}

// Loads the values that sound_config_key edits. Mode 0 starts from the saved volumes and any other
// mode from 4. The voice level starts at 5 either way, and cof_stereo keeps what it already holds.
void init_sound_config(int mode, CKXMes* mes, CKXMes* parent) {
    State& s = state();
    s.sound_cof_mode = mode;
    const SvSoundOption& option = kx_main::SystemSaveData().SoundOption;
    s.cof_bgm_vol = mode == 0 ? option.BgmVol : 4;
    s.cof_se_vol = mode == 0 ? option.SeVol : 4;
    s.cof_voice = 5;
    make_sound_config_mes(mes, s.cof_bgm_vol, s.cof_se_vol, s.cof_voice, s.cof_stereo, parent,
                          menu_mes::MES_ADJ_MODE_1 | menu_mes::MES_ADJ_BTM_DOWN | menu_mes::MES_ADJ_R_LEFT);
}

// Returns 0 while the window stays open, 1 on decide and 2 on cancel. A change is heard
// immediately, but only decide copies the two volumes into the system save.
int sound_config_key(CKXMes* mes, CKXMes* parent, int cancel_mask) {
    State& s = state();
    if (!mes) return 0;
    // Row 2 gives index 1, the sound effect volume. The clamp also keeps an unset cursor from
    // indexing outside kCofMax.
    const int index = std::clamp(mes->GetNowSelect() - 1, 0, 3);
    const int step = Down(kPageBack) ? -1 : Down(kPageForward) ? 1 : 0;
    if (step != 0) {
        const int value = std::clamp(GetCof(index) + step, 0, kCofMax[index]);
        // At either limit the clamped value is unchanged, so a press there skips the sound updates
        // and the window rebuild.
        if (value != GetCof(index)) {
            SetCof(index, value);
            kx_sound::SoundPortVolUpdate(KXSND_MCRPORT::BGM, s.cof_bgm_vol);
            kx_sound::SoundPortVolUpdate(KXSND_MCRPORT::SE, s.cof_se_vol);
            kx_sound::SoundPortVoiceVolUpdate();
            // The setting and the output mode run opposite ways: 0 selects mode 1, and 1 selects
            // mode 0.
            snd_mngr::sndSetOutputMode(s.cof_stereo == 0 ? 1 : 0);
            mloop::GetMainScene().SoundDefVolUpdate();
            make_sound_config_mes(mes, s.cof_bgm_vol, s.cof_se_vol, s.cof_voice, s.cof_stereo, parent,
                                  menu_mes::MES_ADJ_MODE_1 | menu_mes::MES_ADJ_BTM_DOWN | menu_mes::MES_ADJ_R_LEFT);
            // Played after the port update, so the player hears a sample at the new effect volume.
            if (index == 1) menuutil::MenuSePlay(0);
        }
    }
    int result = 0;
    // Cancel is tested first and wins if both keys are down.
    if (Down(cancel_mask)) {
        result = 2;
    } else if (Down(kDecide)) {
        SvSoundOption& option = kx_main::SystemSaveData().SoundOption;
        option.BgmVol = s.cof_bgm_vol;
        option.SeVol = s.cof_se_vol;
        result = 1;
    }
    if (result != 0) user_conf::UpdateSystemOption();
    return result;
}

// Steps: 0 is the top list, 100 the window of its first row, 200 the sound window. init only
// rewinds to the top list. As in the tactics menu, 1 is returned only when the outer list is
// cancelled.
int menu_cofig_key(bool init) {
    State& s = state();
    CKXCommandManager* const m = Command();
    if (init) {
        s.config_progress = 0;
        return 0;
    }
    if (!m) return 0;
    switch (s.config_progress) {
        case 0: {
            if (m->ListMes4.AddSelectCursor(0, 1)) return 0;
            if (Down(kCancel)) {
                cmdwin_prev(1);
                return 1;
            }
            if (!Down(kDecide)) return 0;
            const int row = m->ListMes4.GetNowSelect();
            // Row 0 leads to step 100 and row 1 to step 200, so the case labels below must follow
            // the row order.
            s.config_progress = row * 100 + 100;
            cmdwin_ctrl(16, 32);
            if (row == 1) {
                // The sound rows start at 1, because sound_config_key subtracts one to get the
                // setting index.
                m->ListMes3.SetSelectCursor(1);
                init_sound_config(0, &m->ListMes3, &m->ListMes4);
            } else {
                m->ListMes3.ResetMesParam();
                menu_mes::MakeMesWinIfPresent(m->ListMes3, kSettingsTopTexts);
                m->ListMes3.AdjustWinRect(&m->ListMes4, menu_mes::MES_ADJ_MODE_1 | menu_mes::MES_ADJ_SIZE_W_SAME |
                                                            menu_mes::MES_ADJ_BTM_DOWN | menu_mes::MES_ADJ_L_RIGHT);
                m->ListMes3.SetSelectCursor(0);
            }
            return 0;
        }
        case 100:
            if (m->ListMes3.AddSelectCursor(0, 1)) return 0;
            // Either key closes this window, but only decide updates the system options.
            if (Down(kCancel) || Down(kDecide)) {
                if (Down(kDecide)) user_conf::UpdateSystemOption();
                s.config_progress = 0;
                cmdwin_prev(1);
            }
            return 0;
        case 200:
            if (const int result = sound_config_key(&m->ListMes3, &m->ListMes4, kCancel); result == 1 || result == 2) {
                s.config_progress = 0;
                cmdwin_prev(1);
            }
            return 0;
        default: return 0;
    }
}

// This and cmdwin_ctrl act on the command manager's windows and do nothing when there is no
// manager.
void cmdwin_prev(int level) {
    if (CKXCommandManager* m = Command()) m->WinPrevState(level, true);
}

void cmdwin_ctrl(int open, int active) {
    if (CKXCommandManager* m = Command()) m->WinNextState(open, active, -1);
}

// From here on the calls go to menuwin_man, a separate window stack, so a level opened with one
// family has to be closed with the same family.
void cmdwin_ctrl_2(int open, int active) { kx_menu::state().menuwin_man.WinNextState(open, active, -1); }

void cmdwin_prev_2(int level) { kx_menu::state().menuwin_man.WinPrevState(level); }

void cmdwin_prev_instant(int level) { kx_menu::state().menuwin_man.WinPrevInstant(level); }

void cmdwin_prev_instantP(int level) { kx_menu::state().menuwin_man.WinPrevInstantP(level); }

}  // namespace kx::kx_menu_sub
