#pragma once

#include <cstdint>
#include <span>

#include "text/text_ops.hpp"

/// The field commands behind tactics and Recall.
namespace kx::fldcmd_tactics {

/// The ability number of the Recall spell.
inline constexpr int kRecallAbility = 258;

/// Fills the table of Recall destinations for an ability or an item, and returns how many there are.
std::int32_t check_recall_ability(int ability, int boot_item_no);
/// The whistle called a monster.
bool& successACTION_WHITLE();

}  // namespace kx::fldcmd_tactics

namespace kx {
struct MKEY_CTRL_ENV;
}

namespace kx::fldcmd_tactics {

// Warp destinations. `check_recall_ability` also forgets the chosen one.

/// How many warp destinations are asked of the map tables.
inline constexpr int RECALL_MAPMAX = 160;

/// How many destinations the last `check_recall_ability` found.
int RecallMapNum();
/// The chosen destination's map number; -1 while none is chosen.
std::int32_t& RecallJumpNo();
/// What opened the destination choice: 258 the spell, 0 an item; and the item's number (0 for the spell).
int JumptoAbility();
int JumptoItemNo();
/// Chooses entry `index` of the destination table. An index outside the filled entries, or an empty entry, chooses
/// nothing and returns false.
bool SelectRecallDestination(int index);
/// The unit whose spell the phone menu chose, or -1 when its order index is not 0 to 3.
std::int32_t now_spellselected_charaid();

// Tactics equipment. The list board has 4 columns of 3 rows; record i sits in column i div 3, row i mod 3.

/// Record n on the board: x = n div 3, y = n mod 3, and the cell number x + 4y.
int convert_to_equipboard(int n, int& x, int& y);
/// A cell number x + 4y back to its record: n div 4 + 3 (n mod 4).
int convert_to_equiplist(int n);
/// Sets the cursor limits for `count` records: `s0` the last column and `s1` the last row, for the cursor's row and
/// column.
void tac_equip_limmit_check(MKEY_CTRL_ENV& env, int count);

// Cursor offsets of the old settings page, for row `o`.
constexpr int CURSOR_OFS_CONFIG_TVWIDE(int o) { return 106 * o - 42; }
constexpr int CURSOR_OFS_CONFIG_BGMSE(int o) { return 24 * o + 22; }
constexpr int CURSOR_OFS_CONFIG_SOUNDMODE(int o) { return 70 * o + 2; }
constexpr int CURSOR_OFS_CONFIG_CAMERA(int o) { return 80 * o + 8; }

}  // namespace kx::fldcmd_tactics

namespace kx {
class CMessage;
struct LEARN_SKILL_INFO;
}  // namespace kx

namespace kx::fldcmd_tactics {

// The skill names that the strength screen shows on a member's skill page.

inline constexpr int FLD_SKILLINFO_MAX = 64;

struct SKILL_MESINFO {
    std::int16_t m_action_id = 0;
    MaybeText m_str;
    std::int16_t m_gyou = 0;  // lines the name takes in the reference window; 0 without one
    char16_t chara_id = 0;    // set by the caller
    char16_t sk_type = 0;
};

/// The scratch records shared with the strength screen, which clears and reads them.
std::span<SKILL_MESINFO, FLD_SKILLINFO_MAX> _tmp_skill_mesinfo();
/// Fills `meslist` with the names of the first `listNum` learned skills, skipping those without a name, and returns
/// how many records were written: never more than `meslist` holds. A missing entry of `list` is skipped too.
std::int32_t _tmp_skill_mesinfo_make(std::span<SKILL_MESINFO> meslist, std::span<const LEARN_SKILL_INFO* const> list,
                                     int listNum, CMessage* refMes);

}  // namespace kx::fldcmd_tactics
