#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "menu/legacy/menu_parts_ctrl_if.hpp"

namespace kx {

class CMessage;
class CMenuPartsGroupManager;

/// One message of the field commands' talk window: its number or ready text, and what its tags show.
class CFIELD_CMN_TALKMES_INFO {
public:
    static constexpr int kSlots = 16;
    static constexpr int CMN_TALKMES_INFO_STRBODY_NUM = 2;
    static constexpr int kUnset = -9999;

    CFIELD_CMN_TALKMES_INFO() { Init(kUnset); }
    /// The message `mess_id`, no text, no flags, every slot unset and both bodies free.
    void Init(int mess_id);
    /// With `append`, the text is added to the window's; nothing here clears that again.
    void SetMesNo(int mess, bool append = false);
    void AddMess() { add_message = true; }
    void SetMesString(std::u16string buf) { mess_buff = std::move(buf); }
    void SetItemNo(int no, int i_no);
    void SetValue(int no, int value, int digits);
    void SetStrPtr(int no, std::optional<std::u16string> text);
    /// Binds the first free body of the two to text slot `no`; nothing when both are taken or there is no text.
    void SetStrBody(int no, const std::optional<std::u16string>& text);
    /// Item slot `no` shows the name of scene character `unit_no`, or of the member at party order `party_no`.
    void SetCharaNameScene(int no, int unit_no);
    void SetCharaNameParty(int no, int party_no);
    /// Item slot `no` shows the item's name; text slot `str_no` holds the name itself, or one space without one.
    void SetGameItemNo(int no, int item);
    void SetGameItemString(int str_no, int item);
    void SetOkuriFlag(bool flag) { add_okuri = flag; }
    bool IsDataEnable() const { return mess_no >= 0; }
    static void SetAutoLinefeedWCommand(CMessage* message);
    /// Shows the message in `message`: afresh, or added to what it shows with `append` or `add_message`.
    void UpdateMess(CMessage* message, bool append) const;
    void CopyTo(CFIELD_CMN_TALKMES_INFO& dst) const { dst = *this; }

    std::optional<std::u16string> mess_buff;
    std::int32_t mess_no = kUnset;
    std::array<std::int32_t, kSlots> item_no{};
    std::array<std::int32_t, kSlots> value{};
    std::array<std::int32_t, kSlots> value_digit{};
    std::array<std::optional<std::u16string>, kSlots> str;
    std::array<std::int8_t, CMN_TALKMES_INFO_STRBODY_NUM> _temp_no{};
    std::array<std::u16string, CMN_TALKMES_INFO_STRBODY_NUM> _temp_buff;
    bool add_okuri = false;
    bool add_message = false;
};

/// The field commands' one pending talk message, with the state to enter once it has been read.
class C_KEY_FIELD_CMD_TALKMESS {
public:
    /// Called when the message has been read, before the state changes; its result is dropped.
    using TALKMES_RETKEY = int (*)(CMenuPartsGroupManager* group);

    C_KEY_FIELD_CMD_TALKMESS() { Init(); }
    void Init() {
        m_mesinfo.Init(CFIELD_CMN_TALKMES_INFO::kUnset);
        m_next_key.clear();
        m_reset = false;
        m_reset_func = nullptr;
    }
    void UpdateMess(CMessage* message, bool add) const { m_mesinfo.UpdateMess(message, add); }
    void SetOkuriFlag(bool flag) { m_mesinfo.SetOkuriFlag(flag); }
    static void SetAutoLinefeedWCommand(CMessage* message) {
        CFIELD_CMN_TALKMES_INFO::SetAutoLinefeedWCommand(message);
    }
    bool IsDataEnable() const { return m_mesinfo.IsDataEnable(); }
    void SetNextKey(std::string_view key, bool reset) {
        m_next_key = key;
        m_reset = reset;
    }

    CFIELD_CMN_TALKMES_INFO m_mesinfo;
    std::string m_next_key;
    bool m_reset = false;
    TALKMES_RETKEY m_reset_func = nullptr;
};

/// Nothing creates one.
class C_KEY_FIELD_CMD_TALKMESS_YESNO : public C_KEY_FIELD_CMD_TALKMESS {};

namespace normal_cmd {

/// The pending talk message of the field commands.
C_KEY_FIELD_CMD_TALKMESS& field_cmn_messinfo();
/// The talk window's message: the command manager's analysis window, or null before the menus load.
CMessage* TalkMessage();

/// Shows message `number` in the window, or an empty text when its table lacks the number.
void MakeTalkText(CMessage* message, int number, bool append);
/// The number that the talk window was last asked to show, whether its table has it or not.
int LastTalkMessage();
void set_talkmess_info(const CFIELD_CMN_TALKMES_INFO& info);
/// Makes `info` the pending message, to be followed by state `next`; with `to_talkfunc` "k_fld_talk" shows it now.
void SetTalkFunc(const CFIELD_CMN_TALKMES_INFO& info, std::string_view next, bool reset,
                 C_KEY_FIELD_CMD_TALKMESS::TALKMES_RETKEY func, bool to_talkfunc);
/// The same, switching the given controller (when there is one) to "k_fld_talk".
void SetTalkFuncExt(const CFIELD_CMN_TALKMES_INFO& info, std::string_view next, bool reset,
                    C_KEY_FIELD_CMD_TALKMESS::TALKMES_RETKEY func, CMenuPartsCtrlIF* controller);
void SetTalkMessAfterClose(bool flag);
void SetTalkMessOkuriSound(int bits);
void CancelTalkInfoClear();
void SetYesNoInitPosition(int pos, const CFIELD_CMN_TALKMES_INFO& info, C_KEY_FIELD_CMD_TALKMESS::TALKMES_RETKEY func);
/// 0 yes, 1 no.
int GetYesNoAnswer();
void SetOnOffYesNoFrame(CMenuPartsGroupManager* group, bool flag);
void SetOnOffYesNoFrame(bool flag);
inline void SetYesNoGyouColor(int /*row*/) {}
/// The pending message becomes `info` with its next state; the state does not change.
void SetCurseMesInitPosition(const CFIELD_CMN_TALKMES_INFO& info, std::string_view next, bool reset,
                             C_KEY_FIELD_CMD_TALKMESS::TALKMES_RETKEY func);

/// Shows the pending question and remembers the cursor part; 1.
int _KEY_FIELD_CMD_YESNO_KEYINIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group, bool append, int cursor_id);
/// 1 once the question is answered, else 0.
int _KEY_FIELD_CMD_YESNO_ALWAYS(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group);

}  // namespace normal_cmd
}  // namespace kx
