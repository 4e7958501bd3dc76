#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/present/btl_mesmake_info.hpp"
#include "text/text_ops.hpp"

namespace kx {

struct ACTION_DATA;
struct BTL_ACTION_TARGETINFO;
class CMessage;

/// The battle's text building: the wait counts of its lines, the message-making record of an entry, the expansion of
/// a template's tags and sections, and the names and grammar those need.
namespace btl_mess {

// The wait counts of the line kinds, in running frames: game frames scaled once, at the first battle, to the frame
// rate of that moment; a long frame then (a load, a busy machine) counts as a steady one of the target rate.
int BTLMES_WAITTIME_CNT_AUTO();
int BTLMES_WAITTIME_CNT_INIT_NORMAL();
int BTLMES_WAITTIME_CNT_INIT_BEFORE_ACTION();
int BTLMES_WAITTIME_CNT_INIT_ACTION();
int BTLMES_WAITTIME_CNT_INIT_BEFORE_EFFECT();
int BTLMES_WAITTIME_CNT_INIT_EFFECT();
int BTLMES_WAITTIME_CNT_INIT_AFTER_EFFECT();
int BTLMES_WAITTIME_CNT_INIT_AFTER_ACTION();
int BTLMES_WAITTIME_CNT_APPEAR();
int BTLMES_WAITTIME_CNT_FIRST_ATTACK();
int BTLMES_WAITTIME_CNT_DEAD();
int BTLMES_WAITTIME_CNT_CONFUSE();
int BTLMES_WAITTIME_CNT_IKINARI_OSOU();
int BTLMES_WAITTIME_CNT_MIGAWARI();
int BTLMES_WAITTIME_CNT_KAISHIN();
int BTLMES_WAITTIME_CNT_ATTACK_ALONE();
int BTLMES_WAITTIME_CNT_ATTACK_WIDE();
int BTLMES_WAITTIME_CNT_SPELLMIRROR();
int BTLMES_WAITTIME_CNT_ACTION_ALONE();
/// The count of a message type (`CBtlMessage::MESTYPE`, 0 to 6); 0 for another.
int WaitCountOfType(int mestype);
/// Forgets the scaled counts: the next that is asked for scales them all again, to the rate of that moment.
void ForgetScaledWaits();

/// The system sound that moves on to the next line.
inline constexpr int BTLMES_SE_MESOKURI = 0;
inline constexpr int WIN_BATTLE_ANALYZE_WINX = 32;
int WIN_BATTLE_ANALYZE_WINY();
/// The top of text line `line` of the battle analysis window.
int WIN_BATTLE_ANALYZE_WINY_SET(int line);

/// One tag of a template and what replaces it (none: nothing).
struct BTLMES_REPLACE {
    std::u16string str;
    int8_t len = 0;
    MaybeText replace_ptr;
};

/// The table of the build in progress; null outside `make_btl_message`.
const std::vector<BTLMES_REPLACE>* code_tbl();

// --- The message-making record and templates -----------------------------------------------------------------------

/// Fills `inf` from the argument record's visual-command entry; nothing without one.
/// The records that the texts of `arg`'s entry tell of, its self-reactions or its targets; `count` is how many of them
/// are in use, 0 for a text without an entry.
const std::vector<Ref<BTL_ACTION_TARGETINFO>>& TargetList(const BTL_MESMAKE_ARGINFO& arg, int& count);
/// The action data that an entry's texts are read by: that of the base action when the id has no record of its own.
const ACTION_DATA* NarratedActionData(int action_id, int base_id);
void convert_mesmake_info(const BTL_MESMAKE_ARGINFO& arg_inf, BTL_MESMAKE_INFO& inf, bool allow_mamononomure,
                          bool for_reaction_chara, bool for_dead_chara, bool not_average, bool for_damage_action);
/// Fills `inf` for the line that tells that `migawari_to` takes the blow for `migawari_from`.
void convert_mesmake_info_for_migawari(const BTL_MESMAKE_ARGINFO& arg_inf, BTL_MESMAKE_INFO& inf,
                                       BTL_CHARA_INFO* migawari_to, BTL_CHARA_INFO* migawari_from);
/// Expands template `src` into `des`: tags, then up to 12 passes over the sections. Nothing for no template.
/// `target_names` are the two extra targets, or null.
void make_btl_message(const MaybeText& src, std::u16string& des, const BTL_MESMAKE_INFO& inf,
                      const std::array<CBTLMES_NAMEINFO, 2>* target_names = nullptr);
/// One pass over the sections of `src`, appended to `dst`; returns how many it expanded.
int convert_sentence_specialcode(std::u16string src, std::u16string& dst, const BTL_MESMAKE_INFO& inf);
/// The condition whose keyword `src` begins with (exact case), or null.
const BtlIfCode* CheckBtlIfCode(std::u16string_view src);
/// Reads a two-branch section of `src` up to and including its closing tag: what stands before the else tag is
/// copied when `copy_flag` is set, what stands after it when it is not.
void ifelse_func(std::u16string& pSrc, std::u16string& pDst, bool copy_flag,
                 const std::array<std::u16string_view, 2>& p_table);

int32_t _BtlIfFunc_ACTOR_SOLO(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf);
int32_t _BtlIfFunc_TARGET_SOLO(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf);
int32_t _BtlIfFunc_VALUE_SING(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf);
int32_t _BtlIfFunc_PARTYSOLO(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf);
int32_t _BtlIfFunc_ISMIXED(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf);
int32_t _BtlIfFunc_ACT_EQUAL_TARGET(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf);
int32_t _BtlIfFunc_TARGETTOP_SIDE_CHECK(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf);
int32_t _BtlIfFunc_IS_TEAM_CAPTION_EXIST(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf);
int32_t _BtlIfFunc_ACTOR_SEXCHECK(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf);
int32_t _BtlIfFunc_TARGET_SEXCHECK(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf);
int32_t _BtlIfFunc_I_NAME_V_SEX_CHECK(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf);
int32_t _BtlIfFunc_PR_CHECK(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf);
int32_t _BtlIfFunc_R_VOWEL_CHECK(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf);

/// Fills the "%s" places of `pSrc` with the inserts: 1 when it has `splitLength` pieces, else 0 with `pDst` as it was.
int ReplaceSprintf(const std::u16string& pSrc, std::u16string& pDst, int splitLength,
                   std::span<const std::u16string> insert);
/// The hint line of an alchemy recipe, when it has three or four hint words. Always 1.
int GetRecipeHintMessage(std::u16string& buff, int recipe_no);
/// The `ACTION_MESSAGE_SCENE_TYPE` of a target's result line.
int GetMessageSceneType(const BTL_ACTION_TARGETINFO& target);
/// Entry `message_no` of the action's message numbers, or -1.
int check_normalaction_message_no(int action_id, int message_no);
int GetMessageDisplayGyouNum(const CMessage& mes);
int MessageDrawWidthOver(const CMessage& mes, int adjust_width);

// --- Names and grammar ---------------------------------------------------------------------------------------------

/// The letters that tell monsters of one kind apart, "A" to "P" for sub-ids 1 to 16.
inline constexpr int kSubIdLetters = 17;
/// Joins a Korean name to its letter while a line is built.
inline constexpr std::u16string_view kKoreaSubIdMarker = u"#NameCatSubID#";

enum ExKoreaCode : int32_t { ReplaceSpace = 0 };

/// A unit's display name; 0 with an empty name for unit ids below 1.
int GetBtlCharaName(int unit_id, std::u16string& inName, int side);
int GetBtlCharaMonsterName(int unit_id, std::u16string& inName);
/// Appends the letter of a sub-id from 1 to 16 (nothing for another).
void NameCatSubID(std::u16string& name, int sub_id);
void NameCatSubID(std::u16string& name, const BTL_CHARA_INFO* chara);
void automake_chara_name(int unit_id, const BTL_CHARA_INFO* chara_info, std::u16string& name, bool add_subid);
void automake_chara_name(int unit_id, const BTL_CHARA_INFO* chara_info, CBTLMES_NAMEINFO& name, bool add_subid);
MaybeText get_party_word();
MaybeText get_mamononomure();
MaybeText get_average_caption();
MaybeText get_summary_caption();
MaybeText get_plural_suffix();
/// Names the targets of the argument record's entry; returns how many it counted.
int automake_object_name(CBTLMES_NAMEINFO& object_name_info, std::u16string* avg_header,
                         const BTL_MESMAKE_ARGINFO& arg_inf, bool allow_mamononomure, bool for_reaction_chara,
                         bool for_dead_chara, bool only_enemy, bool not_average, bool for_damage_action,
                         bool need_monster_subid);
void automake_player_name(std::u16string& player_name, bool alive_player, bool add_plural_suffix);
void make_convert_name(const CBTLMES_NAMEINFO& pSrc, CBTLMESS_EXTRACT_NAMEINFO& pDst);
void make_dead_charaname(CBTLMES_NAMEINFO& inf, std::u16string& death_name);
int GetEventBattleEnemyName(CBTLMES_NAMEINFO& name);
int CheckBossEnemySudden(int enemy_id);
MaybeText GetActionName(int action_id);
/// The line that tells a target's status change, or none.
MaybeText get_reaction_str(int reaction, const BTL_MESMAKE_ARGINFO& info, const BTL_ACTION_TARGETINFO* pVisTar);
void convert_num_to_str(std::u16string& buff, int arg_num, int ketasoroe);
/// Reads the German name macro after "<#G#" into `arg.dstName`; always 0.
int BtlGermanMacroConvert(GERMAN_MACRO_ARGUMENT& arg, std::span<const GERMAN_REFER_NAME> names);

std::u16string ReplaceExKoreaCode(std::u16string text);
std::u16string_view GetExKoreaCode(ExKoreaCode code);
std::u16string_view GetExKoreaMacro(std::u16string_view text, size_t pos);

}  // namespace btl_mess
}  // namespace kx
