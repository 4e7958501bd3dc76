// Making the texts of the scene's messages, filling the slots that their tags read, and watching how far they have got.
// A script waits for a message by asking again each frame; only _ANY_TAP_WAIT waits by itself.
#include "alchemy/kx_renkin.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/input/game_input_manager.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "engine/core/text.hpp"
#include "engine/core/trace.hpp"
#include "event/commands/command_set.hpp"
#include "event/commands/file_read.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/file.hpp"
#include "port/mg_memory.hpp"
#include "port/pack_file.hpp"
#include "save/itemdata.hpp"
#include "script/event_script.hpp"
#include "script/script_func.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"
#include "ui/message/entry/i_select3over_ui.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

// Handlers for the script commands that make a scene's messages and follow their progress. Nearly
// all of them take a slot number first, find its CMessage through GetMes, read further arguments
// from the ScriptCall in order, and write any answer back into the same call. Text comes from a
// file that _LOAD_MES puts into an event stack, from the script's own table, or from a string in
// the call. The handlers are reached through the table that MessageCommands returns.
constexpr int kStringSlots = 28, kValueSlots = 20;
/// What _GET_MES_STATUS says once the player has walked away from the message.
constexpr int kLeftByPlayer = 10;

// The numbers are the kinds a script passes to _MES_SE_PLAY, and the first two are also the sound
// numbers handed to sndSePlay, so reordering them changes both.
enum SeKind { kPageSe, kCloseSe, kQuietSe, kQuietSe2 };

CMessage& RequireMes(const ScriptCall& call, int slot) { return call.Require(GetMes(slot), "No Message"); }

/// The loaded text file's message of that number, or nothing.
MaybeText FileMessage(const CMessage& mes, int number) {
    // The buffer is dereferenced without a test, so a caller must first make sure that a file is
    // loaded, as _MES_MAKE and _MES_MAKE_ADD do.
    return CMessage::GetBuffMesIdPtr(*mes.GetMesFileBuff(), number);
}

// Making texts.

void _MES_MAKE(ScriptCall& call) {
    const int slot = call.Int();
    CMessage& mes = call.Require(GetMes(slot), "No Message mes_cls_no={}", slot);
    if (call.IsString()) call.Fail("String Message command not ready");
    if (!call.IsInt()) call.Fail("Invalid message type [{}]", static_cast<int>(call.Type()));
    const int number = call.Int();
    // With -1, or with no file of at least one byte, the bare number goes to the message. Past
    // this line FileMessage has a buffer to read.
    if (number == -1 || !mes.GetMesFileBuff() || mes.GetMesFileSize() < 1) return mes.MakeMesWin(number);

    const MaybeText text = FileMessage(mes, number);
    engine::trace::Line(engine::trace::Channel::Talk, "message {} in slot {}{}", number, slot, text ? "" : ", no text");
    // A number that the file does not have still reaches MakeMesWin, with nothing as its text; the
    // trace line is the only sign of it.
    mes.SetMesMakePtr(text);
    mes.MakeMesWin(text ? MaybeTextView(*text) : std::nullopt);
}

void _MES_MAKE_ADD(ScriptCall& call) {
    CMessage& mes = call.Require(GetMes(call.Int()), "Message is NULL");
    if (call.IsString()) return mes.MakeMesWin2(engine::ToUtf16(call.String()));
    if (!call.IsInt()) return;
    const int number = call.Int();
    if (number == -1) return mes.MakeMesWinAdd(-1);
    // A missing file is treated as in _MES_MAKE, but a buffer with a size of 0 fails on the next
    // line instead of falling back to the bare number.
    if (!mes.GetMesFileBuff() || mes.GetMesFileSize() < 0) return mes.MakeMesWin(number);
    if (mes.GetMesFileSize() == 0) call.Fail("Message is NULL");

    const MaybeText text = FileMessage(mes, number);
    mes.MakeMesWin2(text ? MaybeTextView(*text) : std::nullopt);
}

