/*
 * Holds the field commands' one pending talk message and runs it through the talk window. A caller
 * fills a CFIELD_CMN_TALKMES_INFO, a setter such as SetTalkFunc copies it into the state shared
 * through st(), and the key handlers write it into the CMessage from TalkMessage and poll until it
 * has been read. FinishTalk then calls the return function and enters the next state. The yes/no
 * question uses the same pending message but leaves the change of state to its caller, which runs
 * _KEY_FIELD_CMD_YESNO_KEYINIT once and then _KEY_FIELD_CMD_YESNO_ALWAYS until it returns 1.
 */
#include "menu/legacy/fieldcmd/field_talk_mes.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "menu/legacy/fieldcmd/normal_cmd_state.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "port/debug.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "sound/front/kx_sound.hpp"
#include "text/message.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

constexpr int kTalkFrame = MUID_FRM_TALKFRM;
constexpr int kYesNoFrame = MUID_FRM_FLD_YESNO_WINDOW;
constexpr int kYesNoList = MUID_FLD_YESNO_WINDOW_FONT;
constexpr int kYesNoCursorX = -33, kYesNoCursorY = -2;
constexpr int kYesNoCaptions[] = {60400, 60401};  // common messages

normal_cmd::State& st() { return normal_cmd::state(); }

void ShowPart(CMenuPartsGroupManager* group, int id, bool on) {
    if (group) group->SetVisibilityEx(id, on);
}

}  // namespace

void CFIELD_CMN_TALKMES_INFO::Init(int mess_id) {
    mess_no = mess_id;
    mess_buff.reset();
    add_okuri = add_message = false;
    item_no.fill(kUnset);
    value.fill(kUnset);
    value_digit.fill(-1);
    str.fill(std::nullopt);
    // -1 marks a body as free: SetStrBody looks for it and UpdateMess skips it.
    _temp_no.fill(-1);
    for (std::u16string& body : _temp_buff) body.clear();
}

void CFIELD_CMN_TALKMES_INFO::SetMesNo(int mess, bool append) {
    mess_no = mess;
    if (append) add_message = true;
}

void CFIELD_CMN_TALKMES_INFO::SetItemNo(int no, int i_no) {
    if (engine::HasIndex(item_no, no)) item_no[static_cast<std::size_t>(no)] = i_no;
}

void CFIELD_CMN_TALKMES_INFO::SetValue(int no, int v, int digits) {
    if (!engine::HasIndex(value, no)) return;
    value[static_cast<std::size_t>(no)] = v;
    value_digit[static_cast<std::size_t>(no)] = digits;
}

void CFIELD_CMN_TALKMES_INFO::SetStrPtr(int no, std::optional<std::u16string> text) {
    if (engine::HasIndex(str, no)) str[static_cast<std::size_t>(no)] = std::move(text);
}

// A body stays bound until Init. UpdateMess lays the bodies over the texts of SetStrPtr in order,
// so a body wins over such a text in the same slot, and of two bodies bound to slot 3 the second
// one shows.
void CFIELD_CMN_TALKMES_INFO::SetStrBody(int no, const std::optional<std::u16string>& text) {
    if (!text || !engine::HasIndex(str, no)) return;
    for (std::size_t body = 0; body < _temp_no.size(); ++body) {
        if (_temp_no[body] >= 0) continue;
        _temp_no[body] = static_cast<std::int8_t>(no);
        _temp_buff[body] = *text;
        return;
    }
}

void CFIELD_CMN_TALKMES_INFO::SetCharaNameScene(int no, int unit_no) {
    SetItemNo(no, menu_mes::GetKXCharacterNameID(unit_no));
}

void CFIELD_CMN_TALKMES_INFO::SetCharaNameParty(int no, int party_no) {
    SetCharaNameScene(no, kx_main::SaveData().UserData.GetPartyOrder(party_no));
}

void CFIELD_CMN_TALKMES_INFO::SetGameItemNo(int no, int item) { SetItemNo(no, itemdata::GetItemNameSystemNo(item)); }

void CFIELD_CMN_TALKMES_INFO::SetGameItemString(int str_no, int item) {
    std::u16string name;
    itemdata::GetItemNameString(item, name);
    SetStrPtr(str_no, name.empty() ? u" " : name);
}

void CFIELD_CMN_TALKMES_INFO::SetAutoLinefeedWCommand(CMessage* message) {
    if (message) message->SetAutoLinefeedW();
}

