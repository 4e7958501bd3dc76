/*
 * Keeps the game's requests in one shared state until the host collects them, rather than calling
 * the host. Answers and failures come back through GiveAnswer and CannotOpen. No lock guards the
 * state, so its callers must share a thread.
 */
#include "engine/host/device.hpp"

#include <utility>

#include "engine/core/errors.hpp"
#include "engine/core/ref.hpp"

namespace engine::device {
namespace {

struct State {
    Facts facts;
    std::optional<Question> question;
    std::vector<std::string> webAddresses;
    std::vector<std::string> webAddressesOpened;
    bool unopened = false;
    bool quitting = false;
};

State& state() { return Immortal<State>(); }

}  // namespace

Facts& facts() { return state().facts; }

// Without a separator the search gives npos and the whole locale is kept: "en_US" gives "en", "ja"
// stays "ja".
std::string Language() { return facts().locale.substr(0, facts().locale.find_first_of("_-")); }

void Ask(Question question) {
    if (!facts().platformDialogs) {
        ReportError(question.title, "the platform has no dialog to ask this in");
        if (question.onAnswer) question.onAnswer(Answer::Cancel);
        return;
    }
    state().question = std::move(question);
}
void Dismiss() { state().question.reset(); }
const std::optional<Question>& OpenQuestion() { return state().question; }

void GiveAnswer(Answer answer) {
    // Taken out before its callback runs, so that a callback which calls Ask keeps its new
    // question open.
    const auto question = std::exchange(state().question, std::nullopt);
    if (question && question->onAnswer) question->onAnswer(answer);
}

void OpenWebAddress(std::string address) {
    state().webAddressesOpened.push_back(address);
    state().webAddresses.push_back(std::move(address));
}
std::vector<std::string> TakeWebAddresses() { return std::exchange(state().webAddresses, {}); }
bool WebAddressPending() { return !state().webAddresses.empty(); }
const std::vector<std::string>& WebAddressesOpened() { return state().webAddressesOpened; }
void CannotOpen() { state().unopened = true; }
bool TakeUnopened() { return std::exchange(state().unopened, false); }

void Quit() { state().quitting = true; }
// The facts are moved into the new state before it replaces the old one.
void Restart() { state() = {.facts = std::move(state().facts)}; }
bool IsQuitting() { return state().quitting; }

}  // namespace engine::device
