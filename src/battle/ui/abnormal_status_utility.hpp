#pragma once

#include <string>

#include "text/text_ops.hpp"

namespace kx {

struct BTL_CHARA_INFO;

/// Which one condition a character's status box shows, with its icon: only the most important is shown.
class AbnormalStatusUtility {
public:
    static constexpr const char* SPRITE_NAME_DEAD = "_statusWindow_Dead";
    static constexpr const char* SPRITE_NAME_ABNORMAL = "_statusWindow_Abnormale";
    /// At or below this HP a party character counts as dead.
    static constexpr int HP_RATE_DEAD = 0;

    // Each gives true and sets the word and the icon when a condition is to be shown; false, the outputs as they
    // were, when none is.

    /// A party character in the field, from its saved status: dead, poisoned or wearing something cursed.
    static bool GetDisplayFieldInfo(int charId, MaybeText& labelText, std::string& spriteName);
    /// A party character in battle, from its saved status.
    static bool GetDisplayBattleInfo(int charId, MaybeText& labelText, std::string& spriteName);
    /// A combatant, from its battle state.
    static bool GetDisplayBattleInfo(const BTL_CHARA_INFO& btlCharaInfo, MaybeText& labelText, std::string& spriteName);
};

}  // namespace kx