/// From the script's own text table, as a new message or as more of the current one.
void MakeFromScriptText(ScriptCall& call, bool continued) {
    const auto [slot, number] = call.Read<int, int>();
    CMessage& mes = call.Require(GetMes(slot), " GetMes() fail mes_win_no={}", slot);
    const std::optional<std::u16string> text = ScriptFunc::GetScriptText(number);
    if (!text || text->empty()) call.Fail(" GetScriptText() fail mes_no={}", number);
    continued ? mes.MakeMesWin2Add(*text) : mes.MakeMesWin2(*text);
}

void _MES_MAKE_ST(ScriptCall& call) { MakeFromScriptText(call, false); }
void _MES_MAKE_ADD_ST(ScriptCall& call) { MakeFromScriptText(call, true); }

// Takes the message slot, the event stack to load into and the file name. The message is left
// pointing into that stack, so the block must stay there while the message reads it.
void _LOAD_MES(ScriptCall& call) {
    CMessage& mes = call.Require(GetMes(call.Int()), "No Message");
    const int stackSlot = call.Int();
    // A negative stack number takes the file away from the message, and the name is not read.
    if (stackSlot < 0) return mes.SetMesFileBuff(std::nullopt);

    const std::string name = call.String();
    const FileBytePtr pack =
        NeedLoadBGBuff(call, lang_func::ConvertLanguageFilePath(EVENT_TEXT_PACK_FILE_NAME), "Load error");
    std::string folder, fileName;
    file::DivPathName(name, folder, fileName);
    // The language's text pack is searched first, by the file name without its folder. Only when
    // it has no such entry is the full name loaded as a file of its own.
    FileBytePtr entry = file::GetPackFile(pack, fileName);
    if (entry.isNull()) entry = NeedLoadBGBuff(call, name, "no data");

    mgCStack* stack = EventStack(call, stackSlot);
    if (!stack) call.Fail("Stack empty");
    stack->Align64();
    const int size = entry.filesize;
    // Counts units of 16 bytes, one more than the whole ones in the file: 33 bytes give 3 units
    // and an exact 32 also give 3, so there is spare room after the text and an empty file still
    // gets a block.
    const int units = size / 16 + 1;
    // A block that does not fit is refused here rather than let run past the stack's end.
    const BytePtr block = stack->AllocTest(units) ? stack->Alloc(units) : BytePtr();
    if (block.isNull() || !block.Has(size)) call.Fail("Memory alloc error");
    block.Write(entry.Span(size));
    mes.SetMesFileBuff(block, size);
}

// Filling the slots.

void _SET_MES_STR(ScriptCall& call) {
    CMessage& mes = RequireMes(call, call.Int());
    const int index = call.Int();
    // Scripts count from 1, so index 28 fills slot 27. Index 0 or 29, or an argument that is
    // missing or not a string, changes nothing and raises no error.
    if (index < 1 || index > kStringSlots || !call.Has() || !call.IsString()) return;
    mes.SetStr(index - 1, engine::ToUtf16(call.String()));
}

void _SET_MES_ITEM(ScriptCall& call) {
    const auto [slot, index, item] = call.Read<int, int, int>();
    RequireMes(call, slot).SetItemNo(index - 1, itemdata::GetItemNameSystemNo(item));
}

void _SET_MES_ITEM_DIRECT(ScriptCall& call) {
    CMessage& mes = RequireMes(call, call.Int());
    const auto [index, number] = call.Read<int, int>();
    mes.SetItemNo(index - 1, number);
}

void _SET_MES_VALUE(ScriptCall& call) {
    const auto [slot, index, value] = call.Read<int, int, int>();
    CMessage& mes = RequireMes(call, slot);
    // Index 0 uses the form of SetValue that names no slot; 1 to 20 become slots 0 to 19, and
    // other indices do nothing.
    if (index == 0) mes.SetValue(value);
    if (index >= 1 && index <= kValueSlots) mes.SetValue(index - 1, value);
}

void _SET_MES_STR_MONS_TEAM(ScriptCall& call) {
    const int slot = call.Int();
    CMessage& mes = call.Require(GetMes(slot), " GetMes() fail mes_win_no={}", slot);
    const int index = call.Int();
    const int team = call.Int();
    mes.SetStr(index - 1, kx_main::SaveData().MonsterTeam.GetTeamName(team));
}

