/*
 * Equips, removes and discards an item chosen in the field item list, each as a setup function
 * that acts once and a follow-up that is called until it gives the keys back to the list.
 * Equipping and removing change the save data during setup, and the follow-up then only waits for
 * the model load, the text and the curse jingle. Discarding asks first and deletes later, moving
 * through trush_progress. The steps share the State object and the command's item info, and the
 * two curse values of the sound module carry the message number and the item across the jingle.
 */
#include "app/field/kx_main_save.hpp"
#include "chara/equip_man.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "menu/legacy/fieldcmd/fieldcmd_util.hpp"
#include "menu/legacy/fieldcmd/fldcmd_item_state.hpp"
#include "menu/legacy/fieldcmd/normal_cmd_state.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/kx_menu_sub.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/menuutil.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "sound/front/kx_sound.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"

namespace kx::fldcmd_item {
namespace {

// Modes of NotNeedSheildAera: lend the shield area to a member, or take it back.
constexpr int NSM_ALLOC = 0, NSM_RELEASE = 1;
// 275 units of 16 bytes make 4400 bytes.
constexpr int kShieldUnits = 275;  // the member's shield stack, in units of 16 bytes
constexpr int kUnitBytes = 16;
// Member 0 is exempt from the curse rules: he can replace or take off a cursed item where the
// others are refused.
constexpr int kHero = 0;
// Message numbers for the outcome of an equip or a removal. The dead variants are used when the
// member's HP is below 1.
constexpr int kNotEquipment = 1234, kCannotWear = 1232, kCursedInPlace = 1235, kEquipped = 1230, kEquippedDead = 1231;
constexpr int kRemoved = 1237, kRemovedDead = 1238;
constexpr int kDiscardQuestion = 1010, kDiscarded = 1011, kValuableQuestion = 1013, kCursedDiscard = 1047;
constexpr int kEquipCharacterPart = 1191, kEquipCameraPart = 1192;

CUserData& User() { return kx_main::SaveData().UserData; }
// In this shared record who is the member whose equipment changes, while who_exe and list_no say
// whose list holds the item and where. who_exe can be kBag.
USECMD_ITEM_INFO& Use() { return normal_cmd::state().usecmd_item_info; }
// May be null, so the callers test it before use.
kxCScene* Scene() { return kx_menu::GetCmdEnvInfo().GetScene(); }
CMessage* Talk() { return normal_cmd::TalkMessage(); }

// Accepts a null group and then does nothing, which spares the callers the test.
void Show(CMenuPartsGroupManager* group, int id, bool on) {
    if (group) group->SetVisibilityEx(id, on);
}

// Only weapons and shields count as a change of the field model; other equipment needs no shield
// area and no wait for the jingle.
bool ChangesFieldModel(int item) {
    const ITEMTYPE type = itemdata::GetItemType(item);
    return type == ITEMTYPE_WEP || type == ITEMTYPE_SHIELD;
}

// Starts loading the member's equipment models on the command stack. LoadStep in the follow-up
// functions carries the load on, and LoadEndCheck tells when it has finished. Without a scene
// nothing starts.
void StartModelCheck(int unit, bool shield) {
    if (kxCScene* scene = Scene())
        kx_mainchara::GetEquipListMan().LoadCheck(*scene, unit, *kx_menu::GetCmdEnvInfo().getStack(), true, shield);
}

// Asks for the jingle's mark, not for the sound itself; JingleOver asks whether it can still be
// heard.
bool JingleMarked() { return kx_sound::CurseSePlaying(); }

// True once the jingle has stopped; the music then comes back.
bool JingleOver() {
    // A true answer has an effect, as it ends the jingle, so callers act on it at once. Without a
    // scene there is nothing to wait for, and the state is just initialised.
    kxCScene* const scene = Scene();
    if (scene && kx_sound::CurseSePlayNow(*scene)) return false;
    if (scene)
        kx_sound::CurseMeEnd(*scene);
    else
        kx_sound::CurseMeInit();
    return true;
}

void StartJingle() {
    if (kxCScene* scene = Scene()) kx_sound::CurseMePlay(*scene);
}

// Prepares the names for an equip or removal text: 0 the chosen item, 1 what the member wears in
// that place now, 2 the member. The caller adds the message number. Call it before the equipment
// changes, or name 1 would no longer be the old item.
CFIELD_CMN_TALKMES_INFO ChangeMessage(int item) {
    CFIELD_CMN_TALKMES_INFO info;
    info.SetCharaNameScene(2, Use().who);
    NameItem(info, 0, item);
    NameItem(info, 1, User().GetNowEquipNo(Use().who, user_param::equip_type_convert2(item)));
    return info;
}

// The line width has to be set before the text is put in, so that the text is broken to the
// command window.
void ShowMessage(const CFIELD_CMN_TALKMES_INFO& info, CMenuPartsGroupManager* group) {
    CFIELD_CMN_TALKMES_INFO::SetAutoLinefeedWCommand(Talk());
    info.UpdateMess(Talk(), false);
    Show(group, MUID_FRM_TALKFRM, true);
}

// The message after the jingle: value 0 its number, value 1 the item it names.
void ShowCurseMessage(CMenuPartsGroupManager* group, bool page_feed) {
    CFIELD_CMN_TALKMES_INFO info;
    info.SetMesNo(kx_sound::GetCurseMeValue(0));
    // The same item fills both name slots, so the text finds it whichever of the two it refers to.
    NameItem(info, 0, kx_sound::GetCurseMeValue(1));
    NameItem(info, 1, kx_sound::GetCurseMeValue(1));
    info.SetOkuriFlag(page_feed);
    ShowMessage(info, group);
}

// Builds the text from the item number and owner saved in the state, not from the list, so it
// still works in ThrowAway after the item has been deleted.
CFIELD_CMN_TALKMES_INFO DiscardMessage(int message) {
    CFIELD_CMN_TALKMES_INFO info;
    info.SetMesNo(message);
    info.SetStrPtr(0, lang_func::MakeItemWordString_SGL(state().trush_item_no, state().trush_chara_id));
    GermanItemWordTranslation(info, 0, state().trush_item_no);
    return info;
}

void AskDiscard(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group, CFIELD_CMN_TALKMES_INFO info) {
    // The cursor starts on No, so a hasty confirmation does not discard anything.
    normal_cmd::SetYesNoInitPosition(normal_cmd::FLD_YESNO_NO, info, nullptr);
    normal_cmd::_KEY_FIELD_CMD_YESNO_KEYINIT(arg, group, false, MUID_CURSOR_FOLDER_TAB);
}

// A declined discard goes back to the item list: the command state would run the discard again at once and ask the
// same question for ever.
bool DeclinedDiscard(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    // Any other answer returns false and leaves the screen as it is for the caller to go on with.
    if (normal_cmd::GetYesNoAnswer() != normal_cmd::FLD_YESNO_NO) return false;
    Show(group, MUID_FRM_TALKFRM, false);
    Show(group, MUID_CURSOR_FOLDER_TAB, true);
    arg.pCtrlIF->SetActiveKey("k_fld_itemsel", false);
    return true;
}

// A member's equipped cursed item stays; from the bag nothing is bound by a curse.
bool CurseKeeps(int holder, int slot) { return holder != kBag && kx_menu_sub::check_curse_equip(holder, slot) != 0; }

// Deletes the item and puts up the closing message. The curse check has to be done beforehand,
// since nothing here refuses.
void ThrowAway(CMenuPartsGroupManager* group) {
    State& s = state();
    const USECMD_ITEM_INFO& use = Use();
    // An equipped item is taken off while list_no still points at it, then deleted, and the
    // member's list is packed. The bag wears nothing, so it goes straight to deletion.
    if (use.who_exe != kBag && User().CheckEquipListNo(use.who_exe, use.list_no)) {
        User().RemoveEquip(use.who_exe, use.list_no, false);
        User().DeleteItemOrder(use.who_exe, use.list_no, 1, true);
        User().PartyItemData.PackItem(use.who_exe);
        StartModelCheck(use.who_exe, false);
    } else {
        User().DeleteItemOrder(use.who_exe, use.list_no, 1, true);
    }
    CFIELD_CMN_TALKMES_INFO info = DiscardMessage(kDiscarded);
    info.AddMess();
    normal_cmd::set_talkmess_info(info);
    // No key argument reaches this function, so it builds one with an empty environment just to
    // open the talk window.
    MKEY_FUNC_ARG none(engine::MakeRef<MKEY_CTRL_ENV>(), kx_menu::GetMenuCtrlIF());
    normal_cmd::_KEY_FIELD_CMD_TALKMESS_KEYINIT(none, group);
    Show(group, MUID_CURSOR_FOLDER_TAB, false);
    s.trush_progress = TRUSH_PROG_MESSAGE_MODEL_WAIT;
}

// Nothing is deleted on this path; the refusal text follows once the jingle has ended.
void BeginCurseRefusal() {
    StartJingle();
    state().trush_progress = TRUSH_PROG_CURSE_ME_PLAYING;
}

}  // namespace

// Lends or withdraws the memory for a member's shield model. It returns 0, having done nothing but
// clear the flag, on a map where IsNeedSheidMap holds, and 1 otherwise, even if there was no room.
// Whether memory was really lent is recorded in _equip_shield_used.
int NotNeedSheildAera(int mode, int member) {
    State& s = state();
    s._equip_shield_used = false;
    if (kx_mainchara::IsNeedSheidMap()) return 0;
    if (mode == NSM_RELEASE) {
        // The shield is detached before its memory is withdrawn, so no attached model is left
        // pointing into it.
        if (kxCScene* scene = Scene()) kx_mainchara::KxDeAttachShield(*scene, member);
        kx_mainchara::AllocMainCharaShieldStack(member, BytePtr());
        return 1;
    }
    if (mode == NSM_ALLOC) {
        s._equip_shield_used = true;
        // The area lies wholly in the free rest of the command stack, at its far end, clear of what the stack holds
        // and of the models that the equipment check reads from its first free unit on; without room nothing is lent.
        mgCMemory& stack = *kx_menu::GetCmdEnvInfo().getStack();
        // With 1000 free units the area starts 725 units, or 11600 bytes, past the stack's current
        // address and ends exactly at unit 1000. With 274 free units nothing is lent.
        const int free_units = stack.GetRemain();
        if (free_units >= kShieldUnits)
            kx_mainchara::AllocMainCharaShieldStack(member,
                                                    stack.GetAddress() + (free_units - kShieldUnits) * kUnitBytes);
        else
            s._equip_shield_used = false;
        return 1;
    }
    return 1;
}

void init_equip_model_rotation() { state()._equip_shield_used = false; }
// Releases the area of the member in the command's item info, so who must stay unchanged from the
// equip or removal until this call.
void finish_equip_model_rotation() { NotNeedSheildAera(NSM_RELEASE, Use().who); }

namespace {

// An equip or a removal is told: the model and its camera go, and the item list takes the keys again.
int BackToItemSelection(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    // Must not run while models are still loading, because it takes the shield memory back. Both
    // callers wait for the end of the load first.
    finish_equip_model_rotation();
    Show(group, kEquipCharacterPart, false);
    Show(group, kEquipCameraPart, false);
    fieldcmd_util::UpdateDrawPersonSts();
    Show(group, MUID_CURSOR_FOLDER_TAB, true);
    Show(group, MUID_FRM_TALKFRM, false);
    arg.pCtrlIF->SetActiveKey("k_fld_itemsel", false);
    return 1;
}

}  // namespace

// Tries the cases in order: not equipment, not wearable by this member, a cursed item already in
// place, and then the equip itself. The first two only choose a message and go on through the
// common end with equipped still false.
int _KEY_FIELD_CMD_EQUIP_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager* group) {
    State& s = state();
    // Set early for the cursed-in-place exit below, which loads no model and leaves only the
    // jingle and the text to wait for.
    s._equip_progress = FIELD_EQUIP_PROG_MESWAIT;
    s._equip_curse_delay_flag = s._equip_curse_shield_on = false;
    Show(group, MUID_CURSOR_FOLDER_TAB, false);
    const USECMD_ITEM_INFO& use = Use();
    const int item = ItemAt(use.who_exe, use.list_no);
    const int place = user_param::equip_type_convert2(item);
    CFIELD_CMN_TALKMES_INFO info = ChangeMessage(item);
    kx_sound::SetCurseMeValue(1, 0);
    int sound = menuutil::MENU_SE_OK;
    bool equipped = false;
    if (itemdata::IsEquipWeaponItem(item) == 0) {
        info.SetMesNo(kNotEquipment);
    } else if (itemdata::CheckEquipItemChara(item, use.who) == 0) {
        info.SetMesNo(kCannotWear);
    } else {
        // A cursed item in the same place blocks the change for everyone but member 0. The
        // follow-up shows the refusal after the jingle, from the two values stored here.
        if (use.who != kHero && user_param::NowCurseEquip(use.who, place, false)) {
            kx_sound::SetCurseMeValue(0, kCursedInPlace);
            kx_sound::SetCurseMeValue(1, User().GetNowEquipNo(use.who, place));
            StartJingle();
            return 1;
        }
        // A cursed new item is still put on. Only its message and model are held back until the
        // jingle ends, hence the message number -1 here.
        if (itemdata::IsCheckItemBit(item, itemdata::ITEMBIT_CURSE)) {
            StartJingle();
            kx_sound::SetCurseMeValue(0, menu_mes::GetCurseMesNo(use.who));
            kx_sound::SetCurseMeValue(1, item);
            s._equip_curse_delay_flag = true;
            info.SetMesNo(-1);
        } else {
            // HP 0 gives message 1231, HP 1 or more gives 1230.
            info.SetMesNo(User().GetHp(use.who) < 1 ? kEquippedDead : kEquipped);
        }
        // Zero and above count as success here, whereas RemoveEquip further down must answer more
        // than zero.
        equipped = User().EquipItem(use.who_exe, use.list_no) >= 0;
        sound = menuutil::MENU_SE_EQUIP_HARD;
    }
    s._equip_progress = FIELD_EQUIP_PROG_EQUIPLOADWAIT;
    init_equip_model_rotation();
    s._equipchara_on = false;
    bool shield = false;
    if (equipped && ChangesFieldModel(item)) {
        s._equipchara_on = true;
        // The area is lent for a weapon as well as for a shield. The answer is also kept for the
        // load that starts after a curse jingle.
        shield = NotNeedSheildAera(NSM_ALLOC, use.who) != 0;
        s._equip_curse_shield_on = shield;
    } else {
        s._equip_curse_delay_flag = false;  // only a weapon or a shield waits for the jingle
    }
    if (!s._equip_curse_delay_flag) StartModelCheck(use.who, shield);
    // While a jingle is marked, the window stays closed and no menu sound is played; the follow-up
    // shows the curse text instead.
    if (!JingleMarked()) {
        ShowMessage(info, group);
        menuutil::MenuSePlay(sound);
    }
    return 1;
}

