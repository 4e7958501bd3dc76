/*
 * Answers small questions for the battle presentation, mostly from shared state: the combatant
 * manager, the save data and the battle record. No result is cached, so an answer holds only for
 * the moment of the call. The stack helper differs in kind: it works out an address and reserves
 * nothing.
 */
#include "battle/present/btl_ext_func.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "chara/character2.hpp"
#include "port/c_runtime.hpp"
#include "port/debug.hpp"
#include "port/mg_memory.hpp"
#include "save/user_param.hpp"

// The small queries of the battle's presentation.
namespace kx::btl_ext_func {

int CheckSameParty(int src_id1, int src_id2) {
    CBattleCharaMan& man = kx_battle::btlChrMan();
    const BTL_CHARA_INFO* const a = man.GetCharaInfoPtrScene(src_id1);
    const BTL_CHARA_INFO* const b = man.GetCharaInfoPtrScene(src_id2);
    // Two missing combatants give 0, not a match.
    return a && b && a->IsSide() == b->IsSide() ? 1 : 0;
}

Ref<CCharacter2> GetPartyChara(kxCScene& scene, int no) {
    return scene.GetCharacter(user_param::GetPartyCharaID(no, 0));
}

int GetBtlPlayerHP(int scene_id) { return kx_main::SaveData().UserData.GetHp(scene_id, GETUSER_PARAM_NOW); }

int GetAliveNum(int side) {
    std::array<BTL_CHARA_INFO*, CBattleCharaMan::CBATTLE_CHARA_MAN> table{};
    const int count =
        kx_battle::btlChrMan().ChooseSide(side, table, CBattleCharaMan::CBATTLE_CHARA_MAN, true, true, false, -1, true);
    int alive = 0;
    // Only the first `count` entries are read; the table starts out all null.
    for (int i = 0; i < count; ++i) alive += table[static_cast<size_t>(i)]->IsAlive() ? 1 : 0;
    return alive;
}

int GetBattleResult() { return static_cast<int>(kx_battle::btlMainInfo().battle_result); }

float BattleRnd() { return static_cast<float>(Conversion::rand()) / static_cast<float>(Conversion::RAND_MAX_); }

// For `size` 6400 the cursor lies 6400 / 16 + 128 = 528 units below the top; with fewer units free
// the count turns negative and the result falls below the stack pointer.
BytePtr GetStackBottomAddress(mgCStack* stack, int size) {
    if (!stack) return BytePtr::Null;
    const BytePtr sp = stack->GetAddress();
    // Counted in the stack's 16-byte units: `size` is in bytes.
    const BytePtr bottom = sp + mg_memory::GetConvertSize(stack->GetRemain() - ((size >> 4) + 128));
    if (bottom < sp) Debug::LogWarning("Warning address!!!\n");
    return bottom;
}

}  // namespace kx::btl_ext_func
