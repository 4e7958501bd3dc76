/*
 * Holds who is in the party, in what line, and its names, money, guests and tactics. Membership is
 * a set of bits in PartyBit, while PartyOrder holds the four ids as a permutation, members or not,
 * so joining and leaving leave the line alone. Queries by position merge the two afresh through
 * Members. SetPartyLine writes the line and then lets CheckPartyLine restore the permutation;
 * Initialize and Repair run the same check.
 */
#include "save/user_data.hpp"

#include "save/user_param.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {
namespace {

constexpr uint16_t kWholeParty = (1 << kCharaCount) - 1;
constexpr std::array<int16_t, kCharaCount> kDefaultLine = {0, 1, 2, 3};

// The table is flat, one run of names per language: language 2 and cid 3 read entry 2 * 4 + 3 =
// 11. A cid of 4 would land in the next language's run.
std::u16string BuiltInName(int cid) {
    return std::u16string(
        engine::At(user_param::main_chara_name, static_cast<int>(lang_func::GetLanguageCode()) * kCharaCount + cid));
}

// The members in the order of the line, then -1. A position counts along this.
std::array<int, kCharaCount> Members(const CUserData& party, bool withHero = true) {
    std::array<int, kCharaCount> members;
    // The filter may pass fewer than four ids: a line of 2, 0, 3, 1 with character 1 absent yields
    // 2, 0, 3, -1.
    members.fill(-1);
    std::ranges::copy_if(party.PartyOrder, members.begin(),
                         [&](int id) { return (withHero || id != kHeroId) && party.CheckCharaNowParty(id); });
    return members;
}

}  // namespace

void CUserData::Initialize() {
    PartyItemData.Initialize();
    InitPartyNPC();
    set_ShipBlock(std::nullopt);
    // In a newly built party the line is still 0, 0, 0, 0, which fails the check and becomes 0, 1,
    // 2, 3.
    CheckPartyLine();
    for (int cid = 0; cid < kCharaCount; ++cid) {
        ParamData[cid].Initialize();
        LevelUp(cid, nullptr);
    }
    set_PlayerName(BuiltInName(kHeroId));
    PartyBit = kWholeParty;
    BattleTactics.fill(static_cast<int8_t>(DEFAULT_PLAYER_AI_TYPE));
    RemainSkillPoint = {};
    PersistItem.Initialize();
    GetItemBit = {};
    SellItemCount = {};
}

void CUserData::CopyTo(CUserData& other) const {
    other.set_PlayerName(m_playerName);
    other.set_Money(m_money);
    other.PartyBit = PartyBit;
    other.PartyOrder = PartyOrder;
    other.PartyNpc = PartyNpc;
    other.ParamData = ParamData;
    PartyItemData.CopyTo(other.PartyItemData);
    other.BattleTactics = BattleTactics;
    other.set_BankMoney(m_bankMoney);
    other.ShipPos = ShipPos;
    // A pending block makes this zero the position copied above; without one the copied position
    // stays.
    other.set_ShipBlock(m_shipBlock);
    other.RemainSkillPoint = RemainSkillPoint;
    PersistItem.CopyTo(other.PersistItem);
    other.GetItemBit = GetItemBit;
    other.SellItemCount = SellItemCount;
}

void CUserData::Repair() { CheckPartyLine(); }

void CUserData::set_PlayerName(std::optional<std::u16string> name) {
    if (name && name->size() > PLAYER_NAME_LEN) name->resize(PLAYER_NAME_LEN);
    m_playerName = std::move(name);
}

void CUserData::set_Money(int money) { m_money = std::clamp(money, 0, kMaxMoney); }

void CUserData::set_BankMoney(int money) { m_bankMoney = std::clamp(money, 0, kMaxMoney); }

void CUserData::set_ShipBlock(std::optional<std::string> block) {
    if (block && block->empty()) block.reset();
    if (block) ShipPos = {};
    m_shipBlock = std::move(block);
}

std::optional<std::u16string> CUserData::GetName(int cid) const {
    if (cid != kHeroId) return GetNamePtr(cid);
    // Shared by all parties: one without a name shows the name that was shown last.
    auto& main_hero_name = engine::Immortal<std::u16string, CUserData>();
    if (m_playerName) main_hero_name = lang_func::ConvertNameLang(*m_playerName);
    return main_hero_name;
}

std::optional<std::u16string> CUserData::GetNamePtr(int cid) const {
    if (!IsCharaId(cid)) return std::nullopt;
    if (cid == kHeroId) return m_playerName;
    return lang_func::GetSystemWordPlayerName(cid).value_or(BuiltInName(cid));
}

void CUserData::InitJoinParyChara(PTLINE init_type) {
    PartyBit = init_type == PTLINE_DFLT ? kWholeParty : 1 << kHeroId;
}

