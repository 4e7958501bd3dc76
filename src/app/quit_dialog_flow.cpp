/*
 * Takes the quit dialog through its states, one step a frame. OnUpdate runs the work of the
 * current state, which may request the next one, and the request is taken up at the end of the
 * step. The answer comes in separately: Answer finds the dialog's callback by id, the callback
 * records dialogAnswer, and DoDialog notices it on a later update.
 */
#include "app/quit_dialog_flow.hpp"

#include "app/app.hpp"
#include "engine/ui/ui_camera.hpp"
#include "online/quit_dialog_api.hpp"
#include "port/debug.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {
namespace {

using engine::UICamera;

struct DialogTexts {
    const char *titleText, *descText, *posiText, *negaText;
};

// By eKX_LANG_CODE.
constexpr DialogTexts dialogTextTBL[] = {
    {"終了確認", "アプリを終了しますか？", "はい", "いいえ"},
    {"Exit Confirmation", "Do you really want to quit this application?", "Yes", "No"},
    {"(GER)終了確認", "アプリを終了しますか？", "はい", "いいえ"},
    {"Confirmation d'arrêt", "Voulez-vous vraiment quitter l'application?", "Oui", "Non"},
    {"(ITA)終了確認", "アプリを終了しますか？", "はい", "いいえ"},
    {"(SPN)終了確認", "アプリを終了しますか？", "はい", "いいえ"},
    {"終了確認", "アプリを終了しますか？", "はい", "いいえ"},
    {"退出确认", "是否要退出应用？", "是", "否"},
    {"退出確認", "是否要退出應用？", "是", "否"},
    {"종료 확인", "앱을 종료하시겠습니까?", "예", "아니요"},
};

constexpr int kAnsweredPositive = 1, kAnsweredNegative = -1, kAnsweredCancel = -2;

}  // namespace

void QuitDialogFlow::Describe(engine::Class<QuitDialogFlow>& c) {
    c.Operation("OnPositive", &QuitDialogFlow::OnPositive);
    c.Operation("OnNegative", &QuitDialogFlow::OnNegative);
    c.Operation("OnCancel", &QuitDialogFlow::OnCancel);
}

void QuitDialogFlow::OnCreate() {
    if (!instance) instance = this;
    ++awakeNum;
}

// Until this runs, the index is 6, a Japanese row of the table.
void QuitDialogFlow::OnStart() { langCodeIndex = lang_func::GetConsoleSettingLanguage(); }

void QuitDialogFlow::OnUpdate() {
    ClearLog();
    switch (currentStatus) {
        case Status::StartUp:
            QuitDialogAPI::InitQuitDialogAPI();
            nextStatus = Status::Wait;
            break;
        case Status::Open: Open(); break;
        case Status::Command: DoDialog(); break;
        case Status::Close: Close(); break;
        case Status::Term:
            QuitDialogAPI::TermQuitDialogAPI();
            nextStatus = Status::End;
            break;
        default: break;
    }
    // None means no change. Clearing the request also lets OpenQuitDialog accept a new one.
    if (nextStatus != Status::None) currentStatus = std::exchange(nextStatus, Status::None);
}

int QuitDialogFlow::OpenQuitDialog() {
    // Both tests are needed: after a first call the state is still Wait until the next update, but
    // the pending Open refuses a second one. The input is therefore locked once for each accepted
    // request.
    if (nextStatus != Status::None || currentStatus != Status::Wait) return 1;
    UICamera::SystemLockInput(UICamera::SystemBlock::QuitDialog);
    nextStatus = Status::Open;
    return 0;
}

void QuitDialogFlow::Open() {
    // An entry still in the hash means a dialog awaits its answer, so no second one is opened.
    if (!QuitDialogAPI::windowIDHash().empty()) {
        nextStatus = Status::Close;
        return;
    }
    // Cleared before opening, or DoDialog would take the previous answer for the new one.
    dialogAnswer = 0;
    const auto& [title, question, positive, negative] = engine::At(dialogTextTBL, langCodeIndex);
    QuitDialogAPI::SetTarget(&object());
    QuitDialogAPI::SetLabel(title, question, positive, negative);
    // The callback holds a link instead of a bare pointer, as the answer may arrive after the
    // component is gone.
    QuitDialogAPI::OpenQuitDialog([self = engine::Link(this)](int type) {
        if (self) self->ProcessDialogInput(type);
    });
    nextStatus = Status::Command;
}

int QuitDialogFlow::DoDialog() {
    if (dialogAnswer != 0) nextStatus = Status::Close;
    return 0;
}

void QuitDialogFlow::Close() {
    // After a yes the input stays locked and the flow rests in End, which has no work. Other
    // answers unlock it and return to Wait.
    if (dialogAnswer == kAnsweredPositive) {
        App::Quit();
        nextStatus = Status::End;
    } else {
        UICamera::SystemUnlockInput(UICamera::SystemBlock::QuitDialog);
        nextStatus = Status::Wait;
    }
}

void QuitDialogFlow::ProcessDialogInput(int type) {
    if (type == TYPE_Positive) dialogAnswer = kAnsweredPositive;
    if (type == TYPE_Negative) dialogAnswer = kAnsweredNegative;
    if (type == TYPE_Cancel) dialogAnswer = kAnsweredCancel;
}

void QuitDialogFlow::Answer(std::string_view id, int type) {
    // The entry is taken out before its callback runs, so an id can be answered only once, and a
    // repeat gets the warning. Text that is not a number is looked up as -1.
    const auto dialog = QuitDialogAPI::windowIDHash().extract(engine::ParseInt(id).value_or(-1));
    if (!dialog) return Debug::LogWarning("undefined id:", id);
    dialog.mapped()(type);
}

}  // namespace kx