void _SET_MES_RECIPE(ScriptCall& call) {
    const auto [slot, recipe] = call.Read<int, int>();
    std::array<std::u16string, 4> words;
    // The clamp keeps the loop inside the four words: a count of 6 would fill four slots, a
    // negative one none. The script gets the clamped count.
    const int count = std::clamp(kx_renkin::GetRecipeHintTango(recipe, words), 0, engine::Count(words));
    CMessage& mes = call.Require(GetMes(slot), " GetMes( mesid) fail mesid={}", slot);
    for (int i = 0; i < count; ++i) mes.SetStr(i, words[i]);
    call.Write(count);
}

// Closing and progress.

void _MES_CLOSE(ScriptCall& call) {
    const int slot = call.Int();
    CMessage* mes = GetMes(slot);
    engine::trace::Line(engine::trace::Channel::Talk, "message slot {} {}", slot,
                        mes && mes->GetWindowCloseFlg() ? "closed" : "left open");
    // A missing message, or one that may not close, is passed over without an error. Scripts give
    // the permission through MayClose of _SET_MES_ETC.
    if (mes && mes->GetWindowCloseFlg()) mes->CloseMesWin();
}

void _MES_NEXTPAGE(ScriptCall& call) { RequireMes(call, call.Int()); }

/// Writes whether the message is in `state`.
template <CMessage::MessageState state>
void CheckState(ScriptCall& call) {
    const CMessage& mes = RequireMes(call, call.Int());
    call.Write(mes.State() == state);
}

/// No message is ever in state 0, so this always says no.
void _CHECK_MES(ScriptCall& call) {
    RequireMes(call, call.Int());
    call.Write(false);
}

void _CHECK_MES_NO(ScriptCall& call) {
    // argc counts the place of the result too: slot, number and answer make 3.
    if (call.argc != 3) call.Fail(" Invalid argc={}", call.argc);
    const int slot = call.Int();
    const CMessage& mes = call.Require(GetMes(slot), " GetMes( mes_id) fail mes_id={}", slot);
    const int number = call.Int();
    call.Write(mes.CheckMesNo(number));
}

void _GET_MES_STATUS(ScriptCall& call) {
    const CMessage& mes = RequireMes(call, call.Int());
    // The slot was checked first, so a missing message is an error even after the player has left.
    // Only then does mesExit outrank the message's own state.
    call.Write(ScriptFunc::Runner().mesExit == 1 ? kLeftByPlayer : static_cast<int>(mes.State()));
}

void _GET_MES_SELECT_IDX(ScriptCall& call) { call.Write(MessageWindowControl::LastSelectButton); }

void _GET_WIN_STAT3(ScriptCall& call) { call.Write(static_cast<bool>(iSelect3overUI::Get())); }

// _STREAM_PLAY3 raises this flag and _STREAM_STOP3 lowers it.
void _GET_MES_VOICE(ScriptCall& call) { call.Write(mData().mEvInfo.voice); }

// Sound and input around messages.

void _MES_SE_PLAY(ScriptCall& call) {
    bool onLastPage = false;
    // With two arguments the first is a message slot and the second the sound kind. Otherwise the
    // kind comes first and no page is looked at.
    if (call.argc == 2) {
        const CMessage& mes = call.Require(GetMes(call.Int()), "Message is NULL");
        const int pages = mes.GetPageNum();
        // Pages count from 0, so page 2 of 3 is the last. A message that may not close never
        // counts as being on its last page.
        onLastPage = mes.GetWindowCloseFlg() && pages >= 1 && mes.GetNowPage() + 1 == pages;
    }
    switch (const int kind = call.Int()) {
        case kPageSe:
            // Held back only on the last page of a message that may close; kCloseSe plays on
            // whatever page.
            if (!onLastPage) snd_mngr::sndSePlay(kx_sound::GetSystemSndID(), kPageSe);
            break;
        case kCloseSe: snd_mngr::sndSePlay(kx_sound::GetSystemSndID(), kCloseSe); break;
        case kQuietSe:
        case kQuietSe2: break;
        default: call.Fail("Invalid kind type[{}]", kind);
    }
}

