#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

/// How much of the monster team the story has unlocked.
namespace kx::user_monsteam {

constexpr int DEF_MONSTEAM_NUM = 2;
constexpr int DEF_MONSTEAM_STOCK_NUM = 12;
constexpr int DEF_MONSTEAM_PARTY_MEMNUM = 3;
constexpr int MONSTER_TEAM_MP_FULL = 255;
constexpr int MONSTEAM_NAMELEN = 18;
constexpr int MONSTEAM_NAMELEN_MAXB = 32;

enum class MOSMEMBER_STATUS : int32_t { LIVE, DEAD };
enum class MONS_STORY_PROG : int32_t { NONE, FLG1, WAIT1, TEAM1 };

/// One stocked monster.
struct MONSTER_TEAM_MEMBER_INFO {
    int32_t id = 0;  // 0: an empty slot
    int32_t mp = 0;
    MOSMEMBER_STATUS status = MOSMEMBER_STATUS::LIVE;

    void Initialize() { *this = {}; }
    void CopyTo(MONSTER_TEAM_MEMBER_INFO& other) const { other = *this; }
    int GetMonsID() const { return id; }
    bool IsExist() const { return id > 0; }
    bool IsDead() const { return IsExist() && status == MOSMEMBER_STATUS::DEAD; }
    void Heal() {
        mp = MONSTER_TEAM_MP_FULL;
        status = MOSMEMBER_STATUS::LIVE;
    }
    void Dead() { status = MOSMEMBER_STATUS::DEAD; }

    static void Stored(auto& c) {
        c.Name("user_monsteam::MONSTER_TEAM_MEMBER_INFO");
        c.Field("id", &MONSTER_TEAM_MEMBER_INFO::id);
        c.Field("mp", &MONSTER_TEAM_MEMBER_INFO::mp);
        c.Field("status", &MONSTER_TEAM_MEMBER_INFO::status);
    }
};

/// The team that a battle calls, by its members' ids. The shared one stays absent: the battle keeps its own.
struct BATTLE_MONSTER_TEAM_INFO {
    std::array<int32_t, DEF_MONSTEAM_PARTY_MEMNUM> unique_id{};
    int16_t team_id = 0;
};
/// Null: nothing fills it.
BATTLE_MONSTER_TEAM_INFO* GetMonsterTeamInfo();

/// The last shown name of each team, as CMonsterTeamData::GetTeamName leaves it.
std::array<std::u16string, DEF_MONSTEAM_NUM>& gMtName();

bool _get_scenario_bit(int elem_no);
MONS_STORY_PROG CheckMonsterTeamProgress();
int now_enable_stocknum();
int now_enable_teamnum();

/// Writes the names of the unlocked teams that have one, and returns the number of unlocked teams.
int GetMonsterTeamRegistName(std::span<std::u16string, DEF_MONSTEAM_NUM> _buff);

}  // namespace kx::user_monsteam
