#pragma once

#include <string>
#include <vector>

#include "battle/ai/monster_ai.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_msg_act.hpp"
#include "engine/core/text.hpp"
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

// The lines queued for the turn, as queued.
inline std::vector<std::string> QueuedBattleLines() {
    std::vector<std::string> lines;
    for (const CBtlMessage::MESLIST* e = &kx_battle::BtlMess().Entries()[0]; e && e->message; e = e->next)
        lines.push_back(engine::ToUtf8(*e->message));
    return lines;
}

}  // namespace kx::test
