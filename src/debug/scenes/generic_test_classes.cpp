/*
 * Turns values, a native call and calls by name into short output lines. The template bodies stand
 * here, so the list of explicit instantiations settles which value types other sources can link
 * against. The sprites are gathered at creation, and PrintOK later uses the first of them.
 */
#include "debug/scenes/generic_test_classes.hpp"

#include <dlfcn.h>

#include <cstdio>

#include "engine/host/input.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "port/debug.hpp"

namespace kx {

template <class T>
std::string gbase00<T>::Printf() const {
    std::string line = fmt::format(">{}", buf);
    Debug::Log(line);
    return line;
}

template <class T>
std::string gbase02<T>::Print() const {
    std::string line = fmt::format("{}", buf);
    Debug::Log(line);
    return line;
}

// A further value type needs its own line here, or its users fail to link.
template class gbase00<int>;
template class gbase00<std::string>;
template class gbase00<float>;
template class gbase02<float>;

void gbase01::OnStart() {
    g1.buf = 32;
    g2.buf = "Hello";
    g3.buf = 4.5f;
    g1.Printf();
    g2.Printf();
    g3.Printf();
}

int callDllTest::DllTestFunc() {
    // Opened once and kept for the process, as a loaded library is.
    static void* const library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    // The static is set once even when opening fails, so later calls throw again without another
    // attempt.
    if (!library) throw engine::Error(fmt::format("no native library {}", kLibrary));
    // dlsym returns an untyped address: the signature, no arguments and an int result, must match
    // the library by agreement, as nothing checks it.
    const auto function = reinterpret_cast<int (*)()>(dlsym(library, kFunction));
    if (!function) throw engine::Error(fmt::format("{} has no {}", kLibrary, kFunction));
    return function();
}

std::string callDllTest::CountLog() const { return fmt::format("CountLog is {}", countVal); }

void callDllTest::OnUpdate() {
    countVal = DllTestFunc();
    Debug::Log(CountLog());
}

void AddTestObject::OnUpdate() { [[maybe_unused]] const bool held = engine::input::IsAnyKeyHeld(); }

void HelloAgain::Describe(engine::Class<HelloAgain>& c) {
    c.Operation("Print", &HelloAgain::Print);
    c.Operation("PrintAgain", &HelloAgain::PrintAgain);
}

void HelloAgain::Print() { Debug::Log(kHello); }
void HelloAgain::PrintAgain() { Debug::Log(kAgain); }

void CallMethodScript::Describe(engine::Class<CallMethodScript>& c) {
    c.Operation("PrintOK", &CallMethodScript::PrintOK);
}

void CallMethodScript::OnCreate() { ui_sprite = object().GetAll<engine::UISprite>(); }

void CallMethodScript::PrintOK() {
    std::fputs("ok\n", stdout);
    // Flushed so that the line shows at once even when the output is buffered, as into a pipe.
    std::fflush(stdout);
    // An object without a sprite only says so.
    if (!ui_sprite.empty() && ui_sprite.front()) ui_sprite.front()->spriteName = kLit;
}

}  // namespace kx