// The item, value and text slots are all written before the text is made, so that its tags find
// this message's values. A null message does nothing.
void CFIELD_CMN_TALKMES_INFO::UpdateMess(CMessage* message, bool append) const {
    if (!message) return;
    for (int i = 0; i < kSlots; ++i) message->SetItemNo(i, item_no[static_cast<std::size_t>(i)]);
    for (int i = 0; i < kSlots; ++i)
        message->SetValue(i, value[static_cast<std::size_t>(i)], value_digit[static_cast<std::size_t>(i)]);
    // Works on a copy, since the bodies are laid over the texts only for this call and the info
    // itself stays as it is.
    std::array<std::optional<std::u16string>, kSlots> texts = str;
    for (std::size_t body = 0; body < _temp_no.size(); ++body)
        if (_temp_no[body] >= 0) texts[static_cast<std::size_t>(_temp_no[body])] = _temp_buff[body];
    for (int i = 0; i < kSlots; ++i) {
        const auto& text = texts[static_cast<std::size_t>(i)];
        // An unset slot is written too, so that no text of an earlier message stays in it.
        message->SetStr(i, text ? MaybeTextView(*text) : MaybeTextView(u""));
    }
    menu_mes::MessageOkuriSwitch(message, add_okuri);
    message->mMakeMesNo = CMessage::MAKE_MSG_NO_INVALID;
    const bool add = append || add_message;
    // Ready text wins over the number, and then LastTalkMessage keeps the number of an earlier
    // message.
    if (!mess_buff) {
        normal_cmd::MakeTalkText(message, mess_no, add);
    } else if (add) {
        message->MakeMesWinAdd(MaybeTextView(*mess_buff));
    } else {
        message->MakeMesWin(MaybeTextView(*mess_buff));
    }
}

