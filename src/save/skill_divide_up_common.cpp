/*
 * Carries a point allotment from the screen's records into the party and tells what it brings.
 * InitSkillRecord takes a snapshot of the saved points, the preview functions judge the allotted
 * ones, and UpdateSkillSystem followed by SetSkillPoint stores them. CommitSkillRecord then moves
 * the baseline, so it has to wait until UpdateSkillSystem has used the difference from the old
 * one. GetSkillUpMessage compares the party's saved levels with those of the snapshot and
 * therefore belongs after the storing.
 */
#include "save/skill_divide_up_common.hpp"

#include "app/field/kx_main_save.hpp"
#include "save/player_grow.hpp"
#include "save/skill_utility.hpp"
#include "save/user_param.hpp"
#include "text/desc/msg_utility.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx::SkillDivideUpCommon {
namespace {

using user_param::GetPartyCharaID;

constexpr int kStormslushMessage = 58098;
constexpr int kStormbreakMessage = 58099;

void Learn(int unitId, int mask, int message, MessageBuffer& msgBuf) {
    kx_main::SaveData().UserData.LearnSpell(unitId, mask);
    // A missing text still adds a page, an empty one, which WithoutEmptyPages can take out.
    msgBuf.AddMessage(TalkMsgManager::GetMsg(message).value_or(u""));
}

// Answers from the record's flag and not from the saved points. CommitSkillRecord raises that flag
// for a full line, so whether points just allotted count here depends on whether the commit has
// run.
bool IsMax(const SkillRecord& record, SKILL_INDEX_ID skill) {
    return std::ranges::any_of(record.records,
                               [&](const SkillKindRecord& line) { return line.skillId == skill && line.isMax; });
}

}  // namespace

void InitSkillRecord(std::span<SkillRecord> skillRecords) {
    // Stops at the shorter of party and records; records beyond the party keep what they held.
    for (int order = 0; order < std::min(user_param::CheckNowPartyExistNum(), engine::Count(skillRecords)); ++order) {
        SkillRecord& record = skillRecords[order];
        record.beforeSkillPoint = record.afterSkillPoint = record.originalSkillPoint =
            SkillUtility::GetRemainSkillPointByOrder(order);
        for (int line = 0; line < kSkillLineCount; ++line) {
            const int points = SkillUtility::GetSkillKindCurrentPoint(order, line);
            record.records[line] = {.name = MsgUtility::GetSkillKindName(order, line).value_or(u""),
                                    .skillId = SkillUtility::GetSkillIndexID(order, line),
                                    .beforePoint = points,
                                    .afterPoint = points,
                                    .originalPoint = points,
                                    .isMax = SkillUtility::IsSkillKindMax(order, line),
                                    .beforeSkillLv = SkillUtility::GetGetSkillLevel(order, line)};
        }
    }
}

void CommitSkillRecord(std::span<SkillRecord> skillRecords) {
    for (SkillRecord& record : skillRecords) CommitSkillRecord(record);
}

void CommitSkillRecord(SkillRecord& skillRecord) {
    skillRecord.originalSkillPoint = skillRecord.beforeSkillPoint = skillRecord.afterSkillPoint;
    // The level noted at the fill is left alone, so GetSkillUpMessage still counts from there
    // after a commit.
    for (SkillKindRecord& line : skillRecord.records) {
        line.originalPoint = line.beforePoint = line.afterPoint;
        if (line.afterPoint >= kMaxSkillLinePoint) line.isMax = true;
    }
}

bool IsSkillUp(int partyOrder, const SkillKindRecord& srec, int skillSystemIndex) {
    const int level = SkillUtility::GetGetSkillLevel(partyOrder, skillSystemIndex);
    // The comparison gives the needed points minus the allotted ones, so 18 needed and 20 allotted
    // give -2: reached. The needed points can also be -1, which would look like a level reached;
    // the isMax test keeps a full line out of that.
    return !srec.isMax && SkillUtility::CompareSkillPoint(partyOrder, srec.skillId, level, srec.afterPoint) <= 0;
}

