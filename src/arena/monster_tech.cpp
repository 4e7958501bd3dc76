/*
 * Loads the team techniques, attaches their texts and answers which technique a group of monsters
 * can form. The matching in IsMatchTeamMember underlies the caption, the bonuses, the length of a
 * team's stay and the choice of a technique in battle; the queries differ in which techniques they
 * skip and in what they do with a match. The table must be built before its texts are applied,
 * because texts are attached to existing records and a rebuild drops them. Queries walk the
 * records in file order, so that order decides between several techniques that fit.
 */
#include "arena/monster_tech.hpp"

#include <algorithm>

#include "arena/monster_team_info_ex.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/data/table_reader.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/text.hpp"
#include "port/c_runtime.hpp"
#include "port/debug.hpp"
#include "port/debug_defs.hpp"
#include "port/file.hpp"
#include "text/lang/at_mark_index_format.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {
namespace {

using namespace mons_tech;

constexpr uint32_t kStateCannotJoin = 0x8000;  // a member in this state sits out techniques that ask it
constexpr uint32_t kEffectSkipsCannotJoin = 0x2;
// The draw is 0 to 100 and passes when it does not exceed the chance, so a chance of 30 passes on
// 31 of the 101 draws and 100 passes on all of them.
constexpr int kChanceDraw = 101;

/// A short id of the support list.
struct SupportId {
    static constexpr int kSize = 2;
    int16_t id = 0;
    void Load(BytePtr& p) { id = p.GetInt16(); }
};

// The smallest of the stated count, the team limit and the real length of the list, so that a
// stated count that is too large cannot lead past the list or the arrays of three.
int Members(std::span<const int> list, int member_num) {
    return std::min({member_num, TM_MEMBERS_NUM, engine::Count(list)});
}

}  // namespace

void MONSTER_TECH_DATA::Load(BytePtr& p) {
    tech_id = p.GetUInt16();
    team_caption_dmy = p.GetString(TEAM_CAPS_DMY_LEN);
    member_num = p.GetByte();
    actor_num = p.GetByte();
    p.GetUInt16Array(important_member_id);
    support_member_num = p.GetByte();
    // The texts take 26 bytes each, so the count above ends at byte 37; the skipped byte puts the
    // 16-bit offset at byte 38.
    p += 1;
    support_member_offset = p.GetUInt16();
    tech_name_dmy = p.GetString(TECH_NAME_DMY_LEN);
    action_id = p.GetUInt16();
    p.GetByteArray(percent_tournament);
    p += 1;
    p.GetByteArray(percent_normal);
    p += 1;
    p.GetByteArray(combi_bonus);
}

void CMonsterTech::Load(FileBytePtr buffer) {
    int size = 0;
    if (file::LoadFile2(kFileName, buffer.byteptr(), size)) {
        Debug::AssertMsg(size < kSizeBound, "\n\n\n\nMONSTER_TECH.bin SIZEOVER!!!!\n\n\n\n");
        BuildTable(buffer, size, file::return_filepath());
    } else {
        file::ReportNotLoaded(kFileName, "the monster teams have no techniques");
    }
    // Comes last because it reuses the read buffer and looks up the records just built. By then
    // the table holds its own copies of the file's values.
    LoadTechInfoText(buffer);
}

void CMonsterTech::BuildTable(const BytePtr& bytes, int size, std::string_view path) {
    // Clearing first means that a refused file leaves an empty table instead of the previous one.
    Initialize();
    const BytePtr file = btl_table::FileBytes(bytes, size);
    if (size < MONSTER_TECH_HEADER::kSize || file.isNull()) {
        engine::ReportError(path, "it is too short for the header of the team techniques");
        return;
    }
    BytePtr p = file;
    m_pHeader.VersionInfo.Load(p);
    // The order of this list is the order of the fields in the file; a count and its offset stand
    // side by side.
    for (uint32_t* field : {&m_pHeader.data_num, &m_pHeader.data_offset, &m_pHeader.support_member_id_num,
                            &m_pHeader.support_member_id_offset}) {
        *field = p.GetUInt32();
    }
    m_pHeader.data = btl_table::ReadRecords<MONSTER_TECH_DATA>(file, m_pHeader.data_num, m_pHeader.data_offset, path,
                                                               "team techniques");
    for (const SupportId& each : btl_table::ReadRecords<SupportId>(
             file, m_pHeader.support_member_id_num, m_pHeader.support_member_id_offset, path, "support members")) {
        m_pHeader.suportMemberId.push_back(each.id);
    }
}

