#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "arena/user_monsteam.hpp"

namespace kx {

/// The scouted monsters of one saved game: the stock, in the order of joining, and two teams of three drawn from it.
/// Only the stock slots that the story has unlocked count. A bad team or an unstocked monster changes nothing and gives
/// 0, null or the empty text unless stated.
class CMonsterTeamData {
public:
    using Member = user_monsteam::MONSTER_TEAM_MEMBER_INFO;
    static constexpr int kTeamCount = user_monsteam::DEF_MONSTEAM_NUM;
    static constexpr int kTeamSize = user_monsteam::DEF_MONSTEAM_PARTY_MEMNUM;

    /// Neither touches the padding.
    void Initialize() { CMonsterTeamData().CopyTo(*this); }
    void CopyTo(CMonsterTeamData& other) const;

    /// The monster at position `y` of team `x`; 0 or less for none.
    int getNowTeamID(int x, int y) const;
    void setNowTeamID(int x, int y, int s);

    bool CheckStock(int mos_id) { return GetTeamMateInfo(mos_id) != nullptr; }
    /// 0: stocked already, or no room; 1: stocked; 2: also placed in a team.
    int AddStock(int mos_id);
    /// Also takes it out of its team; 1 on success.
    int DelStock(int mos_id);
    /// Keeps the names.
    void InitStock();
    Member* GetTeamMateInfo(int mos_id);
    Member* GetTeamMateInfoTable(int table_id);
    int GetNowMemberNum();
    /// The `index`-th monster that is in no team, and how many of those there are.
    Member* GetStockInfo(int index);
    int GetNowStockNum();
    /// Stocked and dead.
    bool IsStatus(int mos_id);

    /// Places a monster at the empty position `pos_id`, or at the first empty one when that is negative.
    int AddTeamMate(int team_id, int mos_id, int pos_id);
    int DelTeamMate(int team_id, int mos_id);
    /// Closes the gap that one removal has left.
    void PackTeamMate(int team_id);
    void InitTeamMate(int team_id);
    /// -1: not stocked; 0: in no team; else the team + 1.
    int CheckTeamMate(int mos_id);
    /// Whether the team has a living member.
    bool EnableCallTeam(int team_id);
    // The number of members, and copies of them by position, or their ids.
    int GetPartyInfo(int team_id, std::span<Member, kTeamSize> in_table);
    int GetPartyInfo(int team_id, std::span<int, kTeamSize> in_table);
    int GetPartyInfo(int team_id);

    /// That of the members' combined technique, if they have one.
    std::optional<std::u16string> GetTeamCaption(int team_id);
    void SetTeamName(int team_id, const std::u16string& name);
    /// As stored.
    std::u16string GetTeamNamePtr(int team_id) const;
    /// As shown; also kept as the team's entry of user_monsteam::gMtName.
    std::u16string GetTeamName(int team_id) const;
    /// Refreshes the shown name of every unlocked team and returns their number; `buff` is not written.
    int GetTeamName(std::span<std::u16string> buff) const;
    /// Refreshes the team's shown name when `buff` is given; always 0. `buff` is not written.
    int GetTeamNameOne(int team_id, std::u16string* buff) const;

    void Heal();
    /// The living regain a magic point for every 60 units walked, at most one a call.
    void Step(float dist);

    static void Stored(auto& c) {
        c.Name("CMonsterTeamData");
        c.Field("TeamName", &CMonsterTeamData::TeamName);
        c.Field("StockTeamMate", &CMonsterTeamData::StockTeamMate);
        c.Field("NowTeamID", &CMonsterTeamData::NowTeamID);
        c.Field("padding_s", &CMonsterTeamData::padding_s);
        c.Field("padding_i", &CMonsterTeamData::padding_i);
        c.Field("team_action_used", &CMonsterTeamData::team_action_used);
        c.Field("team_action_enable", &CMonsterTeamData::team_action_enable);
    }

    std::array<std::u16string, kTeamCount> TeamName;
    std::array<Member, user_monsteam::DEF_MONSTEAM_STOCK_NUM> StockTeamMate{};
    std::array<int16_t, kTeamCount * kTeamSize> NowTeamID{};
    std::array<int16_t, 2> padding_s{};
    std::array<int32_t, 4> padding_i{};
    std::array<int32_t, 16> team_action_used{};
    std::array<int32_t, 16> team_action_enable{};

private:
    std::span<Member> UnlockedStock();
    /// Empty for a bad team.
    std::span<int16_t> Team(int team_id);

    static inline float _calc_dist = 0.0f;  // walked, but not yet turned into magic points; not saved
};

}  // namespace kx
