/*
 * Passes an item between party members and the bag, with a pick-up animation before it and, for
 * gear the receiver can use, a wear question after it. The animation copies the item into
 * g_CursorItem, and the handlers read it from there, so it has to run first. A pass to the bag is
 * completed in the receiver handler; a pass to a member goes on to a cell choice and then to the
 * EXE state. There KEYINIT classes the pass and moves the items in one call, and ALWAYS steps
 * _transfer_item_phase through message, question, curse and clean-up.
 */
#include <numbers>

#include "app/field/kx_main_save.hpp"
#include "chara/equip_man.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "menu/legacy/fieldcmd/fieldcmd_util.hpp"
#include "menu/legacy/fieldcmd/fldcmd_item_state.hpp"
#include "menu/legacy/fieldcmd/normal_cmd_state.hpp"
#include "menu/legacy/item_transfer.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/kx_menu_sub.hpp"
#include "menu/legacy/menu_draw_info.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/menuutil.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "sound/front/kx_sound.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"

namespace kx {
namespace fldcmd_item {
namespace {

constexpr int kCursedSource = 1233, kCursedDestination = 1235, kWearQuestion = 1240;
constexpr int kEquipped = 1230, kEquippedDead = 1231;
constexpr int kBoardCell = 48;
constexpr int kHopSteps = 14;                     // the hop starts on its last step
// Half a sine wave over 14 steps: the top comes at step 7, and at step 14 the sine is back at
// about zero.
constexpr float kHopAngle = 0.2243994752564138f;  // pi / 14
constexpr float kHopSideStep = -18.0f / 14.0f;
constexpr int kHopRise = 30, kHopFirstRise = 24;
// The start already lies past the end, so with a count of zero or more added, the settle step is
// over at its first call.
constexpr int kSettleStart = 18, kSettleEnd = 17;
constexpr float kIconFade = 0.14285715f;  // a seventh a step
enum AnimeStep { kStart = 0, kHop = 10, kCursorMoving = 20, kSettle = 100 };

CUserData& User() { return kx_main::SaveData().UserData; }
CPartyItemData& Items() { return User().PartyItemData; }
// Use() is the giving side and Dest() the receiving one. In both, who_exe is the holder (4 for the
// bag) and list_no the slot.
USECMD_ITEM_INFO& Use() { return normal_cmd::state().usecmd_item_info; }
USECMD_ITEM_INFO& Dest() { return normal_cmd::state().watasucmd_item_info; }
PICKUP_ITEMINFO& InHand() { return normal_cmd::state().g_CursorItem; }
CMessage* Talk() { return normal_cmd::TalkMessage(); }
kxCScene* Scene() { return kx_menu::GetCmdEnvInfo().GetScene(); }
// The bag is tested first, so hit points are asked for only when the holder is a member.
bool IsDead(int holder) { return holder != kBag && User().GetHp(holder) < 1; }

void Show(CMenuPartsGroupManager* group, int id, bool on) {
    if (group) group->SetVisibilityEx(id, on);
}

// Begins loading a member's equipment models where needed. EXE_ALWAYS then holds its phases back
// until the equipment list reports the load as over. The bag has no model, and without a scene
// nothing is started.
void StartModelCheck(int unit) {
    if (unit == kBag) return;
    if (kxCScene* scene = Scene())
        kx_mainchara::GetEquipListMan().LoadCheck(*scene, unit, *kx_menu::GetCmdEnvInfo().getStack(), true, false);
}

// Whether the bag could take one more of the item: its stack has room, or there is none yet and a slot is free.
bool BagTakes(int item) {
    const auto bag = Items().Bag();
    const auto stack = std::ranges::find_if(bag, [item](const USER_ITEM_DATA& entry) { return entry.item_no == item; });
    // The first stack found decides: if it is full the answer is no, even when other slots are
    // free.
    if (stack != bag.end()) return stack->num < CPartyItemData::kMaxStack;
    return std::ranges::any_of(bag, [](const USER_ITEM_DATA& entry) { return entry.item_no <= 0; });
}

// Checks each member's equipment and then packs the list; the bag wears nothing and is only
// packed. The EXE phases call this after the pass message has ended.
void PackBoth(int source, int destination) {
    for (const int holder : {source, destination}) {
        if (holder != kBag) Items().CheckAfterEquip(holder);
        Items().PackItem(holder);
    }
}

// Which name goes where in every pass message.
CFIELD_CMN_TALKMES_INFO PassMessage(int source, int item, int destination, int destination_item) {
    CFIELD_CMN_TALKMES_INFO info;
    info.SetCharaNameScene(0, source);
    info.SetGameItemNo(3, item);
    info.SetCharaNameScene(1, destination);
    NameItem(info, 4, destination_item);
    info.SetCharaNameScene(2, user_param::GetPartyLiveTop());
    // The general word goes in first, because the German call below replaces string 0.
    info.SetStrPtr(0, lang_func::MakeItemWordString_SGL(item, source));
    GermanItemWordTranslation(info, 0, item);
    return info;
}

// A callback with nothing to do, for talks and curse messages that need no work when they end.
int NoReturn(CMenuPartsGroupManager*) { return 1; }

// The question names the receiver and the passed item itself: the window takes every slot from it.
void AppendYesNo(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group, int message) {
    const int receiver = Dest().who_exe, item = state().Watashita_item_no;
    CFIELD_CMN_TALKMES_INFO info;
    info.SetMesNo(message, true);
    info.SetCharaNameScene(2, receiver);
    info.SetStrPtr(0, lang_func::MakeItemWordString_SGL(item, receiver));
    GermanItemWordTranslation(info, 0, item);
    normal_cmd::SetYesNoInitPosition(normal_cmd::FLD_YESNO_NO, info, nullptr);
    normal_cmd::_KEY_FIELD_CMD_YESNO_KEYINIT(arg, group, true, MUID_CURSOR_FOLDER_TAB);
}

// Starts the message and its sound but does not wait for them. The caller sets a curse phase, in
// which EXE_ALWAYS waits for the end. Without a scene the message appears without the sound.
void CurseMessage(int message, int item, int second_item) {
    CFIELD_CMN_TALKMES_INFO info;
    info.SetMesNo(message, true);
    NameItem(info, 0, item);
    NameItem(info, 1, second_item);
    normal_cmd::SetCurseMesInitPosition(info, "", false, nullptr);
    if (kxCScene* scene = Scene()) kx_sound::CurseMePlay(*scene);
}

// The receiver wears the passed item after saying yes.
void WearPassed(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) {
    State& s = state();
    const int source = Use().who_exe, receiver = Dest().who_exe;
    const int place = user_param::equip_type_convert2(s.Watashita_item_no);
    const int worn = User().GetNowEquipNo(receiver, place);
    // A cursed piece worn in the same place cannot be exchanged. The passed item then stays in the
    // list unworn, and the message names the worn piece.
    if (itemdata::CheckEquipItemChara(s.Watashita_item_no, receiver) &&
        user_param::NowCurseEquip(receiver, place, true)) {
        CurseMessage(kCursedSource, worn, worn);
        s._transfer_item_phase = TRNSITEM_EXE_EQUIPCURSE_MEPLAYING;
        return;
    }
    // The item may lie in another slot than the chosen cell, because a plain give adds it without
    // naming a slot. It is therefore looked up by its number.
    s.g_PickUpListNum = User().GetNowEquipableList(receiver, place, s.g_PickUpList, kMemberSlots);
    for (int i = 0; i < s.g_PickUpListNum && i < kMemberSlots; ++i) {
        const PICKUP_ITEMINFO& entry = s.g_PickUpList[static_cast<std::size_t>(i)];
        if (entry.item_no != s.Watashita_item_no) continue;
        // list_pos is the slot in the member's own list, while i only counts the entries that can
        // be worn. If the member holds several of the item, the first is taken.
        User().EquipItem(receiver, entry.list_pos);
        break;
    }
    // Packing follows the equip call because list_pos was read from the unpacked list.
    PackBoth(source, receiver);
    StartModelCheck(receiver);
    CFIELD_CMN_TALKMES_INFO info;
    info.SetCharaNameScene(2, receiver);
    NameItem(info, 0, s.Watashita_item_no);
    // A cursed item has already been put on when its message appears; the message does not ask
    // again.
    if (itemdata::IsCheckItemBit(s.Watashita_item_no, itemdata::ITEMBIT_CURSE)) {
        info.SetMesNo(menu_mes::GetCurseMesNo(receiver), true);
        normal_cmd::SetCurseMesInitPosition(info, "", false, nullptr);
        if (kxCScene* scene = Scene()) kx_sound::CurseMePlay(*scene);
        s._transfer_item_phase = TRNSITEM_EXE_EQUIPCURSE_MEPLAYING;
        return;
    }
    menuutil::MenuSePlay(menuutil::MENU_SE_EQUIP_HARD);
    info.SetMesNo(IsDead(receiver) ? kEquippedDead : kEquipped, true);
    info.UpdateMess(Talk(), true);
    s._transfer_item_phase = TRNSITEM_EXE_CHECK_FIELD;
}

}  // namespace

// Classes a pass without moving anything: the return value is the message, and kind tells the
// caller what to do. The order of the tests matters, because a curse must win over any ordinary
// move. A living member who passes to a filled slot of another living member gives kind 1 and
// message 1201.
int item_exchange_mesno(int source, const PICKUP_ITEMINFO& item, int destination, int slot, int& kind) {
    const bool occupied = ItemAt(destination, slot) >= 1;
    const bool source_dead = IsDead(source), destination_dead = IsDead(destination);
    // Both conditions are needed: a cursed item that is not worn can be passed on like any other.
    if (kx_menu_sub::IsCheckItemCurse(CHK_CURSE_PLAYER, source, item.item_no) && item.equip)
        return kind = 2, kCursedSource;
    if (destination != kBag && kx_menu_sub::check_curse_equip(destination, slot)) return kind = 6, kCursedDestination;
    if (source == kBag && destination == kBag) return kind = 5, 1214;
    if (destination == kBag) return kind = 0, source_dead ? 1207 : 1206;
    if (source == kBag) {
        if (!occupied) return kind = 0, destination_dead ? 1209 : 1208;
        return kind = 1, destination_dead ? 1211 : 1210;
    }
    if (source == destination) {
        // Within one member the slot decides the kind. An item from slot 2 put on empty slot 5 is
        // kind 3, with message 1212 if the member is alive; put back on slot 2 it is kind 4.
        kind = slot == item.list_pos ? 4 : 3;
        return source_dead ? 1213 : !occupied ? 1212 : 1215;
    }
    // With no item in hand there is nothing to swap, so this counts as a give even if the target
    // slot is filled.
    if (!occupied || item.item_no < 1) {
        kind = 0;
        if (source_dead && destination_dead) return 1205;
        return destination_dead ? 1204 : source_dead ? 1203 : 1200;
    }
    kind = 1;
    // A swap has a text of its own only when both members are dead; with one dead it still uses
    // 1201.
    return source_dead && destination_dead ? 1202 : 1201;
}

// Turns the tab's row into a character id through the party order. A missing state, a row outside
// 0 to 3 and an id outside 0 to 3 all end as the bag.
int itemtransfer_dstchara() {
    const MKEY_CTRL_ENV* env = kx_menu::GetMenuCtrlIF()->GetEnvOrder("k_fld_itemcmd_transfer");
    const int y = env ? env->GetCrdY() : kBag;
    const int chara = y >= 0 && y < kBag ? User().GetPartyOrder(y) : kBag;
    return chara >= 0 && chara < kBag ? chara : kBag;
}

int now_selected_transfer_itemsel_listposition() {
    const MKEY_CTRL_ENV* env = kx_menu::GetMenuCtrlIF()->GetEnvOrder("k_field_itemcmd_transfer_possel");
    return env ? env->GetCrdX() + ITEMBRD_YOKONUM * env->GetCrdY() : 0;
}

// Depends on Dest().who_exe, so the receiver must be stored before this is asked. The bag uses the
// transfer's own page, not the page of the item list.
int now_selected_transfer_itemsel_position() {
    const int list = now_selected_transfer_itemsel_listposition();
    if (Dest().who_exe == kBag) return convert_Hukuro_position(state()._transfer_item_page, list);
    return list >= 0 && list < kMemberSlots ? list : -1;
}

// Advances one step per call: start, cursor arrival, hop, settle. A call with fast set goes back
// to the start. The last step drives the main menu event and opens the receiver choice.
int _EVM_FIELD_CMD_TRANSFER_ITEMHAND_ANIME(MEVENT_DRIVEN_ARG, bool fast) {
    State& s = state();
    CMenuPartsGroupManager* const parts = menu_base::GetMenuPartsMan();
    if (fast) {
        s._anime_prog = kStart;
        s._anime_movey_cnt = 0;
        s._anime_fcnt = 0.0f;
    }
    int x0 = 0, y0 = 0;
    if (parts) parts->GetGlobalPos(MUID_FRM_FLDITEM_BOARD, x0, y0);
    // The slot is reduced to a cell on a board of twelve: slot 17 becomes cell 5, which is column
    // 1 of row 1, and the cursor goes to x0 + 50, y0 + 78.
    const int cell = Use().list_no % kMemberSlots;
    const int column = cell % ITEMBRD_YOKONUM, row = cell / ITEMBRD_YOKONUM;
    const int cursor_x = x0 + kBoardCell * column + 2, cursor_y = y0 + kBoardCell * row + 30;
    switch (s._anime_prog) {
        case kStart:
            hukurocommand_onoff(false);
            // From here on g_CursorItem holds the item being passed, and the transfer handlers
            // take its number, slot and worn state from it.
            User().GetPersonItemInfoPos(Use().who_exe, Use().list_no, InHand());
            if (parts) {
                parts->SetVisibilityEx(MUID_CURSOR_ITEM, true);
                parts->SetPos(MUID_CURSOR_ITEM, x0 + kBoardCell * column + 36, y0 + kBoardCell * row + 26);
                parts->SetNextPos(MUID_CURSOR_FOLDER_TAB, cursor_x, cursor_y, 0.4f, 0);
            }
            s._anime_movex = kHopSideStep;
            s._anime_movey_d = static_cast<float>(kHopRise);
            s._anime_prog = kCursorMoving;
            break;
        case kCursorMoving:
            // The parts manager never plays the move, so the cursor arrives here.
            fieldcmd_util::EndMove(parts, MUID_CURSOR_FOLDER_TAB, cursor_x, cursor_y);
            s._anime_movey_cnt = kHopSteps;
            s._anime_prog = kHop;
            break;
        case kHop: {
            float x = 0.0f, y = 0.0f;
            if (parts) parts->GetPos(MUID_CURSOR_ITEM, x, y);
            // The count enters at 14, so the sine is about zero: the icon lands on the row's own
            // height and shifts about 1.3 to the left. The count then becomes 15 and the hop is
            // over.
            const float rise = std::sin(static_cast<float>(s._anime_movey_cnt) * kHopAngle);
            y = s._anime_movey_cnt <= 7 ? static_cast<float>(y0 + kBoardCell * row + 26) - kHopFirstRise * rise
                                        : static_cast<float>(y0 + kBoardCell * row + 32) - s._anime_movey_d * rise;
            if (parts) parts->SetPos(MUID_CURSOR_ITEM, x + s._anime_movex, y);
            if (++s._anime_movey_cnt >= kHopSteps) {
                if (parts) {
                    parts->SetPos(MUID_CURSOR_ITEM, 16, 2);
                    // The icon becomes a child of the tab cursor, so that it goes along when the
                    // cursor moves between receivers.
                    parts->ChangeParent(MUID_CURSOR_ITEM, MUID_CURSOR_FOLDER_TAB, true);
                }
                s._anime_fcnt = static_cast<float>(kSettleStart);
                s._anime_prog = kSettle;
            }
            break;
        }
        case kSettle:
            s._anime_fcnt += static_cast<float>(menu_draw_info::state().menu_draw_info_move_def_animecnt);
            if (s._anime_fcnt > kSettleEnd) {
                kx_menu::GetMenuDriver()->Drive(MENUEVID_NMLCMD_MAIN, false);
                kx_menu::GetMenuCtrlIF()->SetActiveKey("k_fld_itemcmd_transfer", false);
            }
            break;
        default: break;
    }
    return 0;
}

int _KEY_FIELD_CMD_ITEM_TRANSFER_CHARASEL_KEYINIT_RESET(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    const MKEY_CTRL_ENV* tab = kx_menu::GetMenuCtrlIF()->GetEnvOrder("k_fld_item_main");
    // The receiver choice opens on the row of the member tab. pos.y is relative to wpos.y: tab row
    // 2 with wpos.y at 1 is stored as 1. If either state is missing, the row stays as it was.
    if (arg.p_now && tab) arg.p_now->pos.y = static_cast<std::int16_t>(tab->GetCrdY() - arg.p_now->wpos.y);
    return 1;
}

int _KEY_FIELD_CMD_ITEM_TRANSFER_CHARASEL_KEYINIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    Show(group, MUID_FLD_CHRSEL_SUBWIN, true);
    // The limit does not depend on the size of the party; itemtransfer_dstchara() turns a row that
    // names no member into the bag.
    arg.ChangeGridLimit(MKEY_SELDIF_Y, kBag);
    return 1;
}

// Only a member needs a cell choice, so a pass to the bag is checked and carried out right here,
// without entering the EXE state.
int _KEY_FIELD_CMD_ITEM_TRANSFER_CHARASEL_OK_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    Dest().who_exe = itemtransfer_dstchara();
    if (Dest().who_exe != kBag) {
        arg.pCtrlIF->SetActiveKey("k_field_itemcmd_transfer_possel", false);
        return 1;
    }
    const int source = Use().who_exe, slot = Use().list_no;
    const int item = InHand().item_no;
    // Tested before anything else, so that a worn cursed piece leads to the curse message and the
    // lists stay as they are.
    if (source != kBag && kx_menu_sub::check_curse_equip(source, slot)) {
        Show(group, MUID_CURSOR_FOLDER_TAB, false);
        CFIELD_CMN_TALKMES_INFO info;
        info.SetMesNo(kCursedSource);
        NameItem(info, 0, item);
        NameItem(info, 1, item);
        normal_cmd::SetCurseMesInitPosition(info, "k_fld_itemsel", false, NoReturn);
        arg.pCtrlIF->SetActiveKey("k_fld_curse_mes", true);
        return 1;
    }
    int kind = 0;
    CFIELD_CMN_TALKMES_INFO info = PassMessage(source, item, kBag, 0);
    // PassMessage made this word for the giver. Here it is made again for the bag, which is why
    // the German form has to be set a second time.
    info.SetStrPtr(0, lang_func::MakeItemWordString_SGL(item, kBag));
    GermanItemWordTranslation(info, 0, item);
    // Slot 0 is only a filler: with the bag as receiver, the result does not depend on what that
    // slot holds.
    info.SetMesNo(item_exchange_mesno(source, InHand(), kBag, 0, kind));
    // The bag takes the item before anything moves, or nothing moves at all.
    if (kind != 5 && !BagTakes(item)) return Refuse(arg);
    // Has to come before the deletion, because the worn piece is found by its slot number.
    if (source != kBag && User().CheckEquipListNo(source, slot)) User().RemoveEquip(source, slot, false);
    if (kind == 5) {
        // Within the bag no count changes: the item trades places with slot 0.
        Items().ExchangeItem(kBag, slot, kBag, 0);
    } else {
        User().DeleteItemOrder(source, slot, 1, true);
        Items().PackItem(source);
        Items().GetItemHukuro(item, 1);
    }
    StartModelCheck(source);
    normal_cmd::SetTalkFunc(info, "k_fld_itemsel", false, NoReturn, true);
    return 1;
}

