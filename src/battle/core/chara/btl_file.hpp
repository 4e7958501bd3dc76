/*
 * Holds the battle's file names as compile-time string views and declares three builders for
 * character paths. Some constants are paths with a directory, some are bare names without one, and
 * some are fmt patterns with numbered fields. A pattern has to be formatted before it is used as a
 * name, or the braces stay in the text. The builders return a new std::string, while the constants
 * view literals that live as long as the program.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

/// The names of the battle's data and model files. "{0}" and "{1}" are filled by the caller; "D3" is three digits.
namespace kx::btl_file {

inline constexpr std::string_view CHR_BTLIN_PAC = "chara/chr_btlin.pac";
// A bare name: unlike the constants that start with a directory such as "chara/", it doesn't say
// where the file is kept.
inline constexpr std::string_view MONSTER_NAME_TXT = "monster_name.txt";
inline constexpr std::string_view EVT_STRM_MWV = "02010060.mwv";
inline constexpr std::string_view BTLEFF2_CHR = "chara/btleff2.chr";
inline constexpr std::string_view STINFO_IMG = "stinfo.img";
inline constexpr std::string_view EVENT_TEXT_PAC = "event/text/event_text.pac";
inline constexpr std::string_view E201_B_TXT = "e201_b.txt";
inline constexpr std::string_view CHARA_BT_COM_CHR = "chara/bt_com.chr";
inline constexpr std::string_view MOTINFO_BIN = "motinfo.bin";
inline constexpr std::string_view DEF_MOTINFO_BIN = "def_motinfo.bin";
// The field has no width, so 2 gives "motinfo2.bin" and 12 gives "motinfo12.bin".
inline constexpr std::string_view MOTINFOX_BIN = "motinfo{0}.bin";
inline constexpr std::string_view PLAYERAI02_BIN = "bin/playerai02.bin";
// ConvCharacterFilePath spells out the same pattern in its own code, so a change here doesn't
// reach it; keep the two in step.
inline constexpr std::string_view CHARA_XXX_CHR = "chara/{0}.chr";
inline constexpr std::string_view EFFECT_XXX_CHR = "effect/{0}.chr";
inline constexpr std::string_view BTL_XXX_STB = "btl/{0}.stb";
inline constexpr std::string_view BTL_XXX_BIN = "btl/{0}.bin";
// Filling in "SP_403" gives the same path as SND2_SP_SP_403_SND below.
inline constexpr std::string_view SND2_SP_XXX_SND = "snd2/sp/{0}.snd";
inline constexpr std::string_view BLADE_CHR = "blade.chr";
inline constexpr std::string_view BATTLE_EFF00_IMG = "battle_eff00.img";
inline constexpr std::string_view TODOME_HIT_CHR = "todome_hit.chr";
inline constexpr std::string_view MONSINI2_CHR = "monsini2.chr";
inline constexpr std::string_view MONSINI2_BLUR_CHR = "monsini2_blur.chr";
inline constexpr std::string_view MONSINI2_S_CHR = "monsini2_s.chr";
inline constexpr std::string_view MAGIC_ENEMY_CHR = "effect/magic_enemy.chr";
// Same path as EFFECT_EFF_SPELLMIRR_CHR further down; if the file is renamed, both constants need
// the change.
inline constexpr std::string_view EFF_SPELLMIRR_CHR = "effect/eff_spellmirr.chr";
inline constexpr std::string_view EFF_BADSTATUS_CHR = "effect/ts_btstatus.chr";
inline constexpr std::string_view EFF_SHTAURA_CHR = "effect/ts_super.chr";
inline constexpr std::string_view HIT_EFF_CHR = "effect/ts_hit.chr";
inline constexpr std::string_view DEAD_CHR = "dead.chr";
inline constexpr std::string_view EFFECT_MT_HATUDO_KIRA_CHR = "effect/mt_hatudo_kira.chr";
inline constexpr std::string_view SND2_SP_SP_403_SND = "snd2/sp/SP_403.snd";
inline constexpr std::string_view EFFECT_MT_DAIDAMEGE_CHR = "effect/mt_daidamege_h.chr";
inline constexpr std::string_view EFFECT_EFF_SPELLMIRR_CHR = "effect/eff_spellmirr.chr";
inline constexpr std::string_view EFFECT_PAF_ASA_CHR = "effect/paf_asa.chr";
inline constexpr std::string_view EFFECT_PAF_HIRU_CHR = "effect/paf_hiru.chr";
inline constexpr std::string_view EFFECT_PAF_YUU_CHR = "effect/paf_yuu.chr";
inline constexpr std::string_view EFFECT_PAF_YORU_CHR = "effect/paf_yoru.chr";
// The ":03" pads field 0 with zeros to at least three digits, while field 1 is written as it
// comes: 1 and 2 give "chara/c001_skin2.chr". A number above 999 is not cut and makes the name
// longer.
inline constexpr std::string_view CHARA_C00X_SKINX_CHR = "chara/c{0:03}_skin{1}.chr";
inline constexpr std::string_view CHARA_C00X_HIGHX_CHR = "chara/c{0:03}_high{1}.chr";
// GetEffectCharacterFilePath fills this one. Both fields are padded here, unlike the neighbouring
// patterns, where field 1 is not.
inline constexpr std::string_view CHARA_C00X_BTSP00X_CHR = "chara/c{0:03}_btsp{1:03}.chr";
// The order of the arguments matters, since both are numbers and a swap still formats: 2 and 1
// give "chara/c002_bt1_tame.chr", but 1 and 2 give "chara/c001_bt2_tame.chr".
inline constexpr std::string_view CHARA_C00X_BTX_TAME_CHR = "chara/c{0:03}_bt{1}_tame.chr";
// Takes the same two arguments as the pattern above and differs from it by the "_usa" ending
// alone.
inline constexpr std::string_view CHARA_C00X_BTX_TAME_USA_CHR = "chara/c{0:03}_bt{1}_tame_usa.chr";
inline constexpr std::string_view CHARA_C00X_BTX_ZAO_CHR = "chara/c{0:03}_bt{1}_zao.chr";
inline constexpr std::string_view C001_KAMI_CHR = "c001_kami.chr";
inline constexpr std::string_view MAGIC_ARIA_CHR = "magic_aria.chr";
inline constexpr std::string_view BIN_MONS_MEM_TXT = "bin/mons_mem.txt";
inline constexpr std::string_view MENU_BT3_IMG = "menu/bt3.img";
inline constexpr std::string_view BTLLOAD_OWNER_TXT = "btlload_owner.txt";
inline constexpr std::string_view SKILL_INFO_TXT = "skill_info.txt";
inline constexpr std::string_view TEAM_TECH_TXT = "team_tech.txt";
inline constexpr std::string_view CHARA_C002_EXT5_TAMA_CHR = "chara/c002_ext5_tama.chr";
inline constexpr std::string_view CHARA_C004_EXT1_C4W001B2_CHR = "chara/c004_ext1_c4w001b2.chr";
inline constexpr std::string_view BTL_CAM_VER2H_STB = "btl_cam_ver2h.stb";
inline constexpr std::string_view BTL_SPT_VER2D_STB = "btl_spt_ver2d.stb";
inline constexpr std::string_view ACTMSG_4_TXT = "actmsg_4.txt";
inline constexpr std::string_view ACTMSG_TEXT_3_TXT = "actmsg_text_3.txt";
inline constexpr std::string_view ACTEFFMSG_2_TXT = "acteffmsg_2.txt";
inline constexpr std::string_view ACTEFFMSG_TEXT_2_TXT = "acteffmsg_text_2.txt";
inline constexpr std::string_view ACTEXTMSG_TEXT_2_TXT = "actextmsg_text_2.txt";
// This pack and the next differ in the "jp" or "us" part of the name.
inline constexpr std::string_view BIN_DEF_MOTINFO2_JP_PAK = "bin/def_motinfo2_jp.pak";
inline constexpr std::string_view BIN_DEF_MOTINFO2_US_PAK = "bin/def_motinfo2_us.pak";
// An extension without its dot, not a file name; code that appends it has to supply the dot.
inline constexpr std::string_view SND_EXT = "snd";
// The constant's name leaves out the "_2" that the file name carries.
inline constexpr std::string_view ACTINFO_TXT = "actinfo_2.txt";
inline constexpr std::string_view WEPINFO_TXT = "wepinfo.txt";
inline constexpr std::string_view ARMINFO_TXT = "arminfo.txt";

/// By party order slot: the third slot takes model 4, the fourth model 3.
inline constexpr std::array<std::string_view, 4> CXXX_BTCOM_CHR{"c001_btcom.chr", "c002_btcom.chr", "c004_btcom.chr",
                                                                "c003_btcom.chr"};
/// The party blocks of the default motion instruction pack, for party members 0 to 3.
inline constexpr std::array<std::string_view, 4> MOTINFO_XX_BIN{"motinfo_pc.bin", "motinfo_br.bin", "motinfo_ta.bin",
                                                                "motinfo_or.bin"};

/// "chara/" + name + ".chr".
std::string ConvCharacterFilePath(std::string_view name);
/// "chara/" + name, which carries its extension.
std::string GetCharacterDirFixPath(std::string_view name);
/// Character 1 and effect 12 give "chara/c001_btsp012.chr".
std::string GetEffectCharacterFilePath(int chara_no, int effect_no);

}  // namespace kx::btl_file