bool CMonsterTech::LoadTechInfoText(FileBytePtr buffer) {
    int size = 0;
    if (!lang_func::LoadFile2_Lang(kTextFile, buffer, &size)) {
        file::ReportNotLoaded(lang_func::ConvertLanguageFilePath(kTextFile), "the team techniques have no names");
        return true;
    }
    ApplyTechInfoText(engine::ToUtf16(buffer.GetFileString(size)));
    return true;
}

void CMonsterTech::ApplyTechInfoText(std::u16string_view text) {
    TextDataAnalyzer::AtMarkIndexFormat elements;
    elements.Exec(text);
    for (int n = 0; n < elements.GetElementNum(); ++n) {
        const auto& element = *elements.GetElement(n);
        // If two techniques share an id, only the first gets the text. An element with a single
        // line sets the name and leaves the caption as it was.
        const auto tech = std::ranges::find(m_pHeader.data, element.index, &MONSTER_TECH_DATA::tech_id);
        if (tech == m_pHeader.data.end()) continue;
        if (!element.lines.empty()) tech->tech_name = element.lines[0];
        if (element.lines.size() > 1) tech->team_caption = element.lines[1];
    }
}

const MONSTER_TECH_DATA* CMonsterTech::GetData(int tech_id) const {
    const auto found = std::ranges::find(m_pHeader.data, tech_id, &MONSTER_TECH_DATA::tech_id);
    return found != m_pHeader.data.end() ? &*found : nullptr;
}

int CMonsterTech::GetSupportMemberID(int idx) const {
    // The -1 is ignored by the matching, which accepts only ids above 0, so an offset beyond the
    // list simply supplies no monster.
    return engine::HasIndex(m_pHeader.suportMemberId, idx) ? m_pHeader.suportMemberId[static_cast<size_t>(idx)] : -1;
}

// Moves one monster with this id from `working` to `assigned` and advances `k`. Its slot is
// zeroed, so a technique that asks for id 7 twice needs two such monsters: the team 7, 9 satisfies
// the first request and fails the second. The caller must keep `k` below the size of `assigned`.
bool CMonsterTech::Assign(int id, std::span<int> working, std::span<int, TM_MEMBERS_NUM> assigned, int& k) const {
    const auto found = std::ranges::find_if(working, [&](int each) { return each > 0 && each == id; });
    if (found == working.end()) return false;
    assigned[static_cast<size_t>(k++)] = id;
    *found = 0;
    return true;
}

// Takes the important monsters first, then fills the open places from the support list. For a
// technique of three with important id 5 and support ids 8 and 9, the team 9, 5, 8 gives 5, 8, 9:
// the result follows the technique's order, not the team's. Members beyond the needed number do
// not prevent a match.
int CMonsterTech::IsMatchTeamMember(const MONSTER_TECH_DATA* tech, std::span<const int> member_id_list, int member_num,
                                    std::span<int, TM_MEMBERS_NUM> assigned, bool for_exec_team_tech) const {
    if (!tech || member_id_list.empty() || member_num <= 0) return 0;
    const int n = Members(member_id_list, member_num);
    const int needed = tech->member_num;
    if (n < needed) return 0;
    // Only the first `n` entries are cleared, so a caller should read no further than the returned
    // count.
    std::ranges::fill(assigned.first(static_cast<size_t>(n)), 0);
    // Matching uses up ids, so it works on a copy and leaves the caller's list intact.
    std::array<int, TM_MEMBERS_NUM> working{};
    std::ranges::copy(member_id_list.first(static_cast<size_t>(n)), working.begin());
    const std::span<int> members = std::span(working).first(static_cast<size_t>(n));

    int k = 0, required = 0;
    for (const uint16_t important : tech->important_member_id) {
        // Stopping at `needed`, which is at most `n` here, keeps `k` within the three entries of
        // `assigned`.
        if (k >= needed) break;
        if (important == 0) continue;
        ++required;
        Assign(important, members, assigned, k);
    }
    if (k < required) return 0;  // a monster the technique cannot do without is missing
    if (k < needed) {
        if (tech->support_member_num == 0 || tech->support_member_offset == MONSTER_TECH_DATA::kNoSupport) return 0;
        // Support ids are tried in list order, and each entry can take one monster at most; an
        // absent one is passed over, unlike an important one.
        for (int l = 0; l < tech->support_member_num && k < needed; ++l) {
            const int id = GetSupportMemberID(tech->support_member_offset, l);
            if (id > 0) Assign(id, members, assigned, k);
        }
    }
    if (k < needed) return 0;
    if (!for_exec_team_tech) return k;
    const auto taking_part = std::span(assigned).first(static_cast<size_t>(k));
    // The comparison is by id, so another member of the same kind as the first one also satisfies
    // it.
    return std::ranges::find(taking_part, member_id_list[0]) != taking_part.end() ? k : 0;
}

