/*
 * Keeps a reference to the keyboard last opened and routes typed text to it while it is active and
 * its entry is unfinished. The caller of Open shares the object, so it sees the text and flags
 * change in place.
 */
#include "engine/host/keyboard.hpp"

namespace engine::keyboard {
namespace {

struct State {
    Ref<TextKeyboard> open;
    bool hideInput = false;
};
State& state() { return Immortal<State>(); }

TextKeyboard* Typing() {
    const Ref<TextKeyboard>& open = state().open;
    return open && open->active && !open->done ? open.get() : nullptr;
}

}  // namespace

Ref<TextKeyboard> Open(Kind kind, std::string text) {
    // Whoever still holds the previous keyboard sees it closed, with its text kept.
    if (state().open) state().open->active = false;
    auto keyboard = MakeRef<TextKeyboard>();
    keyboard->kind = kind;
    keyboard->text = std::move(text);
    state().open = keyboard;
    return keyboard;
}

bool IsVisible() { return state().open && state().open->active; }
bool hideInput() { return state().hideInput; }
void set_hideInput(bool hide) { state().hideInput = hide; }

void Type(std::string_view utf8) {
    if (TextKeyboard* keyboard = Typing()) keyboard->text += utf8;
}

void Backspace() {
    TextKeyboard* keyboard = Typing();
    if (!keyboard || keyboard->text.empty()) return;
    // Back over the continuation bytes, then the character's first byte.
    std::size_t end = keyboard->text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(keyboard->text[end]) & 0xC0) == 0x80) --end;
    // For "aé", bytes 61 C3 A9, `end` steps from 2 to 1 and both bytes of é go.
    keyboard->text.erase(end);
}

void Submit() {
    if (TextKeyboard* keyboard = Typing()) keyboard->done = true;
}

}  // namespace engine::keyboard
