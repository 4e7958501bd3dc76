#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Object;
}

/// The dialog that asks whether to quit: the platform's own where it has dialogs at the device's scale, as a phone
/// does, else the game's own question box in its window. Either answers, between two frames, by sending the target
/// "OnPositive", "OnNegative" or "OnCancel" with the dialog's id in decimal.
namespace kx::QuitDialogAPI {

using Callback = std::function<void(int answer)>;

/// The callback of each open dialog, by id. Whoever handles an answer removes its entry.
std::map<int, Callback>& windowIDHash();

/// These return 0.
int InitQuitDialogAPI();
constexpr int TermQuitDialogAPI() { return 0; }

void Create();
/// 1 when it has been called before.
int Regist();
void SetTarget(std::string_view name);
void SetTarget(engine::Object* target);
void SetLabel(std::string title, std::string message, std::string decide, std::string cancel);
/// Returns the dialog's id. Throws Error when a dialog of that id is open already.
int OpenQuitDialog(Callback delFunc);
/// The target gets "OnCancel".
void CloseQuitDialog(int id);

}  // namespace kx::QuitDialogAPI