const MONSTER_TECH_DATA* CMonsterTech::GetTeamTech(std::span<const int> member_id_list, int member_num) const {
    std::array<int, TM_MEMBERS_NUM> scratch{};
    for (const MONSTER_TECH_DATA& tech : m_pHeader.data) {
        if (Members(member_id_list, member_num) < tech.member_num) continue;
        if (IsMatchTeamMember(&tech, member_id_list, member_num, scratch, false) > 0) return &tech;
    }
    return nullptr;
}

std::optional<std::u16string> CMonsterTech::GetTeamCaption(std::span<const int> member_id_list, int member_num) const {
    if (member_id_list.empty() || member_num <= 0) return std::nullopt;
    std::array<int, TM_MEMBERS_NUM> scratch{};
    for (const MONSTER_TECH_DATA& tech : m_pHeader.data) {
        // A technique without a caption must not end the search, since a later one that also fits
        // may have one.
        if (tech.team_caption.empty()) continue;
        if (IsMatchTeamMember(&tech, member_id_list, member_num, scratch, false) > 0) return tech.team_caption;
    }
    return std::nullopt;
}

bool CMonsterTech::GetCombiBonus(std::span<const int> member_id_list, int member_num, CombiBonus& combi_bonus) const {
    combi_bonus.fill(0);
    if (member_id_list.empty() || member_num < 1) return false;
    bool raised = false;
    std::array<int, TM_MEMBERS_NUM> scratch{};
    for (const MONSTER_TECH_DATA& tech : m_pHeader.data) {
        if (Members(member_id_list, member_num) < tech.member_num) continue;
        bool higher = false;
        // Matching is the costlier test, so it is made only when the technique would raise at
        // least one code.
        for (size_t i = 0; i < combi_bonus.size(); ++i) higher = higher || tech.combi_bonus[i] > combi_bonus[i];
        if (!higher || IsMatchTeamMember(&tech, member_id_list, member_num, scratch, false) == 0) continue;
        // Codes are compared, not added: 1, 0, 3 and 2, 0, 1 combine to 2, 0, 3. This relies on a
        // higher code meaning a stronger bonus.
        for (size_t i = 0; i < combi_bonus.size(); ++i)
            combi_bonus[i] = std::max<int>(combi_bonus[i], tech.combi_bonus[i]);
        raised = true;
    }
    return raised;
}

void CMonsterTech::AddCombiBonus(const CombiBonus& combi_bonus, int& hp_max, int& mp_max, int& power, int& defence,
                                 int& agility, int& round_count) {
    // The order must be that of the bonus codes, because entry `i` is changed by code `i`; the
    // code behind these five concerns the rounds.
    int* const parameters[TM_COMBIBONUS_T1_COUNT] = {&hp_max, &mp_max, &power, &defence, &agility};
    for (size_t i = 0; i < std::size(parameters); ++i) {
        int& value = *parameters[i];
        switch (combi_bonus[i]) {
            case TM_COMBIBONUS_T1_ADD_15: value += 15; break;
            case TM_COMBIBONUS_T1_ADD_30: value += 30; break;
            case TM_COMBIBONUS_T1_DOUBLEUP: value *= 2; break;
            default: break;
        }
    }
    if (combi_bonus[TM_COMBIBONUS_T1_COUNT] == TM_COMBIBONUS_T2_ADD_1) round_count += 1;
}