void _MSG_LOCK(ScriptCall& call) { MessageWindowControl::SetEnableInput(!call.Bool()); }

void _READY_ANYWHERE_TAP(ScriptCall& call) {
    const bool on = call.Bool();
    if (const auto pad = FieldGUIManager::GUIPad()) pad->SetAnywhareInputMode(on);
}

/// A touch that the message window took on its last page, a moment before the script came to wait, is the tap: the
/// window holds every later touch off until it is closed, so no other would come.
bool TheWindowTookTheLastTouch() {
    const auto control = MessageWindowUtility::Control();
    return control && control->NowStatus == MessageWindowControl::Status::End &&
           MessageWindowUtility::GetInputResult() != MessageWindowUtility::InputResult::None;
}

/// A click whose finger went down before the message on show opened was for what stood there before it.
bool ClickIsForTheMessage() {
    const auto control = MessageWindowUtility::Control();
    // An idle control counts as having no window, and without a window the click is accepted.
    const auto window =
        control && control->NowStatus != MessageWindowControl::Status::Idling ? control->WindowControl() : nullptr;
    return !window || window->TakesTap();
}

/// Without a screen to touch no tap can come, so there is nothing to wait for.
void _ANY_TAP_WAIT(ScriptCall& call) {
    const auto input = GameInputManager::Get();
    const bool clicked = input && input->IsAnywhereClick() && ClickIsForTheMessage();
    // Asked only when there was no click, so that the trace below names a single cause.
    const bool took = !clicked && input && TheWindowTookTheLastTouch();
    // Traced on the run that ends the wait, not on each frame spent waiting.
    if (clicked || took || !input) {
        engine::trace::Line(engine::trace::Channel::Talk, "the tap waited for: {}",
                            clicked ? "a click anywhere"
                            : took  ? "the window took the last touch"
                                    : "no input");
    }
    call.WaitWhile(input && !clicked && !took);
}

// Pairs the script's names with the handlers above. CHECK_MES_COMPLETE and CHECK_MES_WAIT are one
// template with different states, so neither has a function of its own name.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(MES_MAKE),
    KX_EVENT_COMMAND(MES_MAKE_ADD),
    KX_EVENT_COMMAND(MES_MAKE_ST),
    KX_EVENT_COMMAND(MES_MAKE_ADD_ST),
    KX_EVENT_COMMAND(LOAD_MES),
    KX_EVENT_COMMAND(SET_MES_STR),
    KX_EVENT_COMMAND(SET_MES_ITEM),
    KX_EVENT_COMMAND(SET_MES_ITEM_DIRECT),
    KX_EVENT_COMMAND(SET_MES_VALUE),
    KX_EVENT_COMMAND(SET_MES_STR_MONS_TEAM),
    KX_EVENT_COMMAND(SET_MES_RECIPE),
    KX_EVENT_COMMAND(MES_CLOSE),
    KX_EVENT_COMMAND(MES_NEXTPAGE),
    KX_EVENT_COMMAND(CHECK_MES),
    KX_EVENT_COMMAND_AS(CHECK_MES_COMPLETE, CheckState<CMessage::kFinished>),
    KX_EVENT_COMMAND_AS(CHECK_MES_WAIT, CheckState<CMessage::kPageWait>),
    KX_EVENT_COMMAND(CHECK_MES_NO),
    KX_EVENT_COMMAND(GET_MES_STATUS),
    KX_EVENT_COMMAND(GET_MES_SELECT_IDX),
    KX_EVENT_COMMAND(GET_WIN_STAT3),
    KX_EVENT_COMMAND(GET_MES_VOICE),
    KX_EVENT_COMMAND(MES_SE_PLAY),
    KX_EVENT_COMMAND(MSG_LOCK),
    KX_EVENT_COMMAND(READY_ANYWHERE_TAP),
    KX_EVENT_COMMAND(ANY_TAP_WAIT),
};

}  // namespace

CommandRows MessageCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
