#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

/// The kinds of counter that a story period keeps.
enum SENREKI_SPFUNCTYPE { NONE = 0, ESCAPE = 1, ZENMETSU = 2, OIHARAI = 3, ENCOUNT = 4 };

/// The points of the story that `BtlScoreFlgChng` notes.
enum BTLDAT { BTLDAT_RESET_PERSON_DEADCNT = 0, BTLDAT_PLAYTIME_BEGIN_C19 = 1 };

/// Which short check value counts a kind for a story period.
struct SENREKI_SPECIAL_FUNC_INFO {
    int big_flag = 0;  // the period; below 0 ends the table
    int type = 0;      // a SENREKI_SPFUNCTYPE
    int flag_no = 0;   // the short check value

    constexpr SENREKI_SPECIAL_FUNC_INFO() = default;
    constexpr SENREKI_SPECIAL_FUNC_INFO(int flag, int tp, int fNo) : big_flag(flag), type(tp), flag_no(fNo) {}
};

/// The period counters, in table order, closed by the end mark (-1, -1, -1).
extern const std::array<SENREKI_SPECIAL_FUNC_INFO, 28> g_SENREKI_SPECIAL_FUNC_INFO;

/// trunc(child / (mother + 10) x 100) in single precision, clamped to 0 to 200.
int getTensionPerformance(int mother, float child);

/// The story period, 0 to 28, of story progress `prog` at chapter step `chap`; reads the active game's scenario
/// counters 20 to 22 and its bit flag 72.
int GetSenrekiBigFlag(int prog, int chap);
/// The story period that the counters of the current chapter count into.
int GetSenrekiBigFlagAuto();
/// Raises, within 0 to 10,000, every period counter of that period and kind. Nothing for a period below 0.
void AddBtlFlg(int big_flag, int type, int add);

// The record's four arrays of values, in the active game. A selector or a slot out of range changes nothing and
// reads as -1.
/// Type 0 stores into the integer check values 0 to 15, type 1 into the short ones 0 to 63.
void SetBtlFlag(int type, int no, int val);
int GetBtlFlag(int type, int no);
/// Type 4 stores into the spare values 0 to 14.
void SetDummyBtlFlag(int type, int no, int val);
int GetDummyBtlFlag(int type, int no);
/// The touch values 0 to 15.
void SetTouchBtlFlag(int no, int val);
int GetTouchBtlFlag(int no);

/// Notes a point of the story (a BTLDAT) that one of the record's figures counts from; others do nothing.
void BtlScoreFlgChng(int type);

/// Debug: adds to the counter of table entry `select`, within 0 to 10,000; nothing at or past the end mark.
void CtrlDebugBtlFlag(int select, int add);
/// Debug: no text.
std::optional<std::string> GetDebugBtlFlagString(std::string_view src, int page, int active);

}  // namespace kx::btl_savedata