void CUserData::JoinPartyChara(int unit_id) {
    if (IsCharaId(unit_id)) PartyBit |= 1 << unit_id;
}

void CUserData::LeavePartyChara(int unit_id) {
    if (IsCharaId(unit_id)) PartyBit &= ~(1 << unit_id);
}

// Id -1 tests bit 31, which the 16-bit field cannot hold, so it counts as absent. Id 32 wraps to
// character 0, so check IsCharaId too before indexing with the id.
bool CUserData::CheckCharaNowParty(int unit_id) const { return (PartyBit & engine::ShiftLeft(1u, unit_id)) != 0; }

int CUserData::GetPartyOrder(int order_no) const {
    return engine::HasIndex(PartyOrder, order_no) ? Members(*this)[order_no] : order_no;
}

int CUserData::GetPartyOrderUnitID(int unit_id) const {
    const auto members = Members(*this);
    const auto member = std::ranges::find(members, unit_id);
    // IsCharaId is needed because a search for -1 would match the filler behind the last member.
    return IsCharaId(unit_id) && member != members.end() ? static_cast<int>(member - members.begin()) : -1;
}

int CUserData::GetPartyOrderSubPlayer(int order_no) const {
    return engine::HasIndex(PartyOrder, order_no) ? Members(*this, false)[order_no] : -1;
}

void CUserData::GetNowPartyLine(Line line, eGETPARTYLINEMODE mode) const {
    const auto members = Members(*this);
    if (mode == GETPARTYLINE_NORMAL) std::ranges::copy(members, line.begin());
    // Fillers are copied too: members 2, hero, 3, -1 write 2, 3, -1 and leave line[3] untouched.
    if (mode == GETPARTYLINE_SUBPLAYER) std::ranges::remove_copy(members, line.begin(), kHeroId);
}

void CUserData::GetPartyLine(Line line) const { std::ranges::copy(PartyOrder, line.begin()); }

int CUserData::SetPartyLine(ConstLine line) {
    // Places behind the stop keep their old ids. On 0, 1, 2, 3 the input 1, 0, -1 gives 1, 0, 2,
    // 3, but 2, -1 gives 2, 1, 2, 3, whose duplicate resets the line.
    for (int place = 0; place < kCharaCount && line[place] >= 0; ++place)
        PartyOrder[place] = static_cast<int16_t>(line[place]);
    CheckPartyLine();
    return 1;
}

int CUserData::SetPartyLine_New(ConstLine line) {
    std::array<int, kCharaCount> merged;
    auto next = line.begin();
    // Places of members take the next id from the input. With 1 absent from 0, 1, 2, 3, the input
    // 3, 0, 2 gives 3, 1, 0, 2. The input must begin with the present members.
    std::ranges::transform(PartyOrder, merged.begin(), [&](int id) { return CheckCharaNowParty(id) ? *next++ : id; });
    return SetPartyLine(merged);
}

int CUserData::SetPartyLineTop(int chara_id) {
    const auto entry = std::ranges::find(PartyOrder, chara_id);
    if (entry != PartyOrder.end()) std::swap(*entry, PartyOrder.front());
    return 1;
}

void CUserData::CheckPartyLine() {
    if (!std::ranges::is_permutation(PartyOrder, kDefaultLine)) PartyOrder = kDefaultLine;
}

void CUserData::AddPartyNPC(int id) {
    const auto slot = std::ranges::find_if(PartyNpc, [](int guest) { return guest <= 0; });
    if (slot != PartyNpc.end()) *slot = id;
}

void CUserData::DeletePartyNPC(int id) {
    const auto slot = std::ranges::find(PartyNpc, id);
    if (slot == PartyNpc.end()) return;
    // Closes the gap and keeps the order: 5, 7, 9 without 7 is 5, 9. The last slot still holds its
    // old value afterwards, hence the 0 below.
    std::shift_left(slot, PartyNpc.end(), 1);
    PartyNpc.back() = 0;
}

int CUserData::GetPartyNPC(std::span<int> tbl, int num) const {
    int count = 0;
    for (const int guest : PartyNpc) {
        if (guest <= 0) continue;
        if (count < std::min(num, engine::Count(tbl))) tbl[count] = guest;
        ++count;
    }
    return count;
}

void CUserData::SetTactics(int unit_id, int tactics) {
    if (IsCharaId(unit_id)) BattleTactics[unit_id] = static_cast<int8_t>(tactics);
}

int CUserData::GetTactics(int unit_id) const { return IsCharaId(unit_id) ? BattleTactics[unit_id] : 0; }

int CUserData::GetRemainSkillPoint(int num) const { return IsCharaId(num) ? RemainSkillPoint[num] : 0; }

void CUserData::SetRemainSkillPoint(int num, int point) {
    if (IsCharaId(num)) RemainSkillPoint[num] = std::clamp(point, 0, kMaxSkillPoint);
}

}  // namespace kx
