#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the game asks of the machine that it runs on.
namespace engine::device {

struct Battery {
    float level = 1.0f;  // 0..1
    bool charging = false;
};

enum class Answer { Positive, Negative, Cancel };

/// A dialog of the platform's own, with two buttons, or one if `negative` is empty.
struct Question {
    std::string title;
    std::string message;
    std::string positive;
    std::string negative;
    std::function<void(Answer)> onAnswer;
    /// Called in place of an answer when the platform cannot show the dialog; without it the answer is Cancel.
    std::function<void()> onUnshown;
};

/// The desktop host keeps these true to the machine; without one they stay as a test sets them.
struct Facts {
    std::string locale = "en_US";  // language, then "_" and the region if there is one
    Battery battery;
    std::int64_t freeStorageKb = 1 << 20;
    int depthBits = 24;
    std::string glExtensions;
    bool storagePermitted = true;
    bool accountsPermitted = true;  // to read the device's accounts, which the cloud backup asks
    bool permissionCanBeAsked = true;
    bool dialogsShown = true;  // false once the platform failed to show its dialog
};

Facts& facts();

/// The locale's language in lower case: "en", "ja", "zh".
std::string Language();

/// Shows a question in place of any open one. It is answered between two frames.
void Ask(Question question);
/// Closes the open question unanswered.
void Dismiss();
/// The host's side, and a test's.
const std::optional<Question>& OpenQuestion();
/// Counts the questions asked since start-up: a host that shows one while the frames go on tells it from the next.
std::uint64_t QuestionNumber();
void GiveAnswer(Answer answer);
/// The host's side when its dialog failed: the open question is closed unanswered, the failure is reported once and
/// the facts no longer promise a dialog of the platform's own.
void CannotShow(std::string_view why);

/// Opens a web address in the machine's browser between two frames. Without a desktop host it is only kept.
void OpenWebAddress(std::string address);
/// The addresses asked for since the last call, oldest first: the host's side.
std::vector<std::string> TakeWebAddresses();
/// Whether an address asked for waits for the host still.
bool WebAddressPending();
/// Every address asked for since start-up, oldest first, whether or not the host has taken it.
const std::vector<std::string>& WebAddressesOpened();
/// The host's side when no browser opened an address it took.
void CannotOpen();
/// Whether an address could not be opened since the last call: the game's side, to tell the player.
bool TakeUnopened();

/// The program ends after this frame.
void Quit();
bool IsQuitting();

/// Forgets the open question, the web addresses and a quit, but not the facts: the start of a host's run.
void Restart();

}  // namespace engine::device
