/*
 * Holds the warp choice shared by the recall spell and the items that warp, the whistle's success
 * flag, and the lookup of the member who casts. check_recall_ability comes first: it notes which
 * ability or item asked, clears the earlier choice and has the destination table filled.
 * SelectRecallDestination then turns a row of that table into the stored jump number, which other
 * command states read through RecallJumpNo. All of it sits in one function-local static, so a
 * choice stays until something writes over it.
 */
#include <algorithm>
#include <span>

#include "field/map/kx_mapinfo.hpp"
#include "menu/field/field_menu_command.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx::fldcmd_tactics {
namespace {

constexpr int kRecallAllOpen = 0;  // the map tables' list of destinations open from here

struct SpellState {
    std::int16_t _recall_map_num = 0;
    std::int32_t _recall_jump_no = -1;
    std::int16_t jumpto_ability = 0;
    std::int16_t jumpto_itemno = 0;
    bool successACTION_WHITLE = false;
};

SpellState& state() {
    static SpellState s;
    return s;
}

}  // namespace

std::int32_t check_recall_ability(int ability, int boot_item_no) {
    SpellState& s = state();
    s.jumpto_ability = static_cast<std::int16_t>(ability);
    s.jumpto_itemno = static_cast<std::int16_t>(boot_item_no);
    s._recall_jump_no = -1;
    std::vector<int>& table = normal_cmd::recall_map_no();
    // The span ends at the shorter of the table and RECALL_MAPMAX, so the map lookup is offered no
    // more room than the vector holds.
    const std::span<int> asked(table.data(), std::min<std::size_t>(table.size(), RECALL_MAPMAX));
    s._recall_map_num = static_cast<std::int16_t>(kx_mapinfo::GetRecallMapNo(kRecallAllOpen, asked));
    return s._recall_map_num;
}

int RecallMapNum() { return state()._recall_map_num; }
// Handed out by reference, since the battle test play writes its fixed destination here without a
// selection.
std::int32_t& RecallJumpNo() { return state()._recall_jump_no; }
int JumptoAbility() { return state().jumpto_ability; }
int JumptoItemNo() { return state().jumpto_itemno; }

bool SelectRecallDestination(int index) {
    SpellState& s = state();
    const std::vector<int>& table = normal_cmd::recall_map_no();
    // The phone writes the index: a negative one, or one past the filled entries, chooses nothing.
    if (index < 0 || index >= s._recall_map_num || static_cast<std::size_t>(index) >= table.size()) return false;
    // An entry can lie inside the count and still be negative. Leaving before the store keeps the
    // jump number as it was.
    if (table[static_cast<std::size_t>(index)] < 0) return false;
    s._recall_jump_no = table[static_cast<std::size_t>(index)];
    return true;
}

bool& successACTION_WHITLE() { return state().successACTION_WHITLE; }

std::int32_t now_spellselected_charaid() {
    FieldMenuCommand* menu = FieldMenuCommand::Get();
    RecordMenuCommand command;
    if (!menu || !menu->GetCurrentCommand(command)) return -1;
    // A negative order turns into a huge unsigned value, so the one test below rejects both ends:
    // -1 becomes 4294967295 and fails just as 4 does.
    const unsigned order = static_cast<unsigned>(command.param.fromOrderIndex);
    return order < 4 ? GUIUtility::GetUnitIDByOrder(static_cast<int>(order)) : -1;
}

}  // namespace kx::fldcmd_tactics

namespace kx::fldcmd_tactics {

// The spell list of the console menu is drawn by the phone now: "k_fld_spell_main" is never entered and handles
// nothing, and the other list states only wait for the phone's decision.

int _KEY_FIELD_CMD_SPELLMAINSEL_KEYINIT_RESET(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_SPELLMAINSEL_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_SPELLMAINSEL_SELKEY(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_SPELLMAINSEL_OK_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_SPELLMAINSEL_CANCEL_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_SPELL_SEL_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 1; }
int _KEY_FIELD_CMD_SPELL_SEL_SELKEY(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 1; }
int _KEY_FIELD_CMD_JUMPTO_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 1; }
int _KEY_FIELD_CMD_JUMPTO_SELKEY(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 1; }

}  // namespace kx::fldcmd_tactics
