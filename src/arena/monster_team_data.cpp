/*
 * Keeps a stock of monsters and the teams drawn from it. Teams hold only ids, laid end to end in
 * one flat array, while each monster's state lives in its stock slot and is looked up there by id.
 * A team position above 0 is taken; 0 and -1 both count as free. Searches by id see only the
 * unlocked front part of the stock, whereas healing and walking go over all slots. A monster must
 * enter the stock before a team and leave its teams before the stock, because the team changes
 * check the stock first.
 */
#include "arena/monster_team_data.hpp"

#include "arena/monster_tech.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {

using Member = CMonsterTeamData::Member;

void CMonsterTeamData::CopyTo(CMonsterTeamData& other) const {
    other.TeamName = TeamName;
    other.StockTeamMate = StockTeamMate;
    other.NowTeamID = NowTeamID;
    other.team_action_used = team_action_used;
    other.team_action_enable = team_action_enable;
}

std::span<Member> CMonsterTeamData::UnlockedStock() {
    return std::span(StockTeamMate).first(user_monsteam::now_enable_stocknum());
}

// An unknown team gives an empty span, so loops and searches over it find nothing.
std::span<int16_t> CMonsterTeamData::Team(int team_id) {
    if (!engine::HasIndex(TeamName, team_id)) return {};
    return std::span(NowTeamID).subspan(team_id * kTeamSize, kTeamSize);
}

int CMonsterTeamData::getNowTeamID(int x, int y) const {
    const int index = x * kTeamSize + y;
    return engine::HasIndex(NowTeamID, index) ? NowTeamID[index] : 0;
}

void CMonsterTeamData::setNowTeamID(int x, int y, int s) {
    if (engine::HasIndex(Team(x), y)) Team(x)[y] = static_cast<int16_t>(s);
}

// Returns 0 when refused (id below 1, already stocked, no free unlocked slot), 1 when only
// stocked, 2 when also put into a team.
int CMonsterTeamData::AddStock(int mos_id) {
    const auto stock = UnlockedStock();
    const auto slot = std::ranges::find_if_not(stock, &Member::IsExist);
    if (mos_id < 1 || CheckStock(mos_id) || slot == stock.end()) return 0;
    slot->id = mos_id;
    slot->Heal();
    // Runs once the slot has its id, since AddTeamMate turns away a monster that is not in the
    // stock. The first unlocked team with a free position takes it.
    for (int team = 0; team < user_monsteam::now_enable_teamnum(); ++team) {
        if (AddTeamMate(team, mos_id, -1) != 0) return 2;
    }
    return 1;
}

int CMonsterTeamData::DelStock(int mos_id) {
    if (!CheckStock(mos_id)) return 0;
    // Must precede the removal from the stock, as DelTeamMate refuses an unstocked monster. Locked
    // teams are covered too.
    for (int team = 0; team < kTeamCount; ++team) {
        if (DelTeamMate(team, mos_id) != 0) PackTeamMate(team);
    }
    // The teams hold ids as 16 bits, and so does this search: ids stay below 32,768.
    const auto stock = UnlockedStock();
    const auto leaver = std::ranges::find_if(
        stock, [&](const Member& member) { return static_cast<int16_t>(member.id) == static_cast<int16_t>(mos_id); });
    // Later monsters move up one slot: 5, 8, 9 without 8 becomes 5, 9 and an empty slot. Pointers
    // obtained earlier from GetTeamMateInfo may then refer to another monster.
    std::shift_left(leaver, stock.end(), 1);
    stock.back() = Member{};
    return 1;
}

void CMonsterTeamData::InitStock() {
    StockTeamMate = {};
    NowTeamID = {};
}

Member* CMonsterTeamData::GetTeamMateInfo(int mos_id) {
    const auto stock = UnlockedStock();
    const auto member = std::ranges::find(stock, mos_id, &Member::id);
    // Refusing ids below 1 means that the 0 or -1 of a free team position never yields a member.
    return mos_id < 1 || member == stock.end() ? nullptr : &*member;
}

Member* CMonsterTeamData::GetTeamMateInfoTable(int table_id) {
    return engine::HasIndex(UnlockedStock(), table_id) ? &StockTeamMate[table_id] : nullptr;
}

int CMonsterTeamData::GetNowMemberNum() {
    return static_cast<int>(std::ranges::count_if(UnlockedStock(), &Member::IsExist));
}

Member* CMonsterTeamData::GetStockInfo(int index) {
    for (Member& member : UnlockedStock()) {
        // An empty slot gives -1 and a team member its team number, so index counts down only on
        // monsters in no team. With two of those in stock, index 1 passes the first and returns
        // the second.
        if (CheckTeamMate(member.id) == 0 && index-- == 0) return &member;
    }
    return nullptr;
}

int CMonsterTeamData::GetNowStockNum() {
    int count = 0;
    while (GetStockInfo(count)) ++count;
    return count;
}

bool CMonsterTeamData::IsStatus(int mos_id) {
    const Member* member = GetTeamMateInfo(mos_id);
    return member && member->IsDead();
}

