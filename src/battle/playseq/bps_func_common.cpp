/*
 * Gives the handlers their shared steps: reading arguments, looking up combatants, characters and
 * the current target, and ending or creating play sequence entries. ArgReader moves on with each
 * read, so callers read in the order of the instruction's arguments. CurrentTarget and NewSeq can
 * return null, which callers must test.
 */
#include "battle/playseq/bps_func_common.hpp"

#include <algorithm>

#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "chara/character2.hpp"
#include "engine/core/numbers.hpp"

namespace kx::btl_playseqfunc::bps {

namespace {
constexpr int kPartyUnitTop = 1000;
}

int ArgReader::Int() {
    const int value = ArgInt(m_code.GetArg());
    m_code.NextArg();
    return value;
}

float ArgReader::Float() {
    const float value = ArgFloat(m_code.GetArg());
    m_code.NextArg();
    return value;
}

std::string ArgReader::Str() {
    std::string value = ArgString(m_code.GetArg());
    m_code.NextArg();
    return value;
}

BTL_CHARA_INFO* Combatant(int scene_id) { return kx_battle::btlChrMan().GetCharaInfoPtrScene(scene_id); }

Ref<CCharacter2> Character(kxCScene& scene, int scene_id) { return scene.GetCharacter(scene_id); }

BTL_ACTION_TARGETINFO* CurrentTarget(BTL_PLAY_SEQ& seq) {
    const int index = btl_playseq::BtlPlaySeq().target_index;
    const VIS_COMMAND_OBJ& command = seq.vis_com_obj;
    // The index must lie within both the command's own count and the container before it is used.
    if (index < 0 || index >= command.target_idnum || !engine::HasIndex(command.target_info, index)) return nullptr;
    return command.target_info[static_cast<size_t>(index)].get();
}

const BTL_MOTION_PARAM* MotionParam(const BTL_CHARA_INFO& chara) {
    // Unit 1002 is looked up through CheckPCUnitID(2); ids below 1000 are used unchanged.
    const int unit =
        chara.unit_id >= kPartyUnitTop ? btl_ext_func::CheckPCUnitID(chara.unit_id - kPartyUnitTop) : chara.unit_id;
    return kx_battle_data::btlActParam().GetBattleActionParam(unit);
}

// A zero step counts as no frames rather than dividing by zero.
float MotionFrames(const MOTION_KEY& key) { return key.step == 0.0f ? 0.0f : key.length() / key.step; }

void EndCharaMotion(int scene_id) {
    std::array<BTL_PLAY_SEQ*, btl_playseq::BTL_PLAY_SEQ_NUM> lists{};
    const int found = btl_playseq::BtlPlaySeq().SearchSeq(BPS_CHARA_MOTION, lists);
    for (BTL_PLAY_SEQ* list : std::span(lists).first(static_cast<size_t>(found)))
        if (list->iprm[0] == scene_id) list->End();
}

BTL_PLAY_SEQ* NewSeq(BTL_PLAY_SEQ_ID id) {
    BTL_PLAY_SEQ* seq = btl_playseq::BtlPlaySeq().GetSeq();
    if (!seq) return nullptr;
    seq->Init();
    seq->seq_id = id;
    return seq;
}

// Clamps instead of wrapping: 40000 becomes 32767, not a negative number.
int16_t Param16(int value) { return static_cast<int16_t>(std::clamp<int>(value, INT16_MIN, INT16_MAX)); }

}  // namespace kx::btl_playseqfunc::bps
