// How the scene's messages are laid out and shown: balloon places, drawing speed, modes and presets, the second
// window, and the clip that wipes message windows off the screen. Some settings are kept only for old scripts.
#include "app/field/kx_draw.hpp"
#include "app/field/kx_main.hpp"
#include "event/commands/command_set.hpp"
#include "menu/legacy/window_manager.hpp"
#include "script/script_func.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/message.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

/// The balloon anchors that _SET_MES_POS may name; a negative number clears the anchor.
constexpr int kLastBalloonPreset = 19;
/// The wipe moves up by this many screen lines a frame.
constexpr int kClipStep = -32;

CMessage& RequireMes(const ScriptCall& call, int slot) { return call.Require(GetMes(slot), "No Message"); }
// Takes the slot from the call itself and so uses up one argument. It has to run before the
// command's other arguments are read.
CMessage& RequireMes(ScriptCall& call) { return RequireMes(call, call.Int()); }

void _SET_MES_POS(ScriptCall& call) {
    CMessage& mes = RequireMes(call);
    // Slot, x and y make three arguments and place the balloon at a point; slot and preset make
    // two. Other counts are ignored without an error.
    if (call.argc == 3) {
        const auto [x, y] = call.Read<float, float>();
        return mes.AbsFukidashiPosSet(x, y);
    }
    if (call.argc != 2) return;
    const int preset = call.Int();
    // Only the upper end is tested, because a negative number is a valid request here and is
    // passed on.
    if (preset > kLastBalloonPreset) call.Fail("Invalid preset[{}]", preset);
    mes.AbsFukidashiPosSet(preset);
}

/// A negative speed skips to the end of the page, once, and shows whole pages from then on.
void _SET_MES_DRAWSPEED(ScriptCall& call) {
    CMessage& mes = RequireMes(call);
    const float speed = call.Float();
    if (speed >= 0.0f) return mes.SetDrawSpeed(speed);
    // The skip flag doubles as the memory of an earlier negative speed: while it is set, another
    // negative speed does not skip forward again. The test must therefore come before the flag is
    // raised.
    if (!mes.GetFontDrawSkipFlg()) mes.MoveMesWinTbl_forward_skipbutton();
    mes.SetFontDrawSkipFlg(true);
}

void _SET_MES_CURSOR(ScriptCall& call) {
    CMessage* mes = GetMes(call.Int());
    const int line = call.Int();
    // Unlike most commands here, this one accepts a slot without a message and simply does
    // nothing.
    if (mes) mes->SetCursorGyou(line);
}

void _SET_MES_OKURI(ScriptCall& call) {
    CMessage& mes = RequireMes(call);
    mes.mDrawOkuri = call.Int() != 0;
}

void _GET_MES_OKURI(ScriptCall& call) {
    // Two arguments are the slot and the place for the answer.
    if (call.argc != 2) call.Fail(" Invalid argc={}", call.argc);
    const CMessage& mes = RequireMes(call);
    call.Write(mes.mDrawOkuri);
}

void _SET_MES_WINDOW_MODE(ScriptCall& call) {
    CMessage& mes = RequireMes(call);
    mes.SetWindowMode(call.Int());
}

void _GET_MES_WINDOW_MODE(ScriptCall& call) {
    const CMessage& mes = RequireMes(call);
    call.Write(mes.mWindowMode);
}

void _SET_MES_PRESET(ScriptCall& call) {
    CMessage& mes = RequireMes(call);
    mes.Preset(call.Int());
}

void _GET_MES_QUESTION_GYOU(ScriptCall& call) {
    const CMessage& mes = RequireMes(call);
    call.Write(mes.mQuestionGyou);
}

// Scripts give these by number, so the order is part of the script format: MayClose is 3 and
// MainMessageMode is 21. An entry put in between would shift the meaning of those after it.
enum class Etc {
    AutoCentering,
    CursorAutoCentering,
    HalfFontPercent,
    MayClose,
    CentrePoint,
    LineSpacing,
    Surprise,
    Frame,
    Outline,
    Quessar,
    BracketGlyphs,
    AsteriskClearance,
    NoVoiceOutsideBrackets,
    FollowsVoice,
    LineFeedWidth,
    WindowKind,
    SharedTable,
    NoTable,
    TalkPreset,
    UnderParent,
    Layout,
    MainMessageMode,
};

