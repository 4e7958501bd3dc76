/*
 * Provides message services to the field: it creates message engines, shows short notices, moves
 * the clip line and puts in the hero's name. A notice is entered into a waiting slot, counted down
 * by StepSystemMessInfo and opened by OpenSystemMessInfo, which also remembers it as shown.
 * SysMessageOff may put the remembered notice back into the waiting slot. The clip is separate
 * state, started by BeginMessageClip and moved by one StepMessageClip per frame.
 */
#include "text/legacy/kx_mes.hpp"

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/core/trace.hpp"
#include "port/debug.hpp"
#include "port/mglib.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_tags.hpp"
#include "text/table/message_manager.hpp"

namespace kx::kx_mes {
namespace {

constexpr int kNoticeAnchor = 2;  // top centre
constexpr std::int16_t kDefaultClipStep = -2;
// At each place in the text the markers are tried in this order, so one that begins another would
// have to stand after it.
constexpr std::u16string_view analyze_sp_code_tbl[] = {u"○強主○", message::TAG_CAPHERO, message::TAG_HERO};

struct Clip {
    std::int16_t MessageClipY = 0;
    std::int16_t MessageClipYStep = kDefaultClipStep;
    bool MessageClipFlag = false;
    bool MessageClipY_Wait = false;  // the line has reached the top; the clip ends in the next step
};

Clip& clip() { return engine::Immortal<Clip>(); }
// The tag type keeps the waiting notice apart from the shown one, which has the same type.
SYSMES_INFO& sysmes_info() { return engine::Immortal<SYSMES_INFO, struct WaitingNotice>(); }
/// The notice on show, so that one put away before it could be read can be shown again.
SYSMES_INFO& shown_sysmes() { return engine::Immortal<SYSMES_INFO, struct ShownNotice>(); }

int BottomLine() { return mglib::mgGetDrawManager().GetScreenHeight() - 1; }

}  // namespace

engine::Ref<CMessage> CreateCMes(const BytePtr& tableFile, MessageControlHandle control) {
    // Only the bytes are passed on, so a position other than the start would be lost.
    Debug::Assert(tableFile.pos == 0);
    return CreateCMesFromOuter(MessageManager::SetBuff(BytePtr(tableFile.bytes)), std::move(control));
}

engine::Ref<CMessage> CreateCMesFromOuter(MessageTable table, MessageControlHandle control) {
    const auto mes = CreateCMes(std::move(table), std::move(control));
    mes->Preset(CMessage::kPresetTalk);
    return mes;
}

engine::Ref<CMessage> CreateCMes(MessageTable table, MessageControlHandle control) {
    const auto mes = engine::MakeRef<CMessage>(std::move(control));
    // Comes first, so that the settings made after it stand.
    mes->InitAll();
    mes->SetAutoLinefeedNum();
    mes->SetBuff(std::move(table));
    return mes;
}

// A message counts as held when it was made from a table number, 0 included, or directly from a
// string.
bool check_used_message(const CMessage* mes) {
    return mes && (mes->mMakeMesNo >= 0 || mes->mMakeMesNo == CMessage::MAKE_MSG_NO_FROM_STRING);
}

void InitSystemMessInfo() {
    sysmes_info().Init();
    shown_sysmes().Init();
}

void EnterSystemMessInfo(const SYSMES_INFO& request) { request.CopyTo(sysmes_info()); }

std::optional<SYSMES_INFO> StepSystemMessInfo(kxCScene& scene) {
    SYSMES_INFO& waiting = sysmes_info();
    // A negative window number marks the slot as empty.
    if (waiting.mes_cls_no < 0) return std::nullopt;
    // The countdown stands still while the window holds a message, unless the request is direct.
    if (!waiting.direct && check_used_message(scene.GetMessage(waiting.mes_cls_no).get())) return std::nullopt;
    // Counted before the test: a wait of 3 is due in the third step, and 0 or 1 in the first.
    if (--waiting.open_wait > 0) return std::nullopt;
    // The copy has to be taken before the slot is marked empty, or the caller would get the -1 as
    // its window.
    const SYSMES_INFO due = waiting;
    waiting.mes_cls_no = -1;
    return due;
}

void OpenSystemMessInfo(kxCScene& scene) {
    const std::optional<SYSMES_INFO> request = StepSystemMessInfo(scene);
    if (!request) return;
    const auto mes = scene.GetMessage(request->mes_cls_no);
    // The request has left the slot by now, so without a window it is dropped and not tried again.
    if (!mes) return;
    shown_sysmes() = *request;
    mes->SetMesFileBuff(std::nullopt);
    mes->SetWindowMode(message::MESWIN_TOUCH_BALLOON);
    mes->AbsFukidashiPosSet(kNoticeAnchor);
    mes->mDrawOkuri = false;
    // The count comes from item_no alone, so value and m_buff need at least as many places.
    for (int slot = 0; slot < engine::Count(request->item_no); ++slot) {
        mes->SetItemNo(slot, request->item_no[slot]);
        mes->SetValue(slot, request->value[slot]);
        mes->SetStr(slot, request->m_buff[slot]);
    }
    mes->SetWindowCloseFlg(true);
    // MakeMesWin then starts with no message number on record, whatever the window showed before.
    mes->mMakeMesNo = CMessage::MAKE_MSG_NO_INVALID;
    mes->MakeMesWin(request->mes_no);
    mes->StartAutoClose(request->close_frame);
    engine::trace::Line(engine::trace::Channel::Find, "the notice {} opens for {} steps", request->mes_no,
                        request->close_frame);
}

void SysMessageOff(kxCScene& scene) {
    const auto mes = scene.GetMessage(0);
    if (!mes) return;
    // An event, a battle or the menu that comes as a notice opens would take it away unread, and what was found
    // would never be told: it waits for the field to come back, unless another notice is waiting already.
    const bool unread = mes->mAutoCloseCnt > 0 && mes->mAutoCloseShown < CMessage::kAutoCloseReadSteps;
    // Window 0 is the one closed here, so only a notice shown in it may come back. This has to
    // happen before shown_sysmes is reset below.
    if (unread && sysmes_info().mes_cls_no < 0 && shown_sysmes().mes_cls_no == 0) {
        EnterSystemMessInfo(shown_sysmes());
    }
    engine::trace::Line(engine::trace::Channel::Find, "the notice is taken away{}", unread ? " unread" : "");
    shown_sysmes().Init();
    mes->mAutoCloseCnt = 0;
    mes->SetWindowCloseFlg(true);
    mes->CloseMesWin();
}

bool IsSysMessageActive(kxCScene& scene) {
    const auto mes = scene.GetMessage(0);
    return mes && mes->mAutoCloseCnt > 0;
}

void InitMessageClip() { clip() = {}; }

void BeginMessageClip(int step) {
    clip() = {static_cast<std::int16_t>(BottomLine()), step > 0 ? kDefaultClipStep : static_cast<std::int16_t>(step),
              true};
}

void StepMessageClip() {
    Clip& c = clip();
    if (!c.MessageClipFlag) return;
    // The line stays at the top for one whole step before the clip ends.
    if (std::exchange(c.MessageClipY_Wait, false)) {
        c.MessageClipFlag = false;
        return;
    }
    c.MessageClipY += c.MessageClipYStep;
    c.MessageClipY_Wait = c.MessageClipY < 0;
    if (c.MessageClipY_Wait) c.MessageClipY = 0;
}

bool CheckMessageClipNow() { return clip().MessageClipFlag; }

// Without a clip the bottom line is returned, the same place where a clip begins.
int GetMessageClipY() { return CheckMessageClipNow() ? clip().MessageClipY : BottomLine(); }

// The text is copied one UTF-16 unit at a time, except where a marker begins. The size of the
// result counts the ending U+0000: "a" gives 2, an absent text 0.
std::u16string ConvertStringKX(MaybeTextView text) {
    if (!text) return {};
    std::u16string result;
    for (std::u16string_view rest = *text; !rest.empty();) {
        const auto* const marker =
            std::ranges::find_if(analyze_sp_code_tbl, [&](auto m) { return rest.starts_with(m); });
        if (marker == std::end(analyze_sp_code_tbl)) {
            result += rest.front();
            rest.remove_prefix(1);
        } else {
            // A missing name simply removes the marker. The name goes straight to the result, so
            // markers inside it are not replaced.
            result += lang_func::ConvertNameLang(kx_main::SaveData().UserData.GetName(kHeroId).value_or(u""));
            rest.remove_prefix(marker->size());
        }
    }
    return result += u'\0';
}

void SetNPCTalkID(int id) { kx_main::LastTalkNPCID = static_cast<std::int16_t>(id); }

}  // namespace kx::kx_mes
