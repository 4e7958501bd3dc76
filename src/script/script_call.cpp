/*
 * Reads the compound arguments of a command, checks counts and ranges, and reports failures under
 * the command's name. Vector and Vector4 move the stack past the three or four entries they took.
 */
#include "script/script_call.hpp"

namespace kx {

// m_first is read from stack, since arguments has been moved from by then. This relies on stack
// being declared before m_first.
ScriptCall::ScriptCall(ScriptStack arguments, int count, int& retryWord, ScriptContext* context,
                       std::string_view command)
    : stack(std::move(arguments)),
      argc(count),
      retry(retryWord),
      obj(context),
      name(command),
      m_first(stack.GetPos()) {}

engine::Vec3 ScriptCall::Vector() {
    const engine::Vec3 vector = stack.GetVector();
    Skip(3);
    return vector;
}

engine::Vec4 ScriptCall::Vector4() {
    const engine::Vec4 vector = stack.GetRGBA().vector();
    Skip(4);
    return vector;
}

int ScriptCall::Index(int size) {
    const int index = Int();
    if (index < 0 || index >= size) Fail("Index out of range[{}]", index);
    return index;
}

engine::Vec3 ScriptCall::PeekVectorVariable() const {
    return {stack.GetStackPtrFloat(), (stack + 1).GetStackPtrFloat(), (stack + 2).GetStackPtrFloat()};
}

void ScriptCall::RequireArgc(std::initializer_list<int> counts) const {
    if (std::find(counts.begin(), counts.end(), argc) == counts.end()) FailArgc();
}

void ScriptCall::FailWith(fmt::string_view reason, fmt::format_args arguments) const {
    ScriptFail("{}:{}", name, fmt::vformat(reason, arguments));
}

}  // namespace kx
