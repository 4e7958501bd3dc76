#include "text/lang/action_name.hpp"

#include "text/lang/lang_func.hpp"

namespace kx::action_name {
namespace {

constexpr int kLastPlainAction = 700;
constexpr std::string_view kSkillText = "skill_info.txt";

bool IsNamedExtraAction(int actionId) { return (actionId >= 2001 && actionId <= 2067) || actionId == 2087; }

}  // namespace

MaybeText GetActionNameEx(int actionId) {
    if (actionId >= 0 && actionId <= kLastPlainAction) return lang_func::GetSystemActionWord(actionId);
    return IsNamedExtraAction(actionId) ? lang_func::GetSystemActionExWord(actionId) : std::nullopt;
}

void LoadActionNameEx(FileBytePtr buffer) {
    // The names themselves come from the word table; the language's skill text is read as the battle data loads, and
    // a missing one only warns.
    lang_func::LoadFile2_Lang(kSkillText, buffer);
}

}  // namespace kx::action_name