int CMonsterTeamData::AddTeamMate(int team_id, int mos_id, int pos_id) {
    if (!CheckStock(mos_id)) return 0;
    const auto team = Team(team_id);
    for (int position = 0; position < engine::Count(team); ++position) {
        // A negative pos_id accepts the first free position; otherwise only that one is tried, and
        // the call returns 0 if it is taken.
        if (team[position] > 0 || (pos_id >= 0 && position != pos_id)) continue;
        team[position] = static_cast<int16_t>(mos_id);
        return 1;
    }
    return 0;
}

int CMonsterTeamData::DelTeamMate(int team_id, int mos_id) {
    const auto team = Team(team_id);
    const auto position = std::ranges::find(team, mos_id);
    if (!CheckStock(mos_id) || position == team.end()) return 0;
    *position = 0;
    return 1;
}

// Closes the gap that DelTeamMate leaves: with three positions, 5, 0, 7 becomes 5, 7, -1.
void CMonsterTeamData::PackTeamMate(int team_id) {
    const auto team = Team(team_id);
    for (int position = 0; position + 1 < engine::Count(team); ++position) {
        if (team[position] > 0) continue;
        std::shift_left(team.begin() + position, team.end(), 1);
        team.back() = -1;
    }
}

void CMonsterTeamData::InitTeamMate(int team_id) { std::ranges::fill(Team(team_id), 0); }

int CMonsterTeamData::CheckTeamMate(int mos_id) {
    if (!CheckStock(mos_id)) return -1;
    const auto position = std::ranges::find(NowTeamID, mos_id);
    // Team numbers start at 1 here because 0 means in no team: index kTeamSize, the first position
    // of the second team, gives 2.
    return position == NowTeamID.end() ? 0 : static_cast<int>(position - NowTeamID.begin()) / kTeamSize + 1;
}

bool CMonsterTeamData::EnableCallTeam(int team_id) {
    return std::ranges::any_of(Team(team_id), [&](int mos_id) { return CheckStock(mos_id) && !IsStatus(mos_id); });
}

int CMonsterTeamData::GetPartyInfo(int team_id, std::span<Member, kTeamSize> in_table) {
    // The table receives copies, so changes to it do not reach the stock. An unknown team leaves
    // it untouched and counts 0.
    std::ranges::transform(Team(team_id), in_table.begin(), [&](int mos_id) {
        const Member* member = GetTeamMateInfo(mos_id);
        return member ? *member : Member{};
    });
    return GetPartyInfo(team_id);
}

int CMonsterTeamData::GetPartyInfo(int team_id, std::span<int, kTeamSize> in_table) {
    std::array<Member, kTeamSize> members;
    const int count = GetPartyInfo(team_id, members);
    // The count serves as a bound on positions, which relies on the stocked members standing at
    // the front of the team.
    for (int position = 0; position < kTeamSize; ++position)
        in_table[position] = position < count ? members[position].id : 0;
    return count;
}

int CMonsterTeamData::GetPartyInfo(int team_id) {
    return static_cast<int>(std::ranges::count_if(Team(team_id), [&](int mos_id) { return CheckStock(mos_id); }));
}

void CMonsterTeamData::SetTeamName(int team_id, const std::u16string& name) {
    if (engine::HasIndex(TeamName, team_id)) TeamName[team_id] = name;
}

std::u16string CMonsterTeamData::GetTeamNamePtr(int team_id) const {
    return engine::HasIndex(TeamName, team_id) ? TeamName[team_id] : u"";
}

std::u16string CMonsterTeamData::GetTeamName(int team_id) const {
    if (team_id < 0 || team_id >= kTeamCount) return {};
    std::u16string& shown = user_monsteam::gMtName()[static_cast<size_t>(team_id)];
    shown = lang_func::ConvertNameLang(GetTeamNamePtr(team_id));
    return shown;
}

int CMonsterTeamData::GetTeamName(std::span<std::u16string> /*buff*/) const {
    const int teams = user_monsteam::now_enable_teamnum();
    // Called for its side effect: each call refreshes that team's entry in the shared gMtName
    // list.
    for (int team = 0; team < teams; ++team) GetTeamName(team);
    return teams;
}

int CMonsterTeamData::GetTeamNameOne(int team_id, std::u16string* buff) const {
    if (buff) GetTeamName(team_id);
    return 0;
}

void CMonsterTeamData::Heal() {
    for (Member& member : StockTeamMate) {
        if (member.IsExist()) member.Heal();
    }
}

void CMonsterTeamData::Step(float dist) {
    constexpr float kDistancePerPoint = 60.0f;
    _calc_dist += dist;
    if (_calc_dist <= kDistancePerPoint) return;
    // The rest is carried over, at one point per call at most: 50 stored plus 25 walked is 75,
    // which grants a point and keeps 15. Exactly 60 grants nothing yet.
    _calc_dist -= kDistancePerPoint;
    for (Member& member : StockTeamMate) {
        if (member.IsExist() && !member.IsDead() && member.mp < user_monsteam::MONSTER_TEAM_MP_FULL) ++member.mp;
    }
}

std::optional<std::u16string> CMonsterTeamData::GetTeamCaption(int team_id) {
    std::array<int, kTeamSize> ids{};
    const int count = GetPartyInfo(team_id, ids);
    return mons_tech::MonsterTech().GetTeamCaption(ids, count);
}

}  // namespace kx
