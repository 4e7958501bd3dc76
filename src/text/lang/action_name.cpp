#include "text/lang/action_name.hpp"

#include "text/lang/lang_func.hpp"

namespace kx::action_name {
namespace {

constexpr int kLastPlainAction = 700;

bool IsNamedExtraAction(int actionId) { return (actionId >= 2001 && actionId <= 2067) || actionId == 2087; }

}  // namespace

MaybeText GetActionNameEx(int actionId) {
    if (actionId >= 0 && actionId <= kLastPlainAction) return lang_func::GetSystemActionWord(actionId);
    return IsNamedExtraAction(actionId) ? lang_func::GetSystemActionExWord(actionId) : std::nullopt;
}

}  // namespace kx::action_name