int CMonsterTech::GetRoundCount(std::span<const int> member_id_list, int member_num) const {
    const int n = std::clamp(member_num, 0, engine::Count(member_id_list));
    float tenths = 0.0f;
    for (const int id : member_id_list.first(static_cast<size_t>(n))) {
        // Empty places are skipped here, so the list may have gaps.
        if (id <= 0) continue;
        // A monster without its record adds nothing; the battle reports it when the member is registered.
        if (const MONSTER_TEAM_INFO_EX* ex = kx_battle_data::btlMonsterTeamInfoEx().GetBattleMonsterTeamInfoEx(id))
            tenths += ex->GetTurn();
    }
    // GetTurn already scales to rounds, so turns of 12, 9 and 10 add up to about 3.1 and give 4
    // rounds. The bonus is added after rounding and therefore counts as a whole round.
    int rounds = engine::CeilToInt(tenths);
    CombiBonus bonus{};
    GetCombiBonus(member_id_list, member_num, bonus);
    // One dummy can stand for all five parameters, since only the round count is wanted.
    int unused = 0;
    AddCombiBonus(bonus, unused, unused, unused, unused, unused, rounds);
    return rounds;
}

// Goes through the techniques in order and takes the first one that fits, whose members can all
// act and pay, and whose draw succeeds. Until then the list is left untouched, so a null result
// changes nothing in it. `member_num` is not updated either; after a success the null entries show
// who dropped out.
const MONSTER_TECH_DATA* CMonsterTech::DecideTeamTechAction(std::span<BTL_CHARA_INFO*> member_list, int& member_num,
                                                            int tech_count) {
    if (tech_count < 0 || tech_count > TM_TECH_TIMES || member_list.empty() || member_num <= 0) return nullptr;
    const int n = std::min({member_num, TM_MEMBERS_NUM, engine::Count(member_list)});
    const auto members = member_list.first(static_cast<size_t>(n));
    const auto first_with = [&](int unit_id) {
        const auto found = std::ranges::find_if(members, [&](BTL_CHARA_INFO* c) { return c && c->unit_id == unit_id; });
        return found != members.end() ? *found : nullptr;
    };

    for (const MONSTER_TECH_DATA& tech : m_pHeader.data) {
        if (n < tech.member_num || tech.action_id == 0) continue;
        const ACTION_DATA* action = kx_battle::monsterAI().getActionDataPtr(tech.action_id);
        if (!action) continue;
        // The ids are gathered anew for each technique, because its action's flags decide whether
        // members in the excluding state count.
        std::array<int, TM_MEMBERS_NUM> ids{};
        int count = 0;
        for (BTL_CHARA_INFO* member : members) {
            if (!member) continue;
            if ((action->effect_flags & kEffectSkipsCannotJoin) && (member->GetState() & kStateCannotJoin)) continue;
            ids[static_cast<size_t>(count++)] = member->unit_id;
        }
        std::array<int, TM_MEMBERS_NUM> assigned{};
        const int k = IsMatchTeamMember(&tech, std::span(ids).first(static_cast<size_t>(count)), count, assigned, true);
        if (k == 0) continue;
        // One participant that cannot act or lacks the magic points rules the technique out;
        // members that take no part are not asked.
        const bool ready = std::ranges::all_of(std::span(assigned).first(static_cast<size_t>(k)), [&](int id) {
            const BTL_CHARA_INFO* member = first_with(id);
            return member && member->CanAction(false, false) && member->GetMp() >= member->GetUseMp(action->usedMP);
        });
        if (!ready) continue;

        const auto& percent = btl_playdata::IsBattleLoadPlayMode() ? tech.percent_tournament : tech.percent_normal;
        // The number of earlier uses selects the entry: with chances 30, 20 and 10, one earlier
        // use gives 20. After three uses there is no entry left to read.
        int chance = tech_count < TM_TECH_TIMES ? percent[static_cast<size_t>(tech_count)] : 0;
        if (DebugDefs::BATTLE_100P_TEAMTECH) chance = 100;
        // A failed draw only passes on to the next technique, which draws for itself. The draw
        // comes after the other tests, so moving it would change how many random numbers are
        // consumed.
        if (Conversion::rand() % kChanceDraw > chance) continue;

        // The members that take part keep their order at the front; the others leave the list.
        const auto taking_part = std::span(assigned).first(static_cast<size_t>(k));
        // The partition has to be stable to keep the acting member in front: from A, B, C with A
        // and C taking part, the list becomes A, C, null.
        const auto rest = std::stable_partition(members.begin(), members.end(), [&](BTL_CHARA_INFO* c) {
            return c && std::ranges::find(taking_part, c->unit_id) != taking_part.end();
        });
        std::fill(rest, members.end(), nullptr);
        return &tech;
    }
    return nullptr;
}

}  // namespace kx
