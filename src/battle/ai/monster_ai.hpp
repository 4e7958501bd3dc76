#pragma once

#include <span>
#include <vector>

#include "battle/ai/action_def.hpp"
#include "battle/ai/call_unit_info.hpp"
#include "port/byte_ptr.hpp"

namespace kx {

class CMonsterParam;
struct BTL_CHARA_INFO;

/// The battle AI. It also keeps the tables of the action data file, which every battle module reads through it.
class CMonsterAI {
public:
    static constexpr const char* kActionFileName = "btl_action_def_18.bin";

    /// Keeps the monster parameters and reads the action data file from the current folder into `buffer` (a new
    /// array when it is null). A file that does not load leaves the tables as they were.
    void Load(FileBytePtr buffer, CMonsterParam& monsterParam);
    /// Builds the seven tables from the bytes of a whole action data file, named `path` in what it refuses. Reads
    /// only inside the bytes: a table that runs past their end keeps the records that fit, a negative count is 0.
    /// False, and the tables empty, when the bytes cannot hold the header.
    bool BuildTables(const BytePtr& file, int size, std::string_view path);

    /// The record of an action; record 0 for an identifier without one (outside 0 to 700, or past a short table).
    /// Null while no table is loaded.
    const ACTION_DATA* getActionDataPtr(int id) const;
    int getActionDataCount() const { return static_cast<int>(m_pActionData.size()); }
    /// Record 0 for an index outside the table; null while the table is empty.
    const ACTION_DAMAGE* getDamageDataPtr(int index) const;
    int getDamageDataCount() const { return static_cast<int>(m_pDamageData.size()); }
    // The first record, in file order, that carries the identifier; null when none does.
    const ACTION_EFFECT* getActionEffectDataPtr(int id) const;
    int getActionEffectDataCount() const { return static_cast<int>(m_pActionEffectData.size()); }
    const ACTION_SUBEFFECT* getActionSubEffectDataPtr(int id) const;
    int getActionSubEffectDataCount() const { return static_cast<int>(m_pActionSubEffectData.size()); }
    const ACTION_STATUS* getActionStatusDataPtr(int id) const;
    int getActionStatusDataCount() const { return static_cast<int>(m_pActionStatusData.size()); }
    const ACTION_SUBSTATUS* getActionSubStatusDataPtr(int id) const;
    int getActionSubStatusDataCount() const { return static_cast<int>(m_pActionSubStatusData.size()); }
    /// The battle constant tables; everyone reads the first.
    std::span<const ACTION_TABLE> getActionTablePtr() const { return m_pActionTable; }
    /// Null for an index outside the table.
    const ACTION_TABLE* getActionTablePtr(int index) const;

    /// Empties the tables.
    void ClearTables();

    /// The next combatant of the round's order, with its action prepared; null once the round is over.
    BTL_CHARA_INFO* getActionCharacter(bool for_team_tech);
    /// Wakes a combatant that a hit struck: takes off sleep and confusion, and gives the bits that went off.
    int64_t sleepRecovery(BTL_CHARA_INFO* pCharInfo);
    /// The item a defeated monster drops, 0 for none. `adjust_rate` is a percentage, 100 the normal chance;
    /// `drop_item_config` 0 rolls, 1 gives any item, 2 the second and 3 the first.
    uint16_t JudgeDropItem(int unit_id, int adjust_rate, int drop_item_config);
    /// How many monsters of the first `num_of_array` requests can be called in; writes each request's `result_num`.
    int CanCallMonsters(int action_id, int my_unit_id, GROUP_ID my_group_id, int my_group_list_id, int num_of_array,
                        std::span<CALL_UNIT_INFO> call_monster, bool memory_check_enabled, bool width_check_enabled);

    // The tables, by record index. The action table's index is the action identifier, the damage table's the
    // `ACTION_DAMAGE_E` value.
    std::vector<ACTION_DATA> m_pActionData;
    std::vector<ACTION_TABLE> m_pActionTable;
    std::vector<ACTION_DAMAGE> m_pDamageData;
    std::vector<ACTION_EFFECT> m_pActionEffectData;
    std::vector<ACTION_SUBEFFECT> m_pActionSubEffectData;
    std::vector<ACTION_STATUS> m_pActionStatusData;
    std::vector<ACTION_SUBSTATUS> m_pActionSubStatusData;
    /// The battle data's monster parameters, which live for the whole game.
    CMonsterParam* m_pMonsterParam = nullptr;
};

}  // namespace kx