void _SET_MES_ETC(ScriptCall& call) {
    CMessage& mes = RequireMes(call);
    // Each setting reads its own arguments after the type: none for Surprise, one for Frame, two
    // for CentrePoint, four for Layout. A new case must read them in the order the script gives
    // them.
    switch (call.Read<Etc>()) {
        case Etc::AutoCentering: mes.mAutoCenteringH = call.Bool(); break;
        case Etc::CursorAutoCentering: mes.mCursorAutoCenteringH = call.Bool(); break;
        case Etc::HalfFontPercent: mes.SetHalfFontWPercent(call.Float()); break;
        case Etc::MayClose: mes.SetWindowCloseFlg(call.Bool()); break;
        case Etc::CentrePoint: {
            const auto [x, y] = call.Read<float, float>();
            mes.SetKXWinCP(x, y);
            break;
        }
        case Etc::LineSpacing: mes.SetGyouSpace(call.Int()); break;
        case Etc::Surprise: mes.SetSurprise(); break;
        case Etc::Frame: mes.SetWindowFlg(call.Bool()); break;
        case Etc::Outline:
        case Etc::BracketGlyphs: call.Int(); break;  // drawn by the font itself
        // There is no break because Fail does not come back; the same holds for the default.
        case Etc::Quessar: call.Fail("Delete Type(Quessar)");
        case Etc::AsteriskClearance: mes.SetAsterkakkoClearanceFlg(call.Bool()); break;
        case Etc::NoVoiceOutsideBrackets: mes.Set_Kagikakko_NonVoiceSe_Flg(call.Bool()); break;
        case Etc::FollowsVoice: mes.SetVoiceStreamFlag(call.Bool()); break;
        case Etc::LineFeedWidth: mes.SetAutoLinefeedW(call.Int()); break;
        case Etc::WindowKind: mes.SetWindowKind(call.Read<message::WINDOW_KIND>()); break;
        case Etc::SharedTable:
            // Borrows the table of the message in slot 0. If that slot is empty, this message
            // keeps the table it has.
            if (const CMessage* main = GetMes(0)) mes.SetBuff(main->GetBuff());
            break;
        case Etc::NoTable: mes.SetBuff(MessageTable()); break;
        case Etc::TalkPreset: mes.Preset(CMessage::kPresetTalk); break;
        // The parent is named by its slot and must exist, or the command fails before the message
        // is changed.
        case Etc::UnderParent: mes.SetEtc(&call.Require(GetMes(call.Int()), "No Message(oya)"), 1); break;
        case Etc::Layout: {
            const auto [spacing, frame, fontWidth, lineFeedWidth] = call.Read<int, bool, int, int>();
            mes.SetGyouSpace(spacing);
            mes.SetWindowFlg(frame);
            mes.mFontW = fontWidth;
            mes.SetAutoLinefeedW(lineFeedWidth);
            break;
        }
        // Sets a mode of the drawing as a whole rather than of this message, yet the slot given
        // must still hold one, since it was checked at the start.
        case Etc::MainMessageMode: kx_draw::SetMainMessageMode(call.Int()); break;
        default: call.Fail("Invalid type");
    }
}

/// A missing message reads as nothing at all.
void _GET_MES_ETC(ScriptCall& call) {
    const CMessage* mes = GetMes(call.Int());
    const Etc type = call.Read<Etc>();
    // Returns before the type is looked at, so with a missing message an unknown type raises no
    // error and no answer is written. With a message, only the four settings below can be read.
    if (!mes) return;
    switch (type) {
        case Etc::AutoCentering: return call.Write(mes->mAutoCenteringH);
        case Etc::CursorAutoCentering: return call.Write(mes->mCursorAutoCenteringH);
        case Etc::MayClose: return call.Write(mes->GetWindowCloseFlg());
        case Etc::FollowsVoice: return call.Write(mes->GetVoiceStreamFlag());
        default: call.Fail("Invalid type");
    }
}

void _DOUBLE_MESWINDOW(ScriptCall& call) { RequireMes(call).OpenAnotherMessage(); }

// Two groups with a gap between them: 0 and 1 work through kx_mes, while 10 to 14 need the window
// manager.
enum class Clip { Begin = 0, IsRunning = 1, Reset = 10, Next = 11, Back = 12, BackAtOnce = 13, End = 14 };

