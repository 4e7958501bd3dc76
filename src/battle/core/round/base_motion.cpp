// The idle motions that the round gives its combatants: weakness, statuses and death, and the guards at its end.

#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/playseq/vis_command.hpp"

namespace kx::btl_playdata {

using namespace ai_param;

namespace {

/// The statuses that show in the idle motion; a later row wins, so paralysis over sleep and sleep over poison.
constexpr std::array<table_for_check_base_motion_type, 4> chk_st_tbl_check_base_motion_type{{
    {BTL_STATUS_POISON, BTLBASE_MOT_TYPE::BTLBASE_MOT_POISON},
    {BTL_STATUS_POISON_HIGH, BTLBASE_MOT_TYPE::BTLBASE_MOT_POISON},
    {BTL_STATUS_SLEEP, BTLBASE_MOT_TYPE::BTLBASE_MOT_SLEEP},
    {BTL_STATUS_PARALYSIS, BTLBASE_MOT_TYPE::BTLBASE_MOT_PARALYSIS},
}};

}  // namespace

// Later tests override earlier ones: weakness first, then statuses, then death. With 25 of 100 hit
// points the rate is exactly 0.25 and gives YOWARI, while 26 gives BASE. A poisoned combatant at
// 10 of 100 shows POISON, and at 0 it is DEAD whatever its statuses.
BTLBASE_MOT_TYPE check_base_motion_type(int hp, int max_hp, int64_t status) {
    constexpr float kWeakRate = 0.25f;
    // The test of max_hp comes first so that a maximum of 0 never reaches the division.
    BTLBASE_MOT_TYPE mot = max_hp > 0 && static_cast<float>(hp) / static_cast<float>(max_hp) <= kWeakRate
                               ? BTLBASE_MOT_TYPE::BTLBASE_MOT_YOWARI
                               : BTLBASE_MOT_TYPE::BTLBASE_MOT_BASE;
    for (const auto& row : chk_st_tbl_check_base_motion_type)
        if ((status & row.status) != 0) mot = row.mot;
    return hp < 1 ? BTLBASE_MOT_TYPE::BTLBASE_MOT_DEAD : mot;
}

BTLBASE_MOT_TYPE check_base_motion_type(const BTL_CHARA_INFO* chara) {
    if (!chara) return BTLBASE_MOT_TYPE::BTLBASE_MOT_NONCTRL;
    return check_base_motion_type(chara->GetHp(), chara->GetHpMax(), chara->GetState());
}

void _chk_basemotion_1(CBattleCharaMan& btlman) {
    for (BTL_CHARA_INFO& chara : btlman.GetCharaInfoPtr())
        if (chara.scene_id >= 0) chara.SetNowBaseMotType(check_base_motion_type(&chara));
}

// The round's commands must already be in the table, because this changes records that were
// computed earlier. Each defender costs one full pass over them.
void _chk_basemotion_2(CBattleCharaMan& btlman) {
    VIS_COMMAND& table = KXActionTable();
    for (BTL_CHARA_INFO& chara : btlman.GetCharaInfoPtr()) {
        if (chara.scene_id < 0 || !btl_chrinfo::is_defence_now(&chara)) continue;
        const bool party_side = chara.IsSide() == 0;
        const bool shield = chara.IsEquipShield();
        // The shield matters only on side 0. A defender on the other side gets DEFENCE with or
        // without one.
        const BTLBASE_MOT_TYPE mot =
            !party_side || shield ? BTLBASE_MOT_TYPE::BTLBASE_MOT_DEFENCE : BTLBASE_MOT_TYPE::BTLBASE_MOT_DEFENCE_NON;
        chara.SetNowBaseMotType(mot);
        // GetVISInfo moves a cursor kept in the table, so each defender has to start from the
        // first command again. The rewind after the loop leaves the table ready for its next
        // reader.
        table.Rewind();
        while (Ref<VIS_COMMAND_OBJ> command = table.GetVISInfo()) {
            for (int i = 0; i < command->target_idnum; ++i) {
                BTL_ACTION_TARGETINFO& record = *command->target_info[i];
                if (record.target_scene_id != chara.scene_id) continue;
                if (record.react_mot == 1 || record.react_mot == 2) record.react_mot = static_cast<int8_t>(mot);
                if (party_side &&
                    (record.reaction == BTL_DMG_REACT::NODMG || record.reaction == BTL_DMG_REACT::NODMG2)) {
                    // The sum relies on the numeric order of BTL_DMG_REACT: the values two and
                    // four places after NODMG and NODMG2 must stay the matching forms.
                    const int raise = shield ? 2 : 4;  // to the guarded forms, and past them without a shield
                    record.reaction = static_cast<BTL_DMG_REACT>(static_cast<int>(record.reaction) + raise);
                }
            }
        }
        table.Rewind();
    }
}

}  // namespace kx::btl_playdata
