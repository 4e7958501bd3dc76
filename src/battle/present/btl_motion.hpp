#pragma once

#include <string>

#include "battle/present/btl_motion_info.hpp"
#include "battle/present/btl_pc_extras.hpp"
#include "battle/present/kx_btleffect.hpp"
#include "port/byte_ptr.hpp"
#include "port/mg_memory.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {

class kxCScene;
struct VIS_COMMAND_OBJ;

/// Simple motion sequences, skin recovery and the motion records of the battle.
namespace btl_motion {
inline CBattleMotionInfoManager& MotInfoMan() { return btl_motinfo::btlMotInfoMan(); }
inline CMapLightAnime& MapLightAnime() { return engine::Immortal<CMapLightAnime>(); }

/// Builds and starts the simple motion sequence of a visual command; the sequence mode it chose, 0 when it built
/// nothing.
int SuperEzMotionSeq(kxCScene& scene, VIS_COMMAND_OBJ& command, bool failed);
/// Whether a sequence of that mode runs.
bool EzMosSearchSeq(int mode);
/// Whether any sequence runs.
bool EzMosSearchRunSeqAll();
/// One step of every running sequence.
void EzMosRunSeqAll(kxCScene& scene);
void EzMosInitAll();
/// The simple action has finished.
bool EzMosCheckActFinish();
void EzMosClearSkipSeq(int scene_id);
/// The tension-down sequence after an action.
void EZMOS_SET_TAME_DOWN(const VIS_COMMAND_OBJ& command);
/// Starts restoring a party member's normal skin.
void InitDressChangeBase(kxCScene& scene, int member, bool blur);
/// One step of the skin recovery; non-zero once done.
int LoopDressChangeBase(kxCScene& scene);
void EndDressChangeBase(kxCScene& scene);
/// Every combatant into its base motion 4.
void ResetBaseMotionAll(kxCScene& scene);
void SetBaseMotionAllStand(kxCScene& scene);
}  // namespace btl_motion

}  // namespace kx