void _MESSAGE_CLIP(ScriptCall& call) {
    CWindowManager* windows = kx_main::GetMainMesWindowMan();
    // The manager is demanded only when a case calls this, so Begin and IsRunning work even when
    // there is none.
    const auto manager = [&]() -> CWindowManager& { return call.Require(windows, "Empty window manager"); };
    switch (call.Read<Clip>()) {
        case Clip::Begin: return kx_mes::BeginMessageClip(kClipStep);
        case Clip::IsRunning: return call.Write(kx_mes::CheckMessageClipNow());
        case Clip::Reset: return manager().InitClipInfo();
        case Clip::Next: {
            const int bits = call.Int();
            return manager().WinNextState(bits, 0, 0);
        }
        case Clip::Back: return manager().WinPrevSet(call.Int());
        case Clip::BackAtOnce: return manager().WinPrevInstant(call.Int());
        case Clip::End: manager().EndClip(); return;
        default: call.Fail("Invalid type");
    }
}

// Settings that old scripts still give, which change nothing, and those that scripts may not make.

void _SET_MES_AUTOSET(ScriptCall& call) {
    CMessage& mes = RequireMes(call);
    // In the form with three arguments the two characters are only checked for existence, and the
    // message is not changed. The form with five passes its four numbers on to AutoSet.
    if (call.argc == 3) {
        const int speaker = call.Int();
        if (!mData().GetCharacter(speaker)) call.Fail(" GetChara() fail");
        if (!mData().GetCharacter(call.Int())) call.Fail(" GetChara() fail");
        return;
    }
    if (call.argc != 5) call.Fail(" argc = {}", call.argc);
    std::array<int, 4> values{};
    for (int& value : values) value = call.Int();
    mes.AutoSet(values);
}

void _SET_MES_SHIPPO(ScriptCall& call) {
    CMessage& mes = RequireMes(call);
    mes.ShippoOn(call.Bool());
}

void _SET_MES_VOICE_SE(ScriptCall& call) {
    RequireMes(call);
    // The value is read and dropped; only a missing message makes a difference here.
    call.Int();
}

/// For the settings that belong to the message engine alone.
template <const char* kSetting>
void NotPublic(ScriptCall& call) {
    RequireMes(call);
    call.Fail(" {} set isnot public !!", kSetting);
}
// A string literal cannot be a template argument, so the names NotPublic puts into its error need
// arrays of their own with static storage.
constexpr char kWindowMode[] = "WindowMode", kQuestionGyou[] = "QuestionGyou", kAutoCloseCnt[] = "AutoCloseCnt";

void _GET_PARTY_CHARA_MES_NO(ScriptCall& call) { call.Fail(" is not availe console file"); }

// Three rows share NotPublic and differ only in the name it reports. Giving one of those settings
// a real effect means replacing its row with a handler of its own.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(SET_MES_POS),
    KX_EVENT_COMMAND(SET_MES_DRAWSPEED),
    KX_EVENT_COMMAND(SET_MES_CURSOR),
    KX_EVENT_COMMAND(SET_MES_OKURI),
    KX_EVENT_COMMAND(GET_MES_OKURI),
    KX_EVENT_COMMAND(SET_MES_WINDOW_MODE),
    KX_EVENT_COMMAND(GET_MES_WINDOW_MODE),
    KX_EVENT_COMMAND(SET_MES_PRESET),
    KX_EVENT_COMMAND(GET_MES_QUESTION_GYOU),
    KX_EVENT_COMMAND(SET_MES_ETC),
    KX_EVENT_COMMAND(GET_MES_ETC),
    KX_EVENT_COMMAND(DOUBLE_MESWINDOW),
    KX_EVENT_COMMAND(MESSAGE_CLIP),
    KX_EVENT_COMMAND(SET_MES_AUTOSET),
    KX_EVENT_COMMAND(SET_MES_SHIPPO),
    KX_EVENT_COMMAND(SET_MES_VOICE_SE),
    KX_EVENT_COMMAND_AS(SET_MES_WIN_FLAG, NotPublic<kWindowMode>),
    KX_EVENT_COMMAND_AS(SET_MES_QUESTION_GYOU, NotPublic<kQuestionGyou>),
    KX_EVENT_COMMAND_AS(SET_MES_CLOSE_CNT, NotPublic<kAutoCloseCnt>),
    KX_EVENT_COMMAND(GET_PARTY_CHARA_MES_NO),
    KX_EVENT_COMMAND_AS(SHOW_EVENT_NAME, DoNothing),
};

}  // namespace

// The table is a constant that lasts as long as the program, so the rows returned stay valid.
CommandRows MessageWindowCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
