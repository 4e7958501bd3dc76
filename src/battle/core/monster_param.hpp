#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/core/data/battle_table.hpp"
#include "port/byte_ptr.hpp"
#include "port/version_info.hpp"

namespace kx {

// The enumerations of a monster's parameters. The file's bytes may hold other values; readers check them.

/// Bits: the kinds a monster belongs to.
namespace series_flags {
enum SERIES_FLAGS : uint16_t {
    DRAGON = 1,
    METAL = 2,
    ZOMBIE = 4,
    FLY = 8,
    BLORP = 16,
    DEVIL = 32,
    MATERIAL = 64,
    BEAST = 128,
};
}  // namespace series_flags
using series_flags::SERIES_FLAGS;

/// The bestiary family.
namespace book_series {
enum BOOK_SERIES : uint8_t {
    BLORP,
    DORAGON,
    BIRD,
    MATERIAL,
    ZOMBIE,
    ELEMENT,
    WATER,
    BIEST,
    INSECT,
    PLANT,
    MACHINE,
    DEVIL,
    MYSTERY,
    UNKNOWN,
};
}  // namespace book_series
using book_series::BOOK_SERIES;

namespace intelligence {
enum INTELLIGENCE : uint8_t { FOOL, MAN, GOD, NOTUSE };
}  // namespace intelligence
using intelligence::INTELLIGENCE;

/// The action pattern; the tables are rows of the battle rate table's pattern weights.
namespace pattern_ai {
enum PATTERN_AI : uint8_t { TABLE_0, TABLE_1, TABLE_2, ROT_A, TABLE_3, ROT_B, ROT_C, ROT_G };
}  // namespace pattern_ai
using pattern_ai::PATTERN_AI;

/// How many actions a monster takes in a turn.
namespace triple_action {
enum TRIPLE_ACTION : uint8_t { T1, T1_2, T2, T3, ROT_1_2, ROT_1_3, ROT_2_1, ROT_3_1 };
}  // namespace triple_action
using triple_action::TRIPLE_ACTION;

/// Whom a monster aims at.
namespace concentrated_attack {
enum CONCENTRATED_ATTACK : uint8_t { NOTHING, DEAD, HP, BOTTOM, NUM };
}  // namespace concentrated_attack
using concentrated_attack::CONCENTRATED_ATTACK;

/// The status a monster may enter the battle with (`BTL_MONSTER_PARAM::initStatus`).
namespace init_status {
enum INIT_STATUS : uint8_t { NONE, SLEEP, SPELLMIRROR, TENSION_LEVEL_1, TENSION_LEVEL_2 };
}  // namespace init_status
using init_status::INIT_STATUS;

/// The chance class of that status (`BTL_MONSTER_PARAM::initStatusRate`): the highest draw out of 100 that gives it.
namespace init_status_rate {
enum INIT_STATUS_RATE : uint8_t { P0, P50, P75, P100 };
}  // namespace init_status_rate
using init_status_rate::INIT_STATUS_RATE;

inline constexpr int BTL_ACTION_PATTERN_COUNT_C = 6;

/// What a monster unit is like in battle: one record of the monster parameter file.
struct BTL_MONSTER_PARAM {
    static constexpr int kSize = 128;
    static constexpr int NAME_STR_LEN = 32;
    static constexpr int kDropItems = 2;
    static constexpr int kSpellDefenceBytes = 7;

    /// Set from the language's monster-name text when the table loads; "(Deleted)" for a unit that it does not name.
    std::u16string name;
    uint16_t monsterId = 0;
    BOOK_SERIES book_series_id{};
    uint8_t dammy1 = 0;
    /// `SERIES_FLAGS` bits.
    uint16_t series = 0;
    uint8_t level = 0;
    uint8_t dammy2 = 0;
    /// 0 for none.
    uint16_t book_id = 0;
    uint16_t dammy3 = 0;
    int32_t maxHP = 0;
    int32_t maxMP = 0;
    int32_t agility = 0;
    int32_t power = 0;
    int32_t defence = 0;
    int32_t exp = 0;
    int32_t gold = 0;
    std::array<uint16_t, kDropItems> aItem{};
    /// Per drop item, its drop-rate class (an index into the battle rate table's item rates).
    std::array<uint8_t, kDropItems> aItemProbability{};
    /// Not 0: the monster always leaves its spoils.
    uint8_t absolutelyOmiyage = 0;
    /// Packed 2-bit resistance grades, one per `SPELL_DEFENCE` kind.
    std::array<uint8_t, kSpellDefenceBytes> aSpellDefence{};
    /// Tension-defence class, 0-3.
    uint8_t aTensionDefence = 0;
    uint8_t initStatus = 0;  // an `INIT_STATUS`
    /// Chance class of the starting status, an `INIT_STATUS_RATE`.
    uint8_t initStatusRate = 0;
    std::array<uint8_t, 7> zeroPadding1{};
    INTELLIGENCE intelligence{};
    PATTERN_AI pattern{};
    std::array<uint16_t, BTL_ACTION_PATTERN_COUNT_C> aAction{};
    /// Not 0: that action slot is controlled per monster group.
    std::array<uint8_t, BTL_ACTION_PATTERN_COUNT_C> aGroup{};
    TRIPLE_ACTION tripleAction{};
    CONCENTRATED_ATTACK concentratedAttack{};
    /// Class indexes into the battle rate table: HP recovery, evasion, threat row.
    uint8_t recovery = 0;
    uint8_t mikawashi = 0;
    uint8_t frighten = 0;
    uint8_t dammy4 = 0;
    /// The unit id, the key of every battle lookup.
    uint16_t unique_id = 0;
    std::array<uint8_t, 4> zeroPadding2{};