namespace normal_cmd {

C_KEY_FIELD_CMD_TALKMESS& field_cmn_messinfo() { return st().field_cmn_messinfo; }

int LastTalkMessage() { return st().last_talk_mes_no; }

void MakeTalkText(CMessage* message, int number, bool append) {
    if (!message) return;
    st().last_talk_mes_no = number;
    // A number that the window's table lacks would stop the game: it shows an empty text, which a tap ends.
    if (!message->CheckMesNo(number)) {
        if (append)
            message->MakeMesWinAdd(MaybeTextView(u""));
        else
            message->MakeMesWin(MaybeTextView(u""));
        return;
    }
    if (append)
        message->MakeMesWinAdd(number);
    else
        message->MakeMesWin(number);
}

CMessage* TalkMessage() {
    const engine::Ref<CKXCommandManager>& manager = kx_menu::state().KxCommand;
    if (!manager) return nullptr;
    // The talk window shows on the message window: its message moves there as soon as it is asked for, or the first
    // message after the commands open would wait for a tap on a window that never opened.
    CMessage* const message = &manager->AnalyzeMes[0];
    CMenuPartsGroupManager::SetControlAssignMessCls(message);
    return message;
}

// Init also clears the next state and the return function, so callers set those after this call.
// `info` must not be the pending message itself, which Init would empty before the copy.
void set_talkmess_info(const CFIELD_CMN_TALKMES_INFO& info) {
    st().field_cmn_messinfo.Init();
    info.CopyTo(st().field_cmn_messinfo.m_mesinfo);
}

// The message, next state and return function are stored before the switch, because the handlers
// of "k_fld_talk" read them from the shared state. Without `to_talkfunc` the message only waits
// there.
void SetTalkFunc(const CFIELD_CMN_TALKMES_INFO& info, std::string_view next, bool reset,
                 C_KEY_FIELD_CMD_TALKMESS::TALKMES_RETKEY func, bool to_talkfunc) {
    set_talkmess_info(info);
    st().field_cmn_messinfo.SetNextKey(next, reset);
    st().field_cmn_messinfo.m_reset_func = func;
    if (to_talkfunc) kx_menu::GetMenuCtrlIF()->SetActiveKey("k_fld_talk", false);
    if (!next.empty()) Debug::Log(std::string("SetTalkFunc:") + std::string(next) + "\n");
}

void SetTalkFuncExt(const CFIELD_CMN_TALKMES_INFO& info, std::string_view next, bool reset,
                    C_KEY_FIELD_CMD_TALKMESS::TALKMES_RETKEY func, CMenuPartsCtrlIF* controller) {
    set_talkmess_info(info);
    st().field_cmn_messinfo.SetNextKey(next, reset);
    st().field_cmn_messinfo.m_reset_func = func;
    if (controller) controller->SetActiveKey("k_fld_talk", false);
    if (!next.empty()) Debug::Log(std::string("SetTalkFuncExt:") + std::string(next) + "\n");
}

// The key init of "k_fld_talk" puts these three settings back to false, 2 and false, so a call
// made before it is lost for that message. With true here the talk frame stays shown once the
// message has been read.
void SetTalkMessAfterClose(bool flag) { st().talkmess_end_windowclose_flag = flag; }
void SetTalkMessOkuriSound(int bits) { st().talkmess_mess_okuri_snd = bits; }
void CancelTalkInfoClear() { st().field_talkinfo_crear_cancel = true; }

// `pos` is the row the cursor starts on, used once the question has been read. The pending message
// loses its next state and return function here, so the question's caller decides what follows.
void SetYesNoInitPosition(int pos, const CFIELD_CMN_TALKMES_INFO& info, C_KEY_FIELD_CMD_TALKMESS::TALKMES_RETKEY) {
    st()._yesno_init_position = pos;
    set_talkmess_info(info);
}

// Keeps the previous question's answer until a new button press is taken, so it counts only after
// _KEY_FIELD_CMD_YESNO_ALWAYS has returned 1.
int GetYesNoAnswer() { return st()._yesno_answer; }

void SetOnOffYesNoFrame(CMenuPartsGroupManager* group, bool flag) { ShowPart(group, kYesNoFrame, flag); }
void SetOnOffYesNoFrame(bool flag) { SetOnOffYesNoFrame(menu_base::GetMenuPartsMan(), flag); }

void SetCurseMesInitPosition(const CFIELD_CMN_TALKMES_INFO& info, std::string_view next, bool reset,
                             C_KEY_FIELD_CMD_TALKMESS::TALKMES_RETKEY func) {
    set_talkmess_info(info);
    st().field_cmn_messinfo.SetNextKey(next, reset);
    st().field_cmn_messinfo.m_reset_func = func;
}

// "k_fld_talk": shows the pending message and waits until it has been read.

int _KEY_FIELD_CMD_TALKMESS_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager* group) {
    ShowPart(group, kTalkFrame, true);
    CMessage* const message = TalkMessage();
    C_KEY_FIELD_CMD_TALKMESS::SetAutoLinefeedWCommand(message);
    st().field_cmn_messinfo.UpdateMess(message, false);
    st().talkmess_mess_okuri_snd = 2;
    st().talkmess_end_windowclose_flag = false;
    st().field_talkinfo_crear_cancel = false;
    return 1;
}

// The message has been read: the return function runs, then the next state is entered.
int FinishTalk(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group, bool keep_frame) {
    ShowPart(group, kTalkFrame, keep_frame);
    C_KEY_FIELD_CMD_TALKMESS& talk = st().field_cmn_messinfo;
    // Copied first, because the return function may make another message pending and so overwrite
    // both; the state entered is still the one set for the message just read.
    const std::string next = talk.m_next_key;
    const bool reset = talk.m_reset;
    if (talk.m_reset_func) talk.m_reset_func(group);
    if (arg.pCtrlIF) arg.pCtrlIF->SetActiveKey(next, reset);
    return menu_ctrl::MEKYFUNC_RET_SPCODE_0;
}

int _KEY_FIELD_CMD_TALKMESS_MES_NEXT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    if (menu_mes::CheckMessageState(TalkMessage(), false, st().talkmess_mess_okuri_snd) != menu_mes::MES_CHKSTATE::END)
        return 1;
    // Read before FinishTalk, so CancelTalkInfoClear counts only when called while the message is
    // up; a call from the return function comes too late. Without it, the Init below also wipes a
    // message that the return function made pending.
    const bool keep = st().field_talkinfo_crear_cancel;
    const int result = FinishTalk(arg, group, st().talkmess_end_windowclose_flag);
    if (!keep) st().field_cmn_messinfo.Init();
    st().field_talkinfo_crear_cancel = false;
    return result;
}

// Only starts the sound; the wait handler shows the message after it.
int _KEY_FIELD_CMD_CURSEME_INIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) {
    if (kxCScene* scene = kx_menu::GetCmdEnvInfo().GetScene()) kx_sound::CurseMePlay(*scene);
    return 1;
}