// Waits in two stages: first the jingle with its delayed model load and text, then the load and
// the text together. It returns 1 throughout.
int _KEY_FIELD_CMD_EQUIP_ALWAYS(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    State& s = state();
    // Runs ahead of the jingle test so that a load already begun also advances while the jingle
    // plays.
    if (kxCScene* scene = Scene()) kx_mainchara::GetEquipListMan().LoadStep(*scene);
    if (JingleMarked()) {
        if (!JingleOver()) return 1;
        // The load held back during setup begins now, with the shield answer saved then. Clearing
        // the flag keeps it from starting twice.
        if (s._equip_curse_delay_flag) StartModelCheck(Use().who, s._equip_curse_shield_on);
        s._equip_curse_delay_flag = false;
        ShowCurseMessage(group, Use().who == kHero);
        return 1;
    }
    const menu_mes::MES_CHKSTATE talk = menu_mes::CheckMessageState(Talk(), false, 2);
    if (talk == menu_mes::MES_CHKSTATE::GOPAGE) menu_mes::MessageOkuriSwitch(Talk(), false);
    // LoadEndCheck answers non-zero while the load is still running, so a zero moves the progress
    // on.
    if (s._equip_progress == FIELD_EQUIP_PROG_EQUIPLOADWAIT && !kx_mainchara::GetEquipListMan().LoadEndCheck())
        s._equip_progress = FIELD_EQUIP_PROG_MESWAIT;
    // Both the load and the text must be finished, in whichever order they end.
    if (s._equip_progress != FIELD_EQUIP_PROG_MESWAIT || talk != menu_mes::MES_CHKSTATE::END) return 1;
    return BackToItemSelection(arg, group);
}

