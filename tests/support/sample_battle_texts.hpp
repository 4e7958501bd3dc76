#pragma once

#include "battle/ai/monster_ai.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/present/btl_msg_act.hpp"
#include "port/file.hpp"
#include "port/mg_memory.hpp"
#include "text/lang/lang_func.hpp"

namespace kx::test {

// The sample's actions and battle texts in English, so that a turn is narrated as in play.
inline void LoadSampleBattleTexts() {
    lang_func::SetLanguageCode(LANG_USA, false);
    file::ChangeDir("bin_ext/");
    kx_battle::monsterAI().Load(FileBytePtr(), kx_battle_data::btlMonsterParam());
    FileBytePtr buffer;
    mgCStack stack;
    btl_msg_act::LoadActionMessages(buffer, stack);
    file::ChangeDir();
}

}  // namespace kx::test