// Works in two phases told apart by CurseSePlaying: first the sound runs without new text, then
// the message is polled until it has been read. The call that ends the sound also shows the
// message, and reading starts with a later call.
int _KEY_FIELD_CMD_CURSEME_WAIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    CMessage* const message = TalkMessage();
    if (kx_sound::CurseSePlaying()) {
        kxCScene* const scene = kx_menu::GetCmdEnvInfo().GetScene();
        if (scene && kx_sound::CurseSePlayNow(*scene)) return 1;
        if (scene)
            kx_sound::CurseMeEnd(*scene);
        else
            kx_sound::CurseMeInit();
        // Only a message number of 0 or more counts as data, so ready text alone, with the number
        // left at -9999, ends the state here without FinishTalk.
        if (!st().field_cmn_messinfo.IsDataEnable()) return menu_ctrl::MEKYFUNC_RET_SPCODE_0;
        C_KEY_FIELD_CMD_TALKMESS::SetAutoLinefeedWCommand(message);
        st().field_cmn_messinfo.UpdateMess(message, false);
        ShowPart(group, kTalkFrame, true);
        return 1;
    }
    const menu_mes::MES_CHKSTATE answer = menu_mes::CheckMessageState(message, false, 2);
    if (answer == menu_mes::MES_CHKSTATE::GOPAGE) menu_mes::MessageOkuriSwitch(message, false);
    if (answer != menu_mes::MES_CHKSTATE::END) return 1;
    const int result = FinishTalk(arg, group, false);
    // Unlike "k_fld_talk", this clears the pending message whatever CancelTalkInfoClear has set.
    st().field_cmn_messinfo.Init();
    return result;
}

// The yes/no question, run from the handlers of the states that ask one.

int _KEY_FIELD_CMD_YESNO_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager* group, bool /*append*/, int cursor_id) {
    ShowPart(group, kTalkFrame, true);
    CMessage* const message = TalkMessage();
    C_KEY_FIELD_CMD_TALKMESS::SetAutoLinefeedWCommand(message);
    st().field_cmn_messinfo.UpdateMess(message, false);
    // _KEY_FIELD_CMD_YESNO_ALWAYS leaves the progress at 1, so each question needs this call
    // first.
    st()._yesno_progress = 0;
    st().field_yesno_cursor_id = cursor_id;
    // A button pressed for an earlier question would otherwise answer this one at once.
    MessageWindowControl::LastSelectButton = MessageWindowControl::INVALID_SELECT_BUTTON;
    return 1;
}

// Progress 0 waits for the question to be read, then shows the frame, cursor and buttons and still
// returns 0, so a button is looked at from the next call on; progress 1 waits for that button.
int _KEY_FIELD_CMD_YESNO_ALWAYS(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    if (st()._yesno_progress == 0) {
        if (menu_mes::CheckMessageState(TalkMessage(), true, 2) != menu_mes::MES_CHKSTATE::END) return 0;
        st()._yesno_progress = 1;
        SetOnOffYesNoFrame(group, true);
        if (arg.p_now) {
            arg.p_now->pos.y = static_cast<std::int16_t>(st()._yesno_init_position);
            arg.p_now->wpos.y = 0;
            arg.ChangeGridLimit(MKEY_SELDIF_Y, 1);
        }
        ShowPart(group, st().field_yesno_cursor_id, true);
        if (group)
            group->SyncPositionMes(kYesNoList, st()._yesno_init_position, st().field_yesno_cursor_id, kYesNoCursorX,
                                   kYesNoCursorY);
        // On the phone the question is answered by the message window's own two buttons, which it shows once the
        // question has been read; without them nothing could answer it.
        MessageWindowUtility::ChangeStyle(MessageWindow::Style::MessageWithSelect2);
        MessageWindowUtility::SetButtonString(MessageWindow::Style::MessageWithSelect2, kYesNoCaptions);
        return 0;
    }
    const int button = MessageWindowControl::LastSelectButton;
    if (button == MessageWindowControl::INVALID_SELECT_BUTTON) return 0;
    // Button 0 carries the first of the two captions; any other value counts as no.
    st()._yesno_answer = button == 0 ? FLD_YESNO_YES : FLD_YESNO_NO;
    SetOnOffYesNoFrame(group, false);
    MessageWindowUtility::ChangeStyle(MessageWindow::Style::MessageClick);
    return 1;
}

}  // namespace normal_cmd
}  // namespace kx
