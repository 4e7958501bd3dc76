#pragma once

#include <string>
#include <utility>

#include "battle/core/bic_command.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "chara/motion_defs.hpp"
#include "port/debug_defs.hpp"

namespace kx {

struct BTL_CHARA_INFO;
struct BTL_ACTION_TARGETINFO;
struct BTL_MOTION_PARAM;
struct BTL_PLAY_SEQ;
class CCharacter2;
class kxCScene;

/// What the start handlers share beyond the player's own records.
namespace btl_playseqfunc::bps {

/// Reads an instruction's arguments one after another, each as the kind the handler asks for, whatever its stored
/// type. Past the last argument, and where an argument's bytes are too few, it reads 0 or the empty text.
class ArgReader {
public:
    explicit ArgReader(const BIC_CODE& code) : m_code(code) { m_code.ResetArgCnt(); }

    /// The instruction carries a first argument.
    bool HasFirst() const { return m_code.arg && !m_code.arg->empty() && !m_code.arg->front().isNull(); }
    int Count() const { return m_code.isNull() ? 0 : m_code.arg_num; }
    int Int();
    float Float();
    std::string Str();

private:
    BIC_CODE m_code;
};

/// The combatant entry of a scene slot, or null.
BTL_CHARA_INFO* Combatant(int scene_id);
/// The character of a scene slot, or null.
Ref<CCharacter2> Character(kxCScene& scene, int scene_id);
/// The visual command's target at the runner's `target_index`; null when the index lies outside its targets.
BTL_ACTION_TARGETINFO* CurrentTarget(BTL_PLAY_SEQ& seq);
/// The battle motion parameters of a combatant: a party member's by its weapon form, a monster's by its unit.
const BTL_MOTION_PARAM* MotionParam(const BTL_CHARA_INFO& chara);
/// The length of a motion in game frames; a key without a step counts as none.
float MotionFrames(const MOTION_KEY& key);
/// Ends every character-motion list that drives that scene slot.
void EndCharaMotion(int scene_id);
/// A fresh runner slot of that id; null when none is free.
BTL_PLAY_SEQ* NewSeq(BTL_PLAY_SEQ_ID id);
/// The function set's debug line, formatted only while the play-sequence log is on.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (DebugDefs::BATTLE_PLAYSEQ_LOG_OUT) PlaySeqFuncLog(fmt::format(format, std::forward<Args>(args)...));
}
/// A count stored in a 16-bit parameter slot, clamped to what the slot holds.
int16_t Param16(int value);

}  // namespace btl_playseqfunc::bps
}  // namespace kx