// Takes an item off, or refuses with the jingle if it is cursed and the member is not member 0.
// Unlike the equip setup, a refusal does not return early but runs on to the model check with
// removed still false.
int _KEY_FIELD_CMD_REMOVE_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager* group) {
    State& s = state();
    const USECMD_ITEM_INFO& use = Use();
    const int item = ItemAt(use.who_exe, use.list_no);
    CFIELD_CMN_TALKMES_INFO info = ChangeMessage(item);
    Show(group, MUID_CURSOR_FOLDER_TAB, false);
    bool removed = false;
    if (itemdata::IsCheckItemBit(item, itemdata::ITEMBIT_CURSE) && use.who != kHero) {
        StartJingle();
        kx_sound::SetCurseMeValue(0, kCursedInPlace);
        kx_sound::SetCurseMeValue(1, User().GetNowEquipNo(use.who, user_param::equip_type_convert2(item)));
    } else {
        info.SetMesNo(User().GetHp(use.who) < 1 ? kRemovedDead : kRemoved);
        // The text is filled in now, but its window opens only further down, and only when no
        // jingle is marked.
        CFIELD_CMN_TALKMES_INFO::SetAutoLinefeedWCommand(Talk());
        info.UpdateMess(Talk(), false);
        removed = User().RemoveEquip(use.who_exe, use.list_no, true) > 0;
    }
    init_equip_model_rotation();
    s._equipchara_on = false;
    bool shield = false;
    if (removed && ChangesFieldModel(item)) {
        s._equipchara_on = true;
        shield = NotNeedSheildAera(NSM_ALLOC, use.who) != 0;
    }
    // Started whatever the outcome, as the follow-up begins by waiting for the load.
    StartModelCheck(use.who, shield);
    if (!JingleMarked()) Show(group, MUID_FRM_TALKFRM, true);
    s._remove_progress = FIELD_REMOVE_PROG_LOADWAIT;
    return 1;
}

