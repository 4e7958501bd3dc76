#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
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
    /// Whether the platform shows dialogs of its own, drawn at the device's scale as a phone draws them. The desktop
    /// has none that would match the game's screens, so the game asks its questions in its own window there.
    bool platformDialogs = true;
};

Facts& facts();

/// The locale's language in lower case: "en", "ja", "zh".
std::string Language();

/// Shows a question in place of any open one. It is answered between two frames. Where the platform has no dialogs
/// of its own, the question is reported with its title and answered Cancel at once, so that nothing waits on it.
void Ask(Question question);
/// Closes the open question unanswered.
void Dismiss();
/// The host's side, and a test's.
const std::optional<Question>& OpenQuestion();
void GiveAnswer(Answer answer);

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
