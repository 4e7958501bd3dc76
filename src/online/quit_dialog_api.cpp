/*
 * Keeps one question, one target and a table of callbacks for the quit dialog. OpenQuitDialog
 * shows the question as it stands, so labels and target are set first, and files the callback
 * under the new id. Answers reach the target as messages; the callbacks are only stored here, not
 * called.
 */
#include "online/quit_dialog_api.hpp"

#include "engine/host/device.hpp"
#include "engine/scene/scene.hpp"
#include "online/quit_dialog_editor.hpp"
#include "port/debug.hpp"

namespace kx::QuitDialogAPI {
namespace {

using engine::device::Answer;

// These texts are shown unless SetLabel replaces them after InitQuitDialogAPI.
constexpr char titleLabel[] = "タイトル";
constexpr char messageLabel[] = "メッセージ";
constexpr char decideLabel[] = "決定";
constexpr char cancelLabel[] = "キャンセル";

// By Answer.
constexpr std::string_view kAnswerMessages[] = {"OnPositive", "OnNegative", "OnCancel"};

struct State {
    std::map<int, Callback> windowIDHash;
    engine::Link<engine::Object> sendTargetObject;
    engine::device::Question question;
    bool registered = false;
    // Counts platform dialogs only; the game's own window numbers its dialogs itself.
    int lastId = 0;
    int windowId = -1;  // the dialog asked in the game's own window, -1 for none
};

State& state() { return engine::Immortal<State>(); }

void SendAnswer(int id, Answer answer) {
    // Without a target the answer is dropped.
    if (const auto target = state().sendTargetObject)
        target->Send(engine::At(kAnswerMessages, answer), std::to_string(id));
}

// The same question in the game's own window, which answers the target with an id of its own.
int AskInTheWindow() {
    const engine::device::Question& question = state().question;
    QuitDialogEditor::Create();
    QuitDialogEditor::SetLabel(question.title, question.message, question.positive, question.negative);
    QuitDialogEditor::SetTargetObject(state().sendTargetObject.get());
    return state().windowId = QuitDialogEditor::OpenQuitDialog();
}

}  // namespace

std::map<int, Callback>& windowIDHash() { return state().windowIDHash; }

int InitQuitDialogAPI() {
    Debug::Log("InitQuitDialogAPI-Android");
    Create();
    Regist();
    SetTarget("");
    SetLabel(titleLabel, messageLabel, decideLabel, cancelLabel);
    return 0;
}

// Only the callbacks go; lastId keeps counting, so platform ids are not reused.
void Create() { windowIDHash().clear(); }
int Regist() { return std::exchange(state().registered, true); }

void SetTarget(std::string_view name) { SetTarget(name.empty() ? nullptr : engine::scene::Find(name).get()); }
void SetTarget(engine::Object* target) { state().sendTargetObject = target; }

void SetLabel(std::string title, std::string message, std::string decide, std::string cancel) {
    state().question = {std::move(title), std::move(message), std::move(decide), std::move(cancel)};
}

// Where the platform has no dialog at the device's scale, as on the desktop, the question is the game's own.
int OpenQuitDialog(Callback delFunc) {
    int id = 0;
    if (engine::device::facts().platformDialogs) {
        id = ++state().lastId;
        // The id is captured by value, so an answer names the dialog it was asked for even if
        // lastId has moved on.
        state().question.onAnswer = [id](Answer answer) { SendAnswer(id, answer); };
        engine::device::Ask(state().question);
    } else {
        id = AskInTheWindow();
    }
    // An entry stays until the handler of the answer removes it. A recreated QuitDialogEditor
    // counts from 1 again, so an entry left under that id makes this throw.
    if (!windowIDHash().emplace(id, std::move(delFunc)).second) {
        throw engine::Error(fmt::format("quit dialog {} is open already", id));
    }
    return id;
}

void CloseQuitDialog(int id) {
    if (id == state().windowId) {
        QuitDialogEditor::CloseQuitDialog(id);
    } else if (id == state().lastId) {
        engine::device::Dismiss();
    }
    // QuitDialogEditor::CloseQuitDialog sends nothing itself, so the cancel message comes from
    // here. The callback's entry is left for the receiver to remove.
    SendAnswer(id, Answer::Cancel);
}

}  // namespace kx::QuitDialogAPI