int GetSkillUpInfo(int partyOrder, const SkillKindRecord& srec, int index, std::span<int> getSkill) {
    if (!engine::HasIndex(getSkill, index)) return 0;
    const int unit = GetPartyCharaID(partyOrder);
    const int shownLevel = kx_main::SaveData().UserData.GetLevel(unit, 1);
    player_grow::SkillList granted;
    // Cut to the room left in the caller's buffer: with 5 grants, 8 places and index 6, two are
    // written and 2 is returned.
    const int count = std::min(player_grow::GetLearningSkill(unit, srec.skillId, srec.afterPoint, shownLevel, granted,
                                                             player_grow::SK_GET_ALL, true),
                               engine::Count(getSkill) - index);
    std::ranges::transform(std::span(granted).first(count), getSkill.begin() + index, &LEARN_SKILL_INFO::action_id);
    return count;
}

int GetSkillLevel(int partyOrder, const SkillKindRecord& record) {
    // The call insists on this output, which is not needed here.
    int next = 0;
    return player_grow::GetNowSkillLevel(GetPartyCharaID(partyOrder), record.skillId, record.afterPoint, next);
}

void UpdateSkillSystem(int playerIndex, const SkillKindRecord& srec, int skillSystemIndex) {
    // Only the difference is moved: from 10 committed to 14 allotted, 4 points go to the line and
    // 4 leave the remaining ones. A second call without a commit in between would move them again.
    SkillUtility::DivideSkillPoint(playerIndex, skillSystemIndex,
                                   static_cast<int16_t>(srec.afterPoint - srec.originalPoint));
}

// Writes the final figure, so it must follow UpdateSkillSystem. With 10 points left and 4
// allotted, the record says 6; stored first, it would be lowered once more to 2.
void SetSkillPoint(int playerIndex, const SkillRecord& record) {
    SkillUtility::SetRemainSkillPointByOrder(playerIndex, record.afterSkillPoint);
}

// Takes its own copy because reading the messages uses them up.
MessageBuffer WithoutEmptyPages(MessageBuffer messages) {
    MessageBuffer kept;
    while (messages.GetMessageNum() > 0)
        if (std::u16string text = messages.ReceiveMessage(); !text.empty()) kept.AddMessage(std::move(text));
    return kept;
}

MessageBuffer GetSkillUpMessage(int partyOrder, const SkillRecord& record) {
    const int unit = GetPartyCharaID(partyOrder);
    MessageBuffer messages;
    bool breakIsDue = false;
    for (int line = 0; line < kSkillLineCount; ++line) {
        const SKILL_INDEX_ID skill = SkillUtility::GetSkillIndexID(partyOrder, line);
        const int reached = SkillUtility::GetGetSkillLevel(partyOrder, line);
        // Each level passed gets its pages: from 3 to 5, those of levels 4 and 5.
        for (int level = record.records[line].beforeSkillLv + 1; level <= reached; ++level) {
            const auto addPage = [&](int page) {
                messages.AddMessage(MsgUtility::GetSkillTypeMessage(unit, line, level, page).value_or(u""));
            };
            const bool bringsStorm = unit == kHeroId && level == SkillUtility::SkillGetLevel &&
                                     (skill == SKILL_ID_SWORD || skill == SKILL_ID_BRAVE);
            addPage(0);
            // At the level that brings the storm spells, the sword line skips its second page and
            // the courage line keeps it.
            if (!bringsStorm || skill == SKILL_ID_BRAVE) addPage(1);
            if (!bringsStorm) continue;

            // Either line can teach this spell, so the second one to get there must not teach and
            // announce it again.
            if (!kx_main::SaveData().UserData.IsLearningSpell(unit, player_grow::kStormslushMask))
                LearnStormslush(unit, messages);
            breakIsDue |= IsMax(record, skill == SKILL_ID_SWORD ? SKILL_ID_BRAVE : SKILL_ID_SWORD);
        }
    }
    // Waits for the end of the loop, so its message follows all level pages and comes once even if
    // both lines called for it.
    if (breakIsDue) LearnStormbreak(unit, messages);
    return messages;
}

void LearnStormslush(int unitId, MessageBuffer& msgBuf) {
    Learn(unitId, player_grow::kStormslushMask, kStormslushMessage, msgBuf);
}

void LearnStormbreak(int unitId, MessageBuffer& msgBuf) {
    Learn(unitId, player_grow::kStormbreakMask, kStormbreakMessage, msgBuf);
}

}  // namespace kx::SkillDivideUpCommon
