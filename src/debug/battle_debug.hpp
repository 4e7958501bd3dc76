#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/encount_monsters.hpp"

namespace kx {

class kxCScene;
enum class BTL_ROUND_RESULT : int32_t;

namespace btl_cmn {
/// The battle's automatic commands under the developers' switches.
enum class AUTO_CMD : int32_t { FIGHT = 0, RUNAWAY = 1, THREATEN = 2, NONE = 3 };
enum class AUTO_CMD_TYPE : int32_t { NONE = 0, ATTACK = 1, DEFENSE = 2, CHARGE = 3, OK = 4 };
enum class AUTO_TILE : int32_t { RANDOM = 0, FIX = 1, KIZUCHI_FIX = 2 };
}  // namespace btl_cmn

/// The battle's log gate and the developers' battle order. The log writes only while the battle log switch is on,
/// which it never is; the order's defaults force nothing, and battle code reads them on every path.
namespace BattleDebug {

inline constexpr int MONS_ID_INVALID = 99;  // no monster
inline constexpr int MONS_ID_START = 100;   // the first monster id

/// Writes to the battle log while the battle log switch is on, which it never is.
void Log(std::string_view text);

/// Writes to the battle error log while the battle log switch is on; the switch is compiled off, so nothing is
/// written. The latest texts are kept all the same, so that a test can see what the battle would have logged.
void LogError(std::string_view text);
/// The battle's warning log, which writes nothing and keeps nothing.
inline void LogWarning(std::string_view /*text*/) {}

/// The texts kept since the last `TakeErrors`, oldest first; at most `kKeptErrors`.
std::vector<std::string> TakeErrors();
inline constexpr int kKeptErrors = 32;

/// `title` and the vector as "xxx.xxxx, xxx.xxxx, xxx.xxxx", logged while the battle log is on; nothing is formatted
/// otherwise.
void VectorLog(std::string_view title, engine::Vec3 vec);
/// `title` and four lines of the matrix, row by row, each indented by fourteen blanks.
void MatrixLog(std::string_view title, const engine::Mat4& m);
/// The texts that the two would log.
std::string VectorText(std::string_view title, engine::Vec3 vec);
std::string MatrixText(std::string_view title, const engine::Mat4& m);

/// The battle order that a developer's tool fills, and the switches that battle code consults. Every default means
/// that nothing is forced.
struct Settings {
    bool EasyEncount = false;   // a quick battle is asked for
    bool OrderEncount = false;  // an ordered battle is asked for
    bool StartBattle = false;   // either request is armed; the battle start disarms it
    int EncountTileNo = 0;      // the quick battle's tile, when above 0
    std::array<int, 4> MonsterNo{MONS_ID_INVALID, MONS_ID_INVALID, MONS_ID_INVALID, MONS_ID_INVALID};
    std::array<int, 4> MonsterNum{1, 0, 0, 0};
    /// A forced action slot 0 to 5 per monster group 2 to 5, and per place of the allies' group; -1 for none.
    std::array<int, 4> MonsterActIdx{-1, -1, -1, -1};
    int FirstAttack = 0;
    int PlayerLevel = 0;  // above 0: the level of the four members
    int PlayerNum = 0;    // above 0: the party is the first so many characters
    float Time = 0.0f;    // above 0: the hour of day
    std::optional<std::string> MapName;
    /// A status effect for the monsters, by the effect's number; 5 (charm) makes every charm take.
    int MonsterDefaultSTEFF = 0;
    /// The round's result while the instant result switch is on; 0 for none.
    BTL_ROUND_RESULT BattleDebugResult{};
    bool SHT_100P_FLAG = false;
    FIRST_ATTACK FirstAttackNormal = FIRST_ATTACK::NONE;
    /// The drop mode at the battle's end: 0 rolls, 1 any item, 2 the second, 3 the first.
    int DropItemConfig = 0;
    btl_cmn::AUTO_CMD AutoBattleCmd = btl_cmn::AUTO_CMD::NONE;
    btl_cmn::AUTO_CMD_TYPE AutoBattleCmdType = btl_cmn::AUTO_CMD_TYPE::NONE;
    btl_cmn::AUTO_TILE AutoBattleTile = btl_cmn::AUTO_TILE::RANDOM;
    bool OrderBattleSelFlag = false;  // an order waits for the next encounter
    bool AutoBattleCmdTypeSetFlag = false;
    std::array<int, 3> TeamMonsterActIdx{-1, -1, -1};
    int FieldAngle = 0;         // degrees
    float FieldAngleF = -1.0f;  // radians; -1 for none
};
Settings& settings();

/// Puts the order back to its empty form: one monster of no kind, nothing forced. The switches and the requests keep
/// their values.
void ClearOrderParameter();
/// Applies the party part of the order: level, members and hour, each only when set above 0.
void SettingEnvironment();
/// Makes `list` the ordered monsters: as many groups as `MonsterNum` has counts above 0, taken from the first
/// entries in order, zero counts among them included.
void SettingBattleMonster(ENCOUNT_MONSTER_LIST& list);
/// The battle overlay of the camera's direction, on the immediate-mode interface; only in battle.
void DebugDisplay(kxCScene& scene);

}  // namespace BattleDebug

/// Text that a battle trace gathers line by line before it goes to the battle log at once.
class BattleDebugString {
public:
    void Add(std::string_view text) { mOutStr += text; }
    void Print() const { BattleDebug::Log(mOutStr); }
    void Clear() { mOutStr.clear(); }
    const std::string& Text() const { return mOutStr; }

private:
    std::string mOutStr;
};

}  // namespace kx