int _KEY_FIELD_CMD_ITEM_TRANSFER_POSSEL_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager* group) {
    state()._transfer_item_page = 0;
    Show(group, MUID_FRM_ITEMBORAD_ACTIVESUBWAKU, true);
    return 1;
}

int _KEY_FIELD_CMD_ITEM_TRANSFER_POSSEL_OK_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    Dest().list_no = now_selected_transfer_itemsel_position();
    // The phone writes the cell: one past the member's board is no slot.
    if (Dest().list_no < 0) return Refuse(arg);
    arg.pCtrlIF->SetActiveKey("k_field_itemcmd_transfer_exe", true);
    return 1;
}

// Moves the items in this single call, before the player has read the message; the question and
// the packing of the members' lists come later in EXE_ALWAYS.
int _KEY_FIELD_CMD_ITEM_TRANSFER_EXE_KEYINIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    State& s = state();
    s._transfer_item_phase = TRNSITEM_EXE_NORMAL;
    const int destination = Dest().who_exe, dslot = Dest().list_no;
    // Read now, because after a swap this slot holds the passed item.
    const int destination_item = ItemAt(destination, dslot);
    const int source = Use().who_exe, sslot = Use().list_no;
    const int item = InHand().item_no;
    s.Watashita_Pos = static_cast<std::int16_t>(dslot);
    Show(group, MUID_CURSOR_FOLDER_TAB, false);

    CFIELD_CMN_TALKMES_INFO info = PassMessage(source, item, destination, destination_item);
    bool can_equip = destination != kBag && itemdata::CheckEquipItemChara(item, destination) != 0;
    int kind = 0;
    info.SetMesNo(item_exchange_mesno(source, InHand(), destination, dslot, kind));
    // 1209 is the gift from the bag to a dead member's empty slot. In German the item is also put
    // in item slot 0 for it.
    if (lang_func::GetLanguageCode() == LANG_GER && info.mess_no == 1209) info.SetGameItemNo(0, item);

    // A swap out of a bag stack sends the returned item to the bag: it must have room before anything moves.
    const bool stack_stays =
        source == kBag && Items().Bag()[static_cast<std::size_t>(std::clamp(sslot, 0, 395))].num > 1;
    if (kind == 1 && source == kBag && stack_stays && !BagTakes(destination_item)) return Refuse(arg);

    // These are the kinds that move something. Worn pieces come off on both sides while the slot
    // numbers still fit; the refused kinds must not reach this.
    if (kind == 0 || kind == 1 || kind == 3) {
        if (source != kBag && User().CheckEquipListNo(source, sslot)) User().RemoveEquip(source, sslot, false);
        if (User().CheckEquipListNo(destination, dslot)) User().RemoveEquip(destination, dslot, false);
        s.Watashita_item_no = static_cast<std::int16_t>(item);
    }
    if (kind == 0) {
        // The receiver's list chooses the slot for a plain give, so the item need not land in the
        // chosen cell.
        User().DeleteItemOrder(source, sslot, 1, true);
        Items().GetItem(destination, item, 1);
    } else if (kind == 1) {
        // Both items are taken out before either is put in. Swapping slot 2 of one member with
        // slot 5 of another puts each item in the slot the other left. A bag stack may still fill
        // its slot, so there the returned item is added by number instead.
        User().DeleteItemOrder(source, sslot, 1, false);
        User().DeleteItemOrder(destination, dslot, 1, false);
        Items().GetItemOrder(destination, item, dslot);
        if (source == kBag)
            Items().GetItemHukuro(destination_item, 1);
        else
            Items().GetItemOrder(source, destination_item, sslot);
    } else if (kind == 3) {
        // The same exchange within one list. If the target cell was empty, destination_item is 0
        // and that is what goes back to the source slot.
        User().DeleteItemOrder(source, sslot, 1, false);
        User().DeleteItemOrder(source, dslot, 1, false);
        Items().GetItemOrder(source, item, dslot);
        Items().GetItemOrder(source, destination_item, sslot);
        Items().CheckAfterEquip(source);
        // Moving an item within one member's list gives nobody anything new, so the wear question
        // is dropped.
        can_equip = false;
    } else if (kind == 2 || kind == 6) {
        // A refused pass leaves here with the lists untouched; EXE_ALWAYS only waits for the curse
        // message and then cleans up.
        s._transfer_item_phase = TRNSITEM_EXE_CURSE_NOTTRNS_MEPLAYING;
        CurseMessage(info.mess_no, item, destination_item);
        return 1;
    } else if (kind == 4) {
        Items().CheckAfterEquip(source);
        can_equip = false;
    }
    // The bag is packed at once, while a member's list keeps its gaps until PackBoth runs.
    if (source == kBag || destination == kBag) Items().PackItem(kBag);
    if (can_equip) {
        s._transfer_item_phase = TRNSITEM_EXE_EQUIP_CONFIRM;
        info.SetOkuriFlag(true);
        if (group) {
            int bx = 0, by = 0;
            group->GetGlobalPos(MUID_FRM_FLDITEM_BOARD, bx, by);
            // Frames the receiving cell: slot 6 is column 2 of row 1, so the frame goes to bx +
            // 128, by + 70.
            group->SetPos(MUID_FRM_ITEMBORAD_ACTIVEWAKU, bx + kBoardCell * (dslot % ITEMBRD_YOKONUM) + 32,
                          by + kBoardCell * (dslot / ITEMBRD_YOKONUM) + 22);
            group->SetVisibilityEx(MUID_FRM_ITEMBORAD_ACTIVEWAKU, true);
        }
    }
    CFIELD_CMN_TALKMES_INFO::SetAutoLinefeedWCommand(Talk());
    info.UpdateMess(Talk(), false);
    Show(group, MUID_FRM_TALKFRM, true);
    StartModelCheck(source);
    s._transfer_item_anime = 1;
    return 1;
}

