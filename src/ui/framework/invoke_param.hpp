#pragma once

#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

/// With no delay, sends the operation to every component of the target's object; otherwise calls it on the target
/// alone after that many seconds. Nothing without a target.
void InvokeByName(engine::Component* target, std::string method, float delay);

/// What a window has one of its buttons call.
struct ButtonInvokeInf {
    static void Describe(engine::Class<ButtonInvokeInf>& c);

    Link<engine::Component> target;
    std::string invoke;
    float delaySecond = 0.0f;
};

/// A call that a window makes when it ends.
struct InvokeParam {
    static void Describe(engine::Class<InvokeParam>& c);

    void Invoke() const { InvokeByName(activeScript, methodToInvoke, delay); }

    Link<engine::Component> activeScript;
    std::string methodToInvoke;
    float delay = 0.0f;
};

}  // namespace kx
