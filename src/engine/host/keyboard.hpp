#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.hpp"

/// The text keyboard on the screen. At most one is open; the desktop's keys type into it (Return finishes the entry),
/// and headless the tests type with `Type` and `Submit`. Nothing else of the game reads the keys' text.
namespace engine::keyboard {

/// The layouts that a keyboard may be asked for; the desktop's keys are the same for all of them.
enum class Kind { Default, Ascii, NumbersAndPunctuation, Url, NumberPad, PhonePad, NamePhonePad, Email };
inline constexpr int kKinds = 8;

struct TextKeyboard {
    Kind kind = Kind::Default;
    std::string text;
    bool active = true;  ///< false once it is closed
    bool done = false;   ///< the entry was finished
};

/// Opens a keyboard showing `text`; one that was open closes.
Ref<TextKeyboard> Open(Kind kind, std::string text);
/// A keyboard is open and active, finished or not; closing it takes it off the screen.
bool IsVisible();
/// Whether the text field above the keyboard is hidden; one setting for every keyboard.
bool hideInput();
void set_hideInput(bool hide);

/// For the host: text typed, the last character taken back, the entry finished. Nothing without an open keyboard.
void Type(std::string_view utf8);
void Backspace();
void Submit();

}  // namespace engine::keyboard
