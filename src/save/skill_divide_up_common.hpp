#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "save/party_def.hpp"
#include "ui/message/message_buffer.hpp"

namespace kx {

/// One line while the player allots points to it.
struct SkillKindRecord {
    std::u16string name;
    SKILL_INDEX_ID skillId = SKILL_ID_NONE;
    int32_t beforePoint = 0;    // when the record was filled or last committed
    int32_t afterPoint = 0;     // with what has been allotted on the screen
    int32_t originalPoint = 0;  // committed; the screen never goes below it
    bool isMax = false;
    int32_t beforeSkillLv = 0;  // when the record was filled
};

/// One member while the player allots points; the three numbers are the remaining points, as in SkillKindRecord.
struct SkillRecord {
    std::array<SkillKindRecord, kSkillLineCount> records;
    int32_t beforeSkillPoint = 0;
    int32_t afterSkillPoint = 0;
    int32_t originalSkillPoint = 0;
};

/// What the skill-point screens of the field menu and of a victory share. Members are named by party position.
namespace SkillDivideUpCommon {

constexpr std::u16string_view afterPointColor = u"[33CCFF]";
constexpr std::u16string_view invalidSkillColor = u"[808080]";

/// Fills one record for each member, as far as there are records.
void InitSkillRecord(std::span<SkillRecord> skillRecords);
/// Makes what has been allotted the records' new starting point.
void CommitSkillRecord(std::span<SkillRecord> skillRecords);
void CommitSkillRecord(SkillRecord& skillRecord);

/// Whether the allotted points reach the level after the saved one. Ask before `UpdateSkillSystem`.
bool IsSkillUp(int partyOrder, const SkillKindRecord& srec, int skillSystemIndex);
/// Writes from `index` on all that the line grants at the allotted points, and returns how much that is.
int GetSkillUpInfo(int partyOrder, const SkillKindRecord& srec, int index, std::span<int> getSkill);
/// The skill level at the allotted points.
int GetSkillLevel(int partyOrder, const SkillKindRecord& record);

// These store the allotment in the party.
void UpdateSkillSystem(int playerIndex, const SkillKindRecord& srec, int skillSystemIndex);
void SetSkillPoint(int playerIndex, const SkillRecord& record);

/// The messages for the levels reached since the record was filled. Also teaches the hero the two spells that the top
/// levels of the sword and courage lines bring.
MessageBuffer GetSkillUpMessage(int partyOrder, const SkillRecord& record);
/// The texts that have words, in their order: the message window never finishes drawing an empty page, and the
/// tables may lack a level's text.
MessageBuffer WithoutEmptyPages(MessageBuffer messages);
void LearnStormslush(int unitId, MessageBuffer& msgBuf);
void LearnStormbreak(int unitId, MessageBuffer& msgBuf);

}  // namespace SkillDivideUpCommon
}  // namespace kx
