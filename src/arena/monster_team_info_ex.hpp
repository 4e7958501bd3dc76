#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "port/byte_ptr.hpp"
#include "port/version_info.hpp"

namespace kx {

/// Which growth a team-capable monster takes: as an opponent, or as a member of the player's team.
enum TEAM_MONS_TYPE_E : int { TEAM_MONS_TYPE_ENEMY = 0, TEAM_MONS_TYPE_FRIEND = 1 };

/// The battle parameters of one team-capable monster.
struct BTL_MONSTER_BASIC_STS {
    int16_t level = 0;
    int32_t hp = 0;
    int16_t mp = 0;
    int16_t agility = 0;
    int32_t power = 0;
    int32_t defence = 0;
};

/// A monster's growth: each `_a` is a slope in tenths a level, each `_b` the base value; growth starts above level
/// `target_level_c` and lasts at most `target_level_d` levels.
struct MONSTER_TEAM_INFO_RATIO {
    static constexpr int kSize = 24;
    int16_t max_hp_a = 0, max_hp_b = 0;
    int16_t max_mp_a = 0, max_mp_b = 0;
    int16_t max_power_a = 0, max_power_b = 0;
    int16_t max_defence_a = 0, max_defence_b = 0;
    int16_t max_agility_a = 0, max_agility_b = 0;
    int16_t target_level_c = 0, target_level_d = 0;
    void Load(BytePtr& p);
};

/// The extra record of a monster that can fight in teams: 64 bytes of "btl_monster_team_ex_5.bin".
struct MONSTER_TEAM_INFO_EX {
    static constexpr int kSize = 64;

    int16_t id = 0;  // the monster's unit id
    uint8_t type = 0;
    uint8_t flg = 0;
    /// Tenths of a round that the monster adds to its team's rounds.
    int16_t turn = 0;
    int16_t special_item_id = 0;
    int16_t rate_of_get = 0;
    int16_t turn_of_get = 0;
    int16_t rate_of_escape = 0;
    /// By `TEAM_MONS_TYPE_E`.
    std::array<MONSTER_TEAM_INFO_RATIO, 2> sts{};

    void Load(BytePtr& p);

    int GetID() const { return id; }
    int GetType() const { return type; }
    /// The special item that the monster gives when it is first beaten, 0 for none.
    int GetSpecialItemID() const;
    float GetTurn() const { return static_cast<float>(turn) * 0.1f; }
    float GetRateOfGetMonster() const { return static_cast<float>(rate_of_get) * 0.1f; }
    int GetTurnOfGet() const { return turn_of_get; }
    int GetRateOfEscape() const { return rate_of_escape; }

    int IsEyePatch() const { return flg & 0x01; }
    int IsAngel() const { return flg & 0x02; }
    int IsSword() const { return flg & 0x04; }
    int IsBow() const { return flg & 0x08; }
    int IsAxe() const { return flg & 0x10; }
    int IsSpear() const { return flg & 0x20; }
    int IsClub() const { return flg & 0x40; }

    float GetMaxHP_calcA(int typ) const { return Tenths(Ratio(typ).max_hp_a); }
    float GetMaxMP_calcA(int typ) const { return Tenths(Ratio(typ).max_mp_a); }
    float GetMaxPower_calcA(int typ) const { return Tenths(Ratio(typ).max_power_a); }
    float GetMaxDefence_calcA(int typ) const { return Tenths(Ratio(typ).max_defence_a); }
    float GetMaxAgility_calcA(int typ) const { return Tenths(Ratio(typ).max_agility_a); }
    int GetMaxHP_calcB(int typ) const { return Ratio(typ).max_hp_b; }
    int GetMaxMP_calcB(int typ) const { return Ratio(typ).max_mp_b; }
    int GetMaxPower_calcB(int typ) const { return Ratio(typ).max_power_b; }
    int GetMaxDefence_calcB(int typ) const { return Ratio(typ).max_defence_b; }
    int GetMaxAgility_calcB(int typ) const { return Ratio(typ).max_agility_b; }
    int GetTargetLevel_calcC(int typ) const { return Ratio(typ).target_level_c; }
    int GetTargetLevel_calcD(int typ) const { return Ratio(typ).target_level_d; }

    /// The parameters at `target_level` with the growth of `typ`.
    BTL_MONSTER_BASIC_STS GetStsParam(int target_level, int typ) const;

private:
    static float Tenths(int16_t value) { return static_cast<float>(value) * 0.1f; }
    /// A type other than 0 or 1 reads the friend's set.
    const MONSTER_TEAM_INFO_RATIO& Ratio(int typ) const { return sts[typ == TEAM_MONS_TYPE_ENEMY ? 0 : 1]; }
};

struct MONSTER_TEAM_INFO_EX_HEADER {
    static constexpr int kSize = 36;
    CVersionInfo VersionInfo;
    int16_t num = 0;
    std::vector<MONSTER_TEAM_INFO_EX> dat;
};

/// The extra records of the monsters that can fight in teams, "btl_monster_team_ex_5.bin".
class CMonsterTeamInfoEx {
public:
    static constexpr const char* kFileName = "btl_monster_team_ex_5.bin";
    static constexpr int kSizeBound = 16384;

    void Init() { *this = {}; }
    /// Reads the file from the current folder through the read buffer; a missing file leaves no records, a count
    /// that runs past the file's end the whole records it holds, reported.
    void Load(FileBytePtr buffer);
    /// Builds the records from a whole file's bytes, bounded by them; `path` is named in what it refuses.
    void BuildTable(const BytePtr& bytes, int size, std::string_view path);
    /// The first record of that monster, or null.
    const MONSTER_TEAM_INFO_EX* GetBattleMonsterTeamInfoEx(int unique_id) const;
    /// Null before loading.
    const CVersionInfo* GetVersionInfo() const { return m_buf ? &m_buf->VersionInfo : nullptr; }

private:
    std::optional<MONSTER_TEAM_INFO_EX_HEADER> m_buf;
};

}  // namespace kx
