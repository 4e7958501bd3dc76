#include "online/quit_dialog_api.hpp"

#include "engine/host/device.hpp"
#include "engine/scene/scene.hpp"
#include "port/debug.hpp"

namespace kx::QuitDialogAPI {
namespace {

using engine::device::Answer;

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
    int lastId = 0;
};

State& state() { return engine::Immortal<State>(); }

void SendAnswer(int id, Answer answer) {
    if (const auto target = state().sendTargetObject)
        target->Send(engine::At(kAnswerMessages, answer), std::to_string(id));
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

void Create() { windowIDHash().clear(); }
int Regist() { return std::exchange(state().registered, true); }

void SetTarget(std::string_view name) { SetTarget(name.empty() ? nullptr : engine::scene::Find(name).get()); }
void SetTarget(engine::Object* target) { state().sendTargetObject = target; }

void SetLabel(std::string title, std::string message, std::string decide, std::string cancel) {
    state().question = {std::move(title), std::move(message), std::move(decide), std::move(cancel)};
}

int OpenQuitDialog(Callback delFunc) {
    const int id = ++state().lastId;
    state().question.onAnswer = [id](Answer answer) { SendAnswer(id, answer); };
    engine::device::Ask(state().question);
    windowIDHash()[id] = std::move(delFunc);
    return id;
}

void CloseQuitDialog(int id) {
    if (id == state().lastId) engine::device::Dismiss();
    SendAnswer(id, Answer::Cancel);
}

}  // namespace kx::QuitDialogAPI