int _KEY_FIELD_CMD_REMOVE_ALWAYS(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    State& s = state();
    if (kxCScene* scene = Scene()) kx_mainchara::GetEquipListMan().LoadStep(*scene);
    if (JingleMarked()) {
        if (!JingleOver()) return 1;
        CFIELD_CMN_TALKMES_INFO info;
        info.SetMesNo(kx_sound::GetCurseMeValue(0));
        // The setup stores only kCursedInPlace as the jingle's message, so one name slot is
        // enough, unlike in ShowCurseMessage.
        NameItem(info, 1, kx_sound::GetCurseMeValue(1));
        ShowMessage(info, group);
        return 1;
    }
    const menu_mes::MES_CHKSTATE talk = menu_mes::CheckMessageState(Talk(), false, 2);
    if (talk == menu_mes::MES_CHKSTATE::CONTINUE) menu_mes::MessageOkuriSwitch(Talk(), false);
    if (s._remove_progress == FIELD_REMOVE_PROG_LOADWAIT && !kx_mainchara::GetEquipListMan().LoadEndCheck())
        s._remove_progress = FIELD_REMOVE_PROG_MESWAIT;
    if (s._remove_progress != FIELD_REMOVE_PROG_MESWAIT || talk != menu_mes::MES_CHKSTATE::END) return 1;
    return BackToItemSelection(arg, group);
}

