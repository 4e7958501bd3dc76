#pragma once

#include <cstdint>

/// The limits of the battle record.
namespace kx::btl_savedata {

constexpr int KX_MONSTER_ITEM_NORMAL_APPEAR = 20;
constexpr int KX_MONSTER_ITEM_RARE_APPEAR = 30;
constexpr int KX_BATTLE_MONSTER_PSL_KILL = 99'999;
constexpr int16_t MONS_GETITEM_CNTCHK = 999;
constexpr int KX_BATTLE_ENCOUNT_MAX = 999'999;
constexpr int KX_BATTLE_KILL_MAX = 999'999;
constexpr uint32_t KX_BATTLE_GETMONEY_MAX = 99'999'999;
constexpr int KX_BATTLE_ODOKASU_MAX = 999'999;
constexpr int KX_BATTLE_ALLDEAD_MAX = 65'535;
constexpr int KX_BATTLE_VICTORY_MAX = 999'999;
constexpr int KX_BATTLE_ESCAPE_MAX = 999'999;
constexpr int KX_BATTLE_HUSENSYOU_MAX = 999'999;
constexpr int KX_BATTLE_KAISHIN_MAX = 999'999;
constexpr int KX_BATTLE_FIRST_ATTACK_MAX = 999'999;
constexpr float KX_FIELD_WALK_DISTANCE = 199'980'000.0f;  // 9,999 km
constexpr int KX_BATTLE_MONSTER_DATA_NUM = 512;
constexpr int KX_BTL_TENSION_MOTHER_INIT = 10;
constexpr int KX_BTL_TENSION_LIMIT = 200;
constexpr int KX_BTL_TENSION_MOTHER_BORDER = 100;
constexpr int CHECK_BTL_ENC_NUM = 4;
constexpr int DEFEAT_UNIT_TYPE_MAX = 8;
constexpr int BTLSV_FLG_INT = 0;
constexpr int BTLSV_FLG_SHT = 1;

/// Notes a point of the story that one of the record's figures counts from.
void BtlScoreFlgChng(int type);
/// The story period that the counters of the current chapter count into.
int GetSenrekiBigFlagAuto();
/// Raises the counters of a kind for a story period.
void AddBtlFlg(int big_flag, int type, int add);
/// Group 0 stores into the record's integer check values 0 to 15, group 1 into its short ones 0 to 63.
void SetBtlFlag(int group, int number, int value);
/// Group 4 stores into the record's reserve values 0 to 15.
void SetDummyBtlFlag(int group, int number, int value);

}  // namespace kx::btl_savedata
