#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "port/byte_ptr.hpp"
#include "save/growth_tables.hpp"
#include "save/party_def.hpp"
#include "save/user_base_param.hpp"

namespace kx {

/// The columns of the growth table.
enum class _BASE_USERPARAM : int32_t { HP, MP, POWER, SPEED, MAMORI, IQ, MAX, SK = MAX, SK_BP };

/// A notice that a member gains skill points at a level.
struct LVUP_INFO {
    int8_t unit_id = 0;  // -1 marks a free entry
    int8_t level = 0;    // level index
    int8_t bonus_p = 0;
};

/// The growth data of the four characters: experience, parameters, spells by level and skills by points.
/// Ids and levels out of range give 0 or null unless stated.
namespace player_grow {

constexpr const char* EXP_LIST_FILE = "explist3.bin";
constexpr const char* PARAM_LIST_FILE = "p_paramlist6.bin";
constexpr const char* MAGIC_LIST_FILE = "magiclist3.bin";
constexpr const char* SKILL_LIST_FILE = "skilllist6.bin";

constexpr int SK_GET_USEABLE = 1;  // actions
constexpr int SK_GET_STATUS = 2;   // status bonuses
constexpr int SK_GET_ALL = 3;
constexpr int BASE_PARAM_INIT_ID = 0;

/// Room for what one skill line grants.
using SkillList = std::array<const LEARN_SKILL_INFO*, 128>;

inline void InitPlayerGrowParamData() {}
/// Reads the four files through a work buffer. A file that is missing or too short leaves its table as it was.
void LoadPlayerGrowParamData(BytePtr arg_read_adr);

CUserBaseParam& UserBaseParam();

/// The base value at level `lv` as shown; for SK, the points gained on reaching level index `lv`.
int GetUserBaseParam(int id, int lv, _BASE_USERPARAM type);
/// The experience total that level index `next_lv` takes.
int GetNextExp(int cid, int next_lv);
const P_ACTLIST_TABLE* GetActListInfo(int unit_id);
const USER_ACTTBL_MAGIC_INFO* GetUserActMagicInfo(int cid, int dataNo = 0);
/// All of a character's entries.
std::span<const USER_ACTTBL_MAGIC_INFO> GetSpellTable(int cid);

// The skill table (player_grow_skills.cpp).

const LEARN_SKILL_INFO_HEADER& player_skill_header();

const LEARN_SKILL_INFO* search_skillid(int chara_id, int action_id);
/// The replacement whose stronger action is `skill_id`.
const LEARN_SKILL_REPLACE* search_replace_skill(int skill_id, int chara_id);
/// The replacement whose weaker action is `src_skill_id`.
const LEARN_SKILL_REPLACE* search_replace_skill_dst(int src_skill_id, int chara_id);

/// Fills `table`, as far as it has room, with what a line grants at `skill_point`, and returns the number of entries.
/// `get_type_bit` holds SK_GET_ bits; with `replace_check`, stronger actions take the place of weaker ones.
int GetLearningSkill(int chara_id, SKILL_INDEX_ID skill_id, int skill_point, int now_lv,
                     std::span<const LEARN_SKILL_INFO*> table, int get_type_bit, bool replace_check);
/// The index of an action in such a table, or -1.
int GetActionIDSkillListID(int skill_id, std::span<const LEARN_SKILL_INFO* const> table, int table_num);
int CountActionIDSkillList(int skill_id, std::span<const LEARN_SKILL_INFO* const> table, int table_num);
/// The line that grants an action, or -1.
int GetSkillTypeForActionID(int chara_id, int action_id);
/// 0 when the character's equipment allows the action. Otherwise 1 (the wrong weapon, or no shield), 2 (it needs bare
/// hands) or 3 (a shield action, with a shield). `equip` is not read.
int CheckEnableUseSkill(int chara_id, int action, int equip = 0);

/// The skill of a character's line `no`.
SKILL_INDEX_ID get_personal_skill_id(int unit_id, int no);
/// The line that trains a skill, or -1.
int get_personal_same_skill(int unit_id, SKILL_INDEX_ID skill_id);
/// The line that a weapon trains, or -1.
int get_skill_point_elemno(int unit_id, int item_no);
/// The skill level at `sk_point`. `next` receives the points missing for the next one, 0 when there is none.
int GetNowSkillLevel(int unit_id, int skill_id, int sk_point, int& next);
/// The points that level `skillLv` + 1 takes, or -1.
int get_need_skill_point(int unit_id, SKILL_INDEX_ID skill_id, int skillLv);
/// The name of a skill; only the singular, `sing_or_plur` 1, exists.
bool GetSkillTypeString(std::u16string& buff, int skilltype, int sing_or_plur);

// From this level index on, one of Brumo's actions is listed in a stronger form.
constexpr int kBrumoUpgradeLevel = 54;
constexpr int kBrumoWeakAction = 313;
constexpr int kBrumoStrongAction = 520;

// The two spells that the hero learns from the sword and courage lines, as masks of the learnt spells.
constexpr int kStormslushMask = 2048;
constexpr int kStormbreakMask = 1024;

}  // namespace player_grow
}  // namespace kx
