#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {
class UISprite;
}  // namespace engine

/// Small classes whose results are log lines: generic classes over an integer, a text and a float, a call into a
/// native library, methods that a scene calls by name, and components that do nothing.
namespace kx {

template <class T>
class gbase00 {
public:
    T buf{};
    /// ">" and the value; the line goes to the debug log too.
    std::string Printf() const;
};

class gbase01 : public engine::Component {
public:
    static void Describe(engine::Class<gbase01>&) {}
    gbase00<int> g1;
    gbase00<std::string> g2;
    gbase00<float> g3;

private:
    void OnStart() override;
};

template <class T>
class gbase02 : public engine::Component {
public:
    T buf{};
    /// The value; the line goes to the debug log too.
    std::string Print() const;
};

class gbase03 : public gbase02<float> {
public:
    static void Describe(engine::Class<gbase03>&) {}

private:
    void OnStart() override { buf = 3.14f; }
    void OnUpdate() override { Print(); }
};

/// Each frame, the answer of "DllTestFunc" in the native library "DllCallWrapper". Without the library or its entry
/// point the frame step throws engine::Error, naming what is missing.
class callDllTest : public engine::Component {
public:
    static void Describe(engine::Class<callDllTest>&) {}
    static constexpr const char* kLibrary = "libDllCallWrapper.so";
    static constexpr const char* kFunction = "DllTestFunc";

    int countVal = 0;
    static int DllTestFunc();
    /// "CountLog is " and the count.
    std::string CountLog() const;

private:
    void OnUpdate() override;
};

class AddTestObject : public engine::Component {
public:
    static void Describe(engine::Class<AddTestObject>&) {}

private:
    void OnUpdate() override;
};

class PriorityTest : public engine::Component {
public:
    static void Describe(engine::Class<PriorityTest>&) {}
};

/// Lines that a scene asks for by name.
class HelloAgain : public engine::Component {
public:
    static void Describe(engine::Class<HelloAgain>& c);
    static constexpr const char* kHello = "Hello";
    static constexpr const char* kAgain = "Hello,Again";
    void Print();
    void PrintAgain();
};

/// Says "ok" on the standard output and shows "Light" on the first sprite of its object.
class CallMethodScript : public engine::Component {
public:
    static void Describe(engine::Class<CallMethodScript>& c);
    static constexpr const char* kLit = "Light";
    void PrintOK();

private:
    void OnCreate() override;
    std::vector<engine::Link<engine::UISprite>> ui_sprite;
};

}  // namespace kx