    /// Reads the 128 bytes at the cursor, and leaves it behind them. The name field is read but not kept.
    void Load(BytePtr& p);
};

/// The records that existing code knows by this name.
using MONSTER_PARAM = BTL_MONSTER_PARAM;

/// The header of the monster parameter file.
struct BTL_MONSTER_PARAM_HEADER {
    static constexpr int kSize = 80;
    static constexpr int VERSION_STR_LEN = 32;

    CVersionInfo VersionInfo;
    std::string Version;
    int32_t monster_num = 0;
    int32_t monster_param_offset = 0;
    /// Battle rate tables, which follow the parameter records.
    int32_t table_num = 0;
    int32_t table_offset = 0;

    void Load(BytePtr& p);
};

/// The monster parameter file "btl_monster_param_10.bin" with its battle rate tables, kept for the whole game.
class CMonsterParam {
public:
    static constexpr const char* kFileName = "btl_monster_param_10.bin";

    /// Reads the file from the current folder through `buffer` (a new array when it is null), then the language's
    /// monster names. A file that does not load leaves the table as it was.
    void Load(FileBytePtr buffer);
    /// Builds the table from a whole file's bytes, naming `path` in what it refuses: counts and offsets are bounded
    /// by the bytes, so a cut or damaged file keeps the records that lie inside it. Every name becomes empty. False,
    /// and the table empty, when the bytes cannot hold the header.
    bool BuildTable(const BytePtr& file, int size, std::string_view path);
    /// Gives "(Deleted)" to every record that no name text named.
    void NameUnnamed();
    /// Empties the table.
    void Clear();

    /// The first record of a unit id; null when there is none.
    const BTL_MONSTER_PARAM* GetMonsterParam(int unit_id) const;
    BTL_MONSTER_PARAM* GetMonsterParam(int unit_id);
    /// The first record of a monster number, or null.
    const BTL_MONSTER_PARAM* GetMonsterParamByMonsterId(int monster_id) const;
    /// Of the records with that bestiary number, the one with the lowest unit id (the earlier on a tie), or null.
    const BTL_MONSTER_PARAM* GetMonsterParamForBook(int book_id) const;
    /// Null outside the records read.
    const BTL_MONSTER_PARAM* GetArrayData(int index) const;
    /// The records read (never more than the header's count).
    int GetMonsterNum() const { return static_cast<int>(m_Params.size()); }
    /// The first battle rate table; null when the file held none.
    const BATTLE_TABLE* GetMonsterActionTable() const { return m_Tables.empty() ? nullptr : &m_Tables.front(); }
    /// -1 when no record has that monster number.
    int MonsterIDtoUnitID(int monster_id) const;
    /// 0 when no record has that unit id.
    int UnitIDtoBookID(int unit_id) const;
    /// -1 when no record has that unit id, as before loading.
    int UnitIDtoMonsterID(int unit_id) const;
    /// Whether one of the unit's six action slots, in the game's monster table, holds the action.
    static bool checkMonsterHasAction(int unit_id, int action_id);
    const CVersionInfo& GetVersionInfo() const { return m_Header.VersionInfo; }
    const BTL_MONSTER_PARAM_HEADER& GetHeader() const { return m_Header; }

private:
    BTL_MONSTER_PARAM_HEADER m_Header;
    std::vector<BTL_MONSTER_PARAM> m_Params;
    std::vector<BATTLE_TABLE> m_Tables;
};

}  // namespace kx