// Called again and again while the EXE state is active. Each phase either waits or sets the next
// one, and all of them end in TRNSITEM_EXE_END.
int _KEY_FIELD_CMD_ITEM_TRANSFER_EXE_ALWAYS(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    State& s = state();
    // Holds every phase, and the icon's fade too, while the equipment list reports true.
    if (kx_mainchara::GetEquipListMan().LoadEndCheck()) return 1;
    // 1 waits until the icon stands still and then starts its fade, 2 waits until it is invisible,
    // and 0 is done. At a seventh a step, a fully opaque icon takes seven steps.
    if (group && s._transfer_item_anime == 1 && !group->CheckMoving(MUID_FLD_ITEM_MOVEICON)) {
        group->SetNextAlpha(MUID_FLD_ITEM_MOVEICON, 0.0f, kIconFade);
        s._transfer_item_anime = 2;
    } else if (group && s._transfer_item_anime == 2 && group->GetAlpha(MUID_FLD_ITEM_MOVEICON) <= 0.0f) {
        s._transfer_item_anime = 0;
    }
    const int source = Use().who_exe, destination = Dest().who_exe;
    const auto ended = [] { return menu_mes::CheckMessageState(Talk(), false, 2) == menu_mes::MES_CHKSTATE::END; };
    switch (s._transfer_item_phase) {
        case TRNSITEM_EXE_NORMAL:
            if (!ended()) break;
            PackBoth(source, destination);
            // The model check starts one phase before the clean-up, so the test at the top can
            // hold END back until the load is over.
            StartModelCheck(destination);
            s._transfer_item_phase = TRNSITEM_EXE_END;
            break;
        // The common exit: hides the transfer's windows, redraws the member's status and returns
        // to the item list. The phase is not reset here; the next KEYINIT does that.
        case TRNSITEM_EXE_END:
            for (const int part :
                 {static_cast<int>(MUID_FLD_CHRSEL_SUBWIN), static_cast<int>(MUID_FRM_ITEMBORAD_ACTIVESUBWAKU),
                  static_cast<int>(MUID_FLD_ITEM_MOVEICON), static_cast<int>(MUID_FRM_TALKFRM)})
                Show(group, part, false);
            Show(group, MUID_CURSOR_FOLDER_TAB, true);
            fieldcmd_util::UpdateDrawPersonSts();
            arg.pCtrlIF->SetActiveKey("k_fld_itemsel", false);
            break;
        case TRNSITEM_EXE_EQUIP_CONFIRM:
            if (!ended()) break;
            AppendYesNo(arg, group, kWearQuestion);
            s._transfer_item_phase = TRNSITEM_EXE_EQUIP_CONFIRM_YESNO;
            break;
        case TRNSITEM_EXE_EQUIP_CONFIRM_YESNO:
            if (normal_cmd::_KEY_FIELD_CMD_YESNO_ALWAYS(arg, group) == 0) break;
            hukurocommand_onoff(false);
            Show(group, MUID_CURSOR_FOLDER_TAB, false);
            // Yes leaves the packing to WearPassed, which must equip first. No packs here and goes
            // straight to the end.
            if (normal_cmd::GetYesNoAnswer() == normal_cmd::FLD_YESNO_YES) {
                WearPassed(arg, group);
            } else {
                PackBoth(source, destination);
                StartModelCheck(destination);
                s._transfer_item_phase = TRNSITEM_EXE_END;
            }
            break;
        case TRNSITEM_EXE_EQUIPCURSE_MEPLAYING:
        case TRNSITEM_EXE_CURSE_NOTTRNS_MEPLAYING:
            if (normal_cmd::_KEY_FIELD_CMD_CURSEME_WAIT(arg, group) != menu_ctrl::MEKYFUNC_RET_SPCODE_0) break;
            // The END phase is handled by this same function, so the EXE state has to be active
            // again for the clean-up to run.
            arg.pCtrlIF->SetActiveKeyForce("k_field_itemcmd_transfer_exe");
            s._transfer_item_phase = TRNSITEM_EXE_END;
            break;
        case TRNSITEM_EXE_CHECK_FIELD: {
            const menu_mes::MES_CHKSTATE talk = menu_mes::CheckMessageState(Talk(), false, 2);
            if (talk == menu_mes::MES_CHKSTATE::CONTINUE) menu_mes::MessageOkuriSwitch(Talk(), false);
            if (talk == menu_mes::MES_CHKSTATE::END) s._transfer_item_phase = TRNSITEM_EXE_END;
            break;
        }
    }
    return 1;
}

}  // namespace fldcmd_item

// True while the pass message that leads to the wear question is showing. Once the question itself
// is open the phase has moved on, and this is false again.
bool item_transfer::IsConfirmingEquip() {
    return fldcmd_item::state()._transfer_item_phase == fldcmd_item::TRNSITEM_EXE_EQUIP_CONFIRM;
}

}  // namespace kx