// Saves owner, position and item number before asking, because the later messages must name the
// item even when the list no longer holds it.
int _KEY_FIELD_CMD_TRUSH_KEYINIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    State& s = state();
    s.trush_chara_id = normal_cmd::now_selected_charaid_itemmode();
    s.trush_item_pos = static_cast<std::int16_t>(now_selected_itemsel_position());
    s.trush_item_no = static_cast<std::int16_t>(ItemAt(s.trush_chara_id, s.trush_item_pos));
    s.trush_progress = TRUSH_PROG_YESNO_1;
    AskDiscard(arg, group, DiscardMessage(kDiscardQuestion));
    return 1;
}

// A plain item goes from the first question to deletion and the closing message. A valuable one
// passes a second question, and a cursed equipped one turns off to the jingle and the refusal.
int _KEY_FIELD_CMD_TRUSH_ALWAYS(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    State& s = state();
    switch (s.trush_progress) {
        case TRUSH_PROG_YESNO_1:
            // Zero means that the question is still open.
            if (normal_cmd::_KEY_FIELD_CMD_YESNO_ALWAYS(arg, group) == 0) return 1;
            Show(group, MUID_FRM_FLD_YESNO_WINDOW, false);
            Show(group, MUID_CURSOR_FOLDER_TAB, false);
            if (DeclinedDiscard(arg, group)) return 1;
            // The curse is tested before the value, so an item that cannot be discarded never
            // leads to the second question.
            if (CurseKeeps(s.trush_chara_id, s.trush_item_pos)) {
                BeginCurseRefusal();
            } else if (itemdata::IsCheckItemBit(s.trush_item_no, itemdata::ITEMBIT_URIGATAI)) {
                CFIELD_CMN_TALKMES_INFO info;
                info.SetMesNo(kValuableQuestion, true);
                NameItem(info, 0, s.trush_item_no);
                AskDiscard(arg, group, info);
                s.trush_progress = TRUSH_PROG_YESNO_URIGATAI;
            } else {
                ThrowAway(group);
            }
            return 1;
        case TRUSH_PROG_YESNO_URIGATAI:
            if (normal_cmd::_KEY_FIELD_CMD_YESNO_ALWAYS(arg, group) == 0) return 1;
            Show(group, MUID_FRM_FLD_YESNO_WINDOW, false);
            Show(group, MUID_CURSOR_FOLDER_TAB, false);
            if (DeclinedDiscard(arg, group)) return 1;
            // The curse is tested again before deleting, this time with the holder and position
            // from the command's item info, which ThrowAway uses too.
            if (CurseKeeps(Use().who_exe, Use().list_no))
                BeginCurseRefusal();
            else
                ThrowAway(group);
            return 1;
        case TRUSH_PROG_CURSE_ME_PLAYING: {
            if (!JingleOver()) return 1;
            CFIELD_CMN_TALKMES_INFO info;
            info.SetMesNo(kCursedDiscard, true);
            NameItem(info, 0, s.trush_item_no);
            // Hands the refusal over to the general talk step, which is given the item list as the
            // place to return to.
            normal_cmd::SetTalkFunc(info, "k_fld_itemsel", false, normal_cmd::_TALKMES_RETKEY_FLDMAIN, true);
            return 1;
        }
        case TRUSH_PROG_MESSAGE_MODEL_WAIT:
            // The list gets the keys back only when the model load and the closing message are
            // both done.
            if (kx_mainchara::GetEquipListMan().LoadEndCheck()) return 1;
            if (menu_mes::CheckMessageState(Talk(), false, 2) != menu_mes::MES_CHKSTATE::END) return 1;
            Show(group, MUID_CURSOR_FOLDER_TAB, true);
            arg.pCtrlIF->SetActiveKey("k_fld_itemsel", false);
            return 1;
    }
    return 1;
}

}  // namespace kx::fldcmd_item
