/*
 * Runs calls that are stored as a target, an operation name and a delay, and registers the fields
 * of the records that hold them.
 */
#include "ui/framework/invoke_param.hpp"

namespace kx {

void InvokeByName(engine::Component* target, std::string method, float delay) {
    if (!target) return;
    // An exact comparison: 0.01 already takes the delayed path, which reaches the target alone.
    if (delay == 0.0f) {
        target->object().Send(method);
    } else {
        target->CallLater(method, delay);
    }
}

void ButtonInvokeInf::Describe(engine::Class<ButtonInvokeInf>& c) {
    c.Field("target", &ButtonInvokeInf::target);
    c.Field("invoke", &ButtonInvokeInf::invoke);
    c.Field("delaySecond", &ButtonInvokeInf::delaySecond);
}

void InvokeParam::Describe(engine::Class<InvokeParam>& c) {
    c.Field("activeScript", &InvokeParam::activeScript);
    c.Field("methodToInvoke", &InvokeParam::methodToInvoke);
    c.Field("delay", &InvokeParam::delay);
}

}  // namespace kx
