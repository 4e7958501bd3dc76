#pragma once

// The flag numbers that the game's own code gives a meaning. All others belong to the event scripts.

namespace kx::save_def {

// General bit flags of the save root.
constexpr int SVBIT_FLG_SUPER_HIGHTENSION = 12;
constexpr int SVBIT_FLG_ITEMFUSION_ONCE = 24;
constexpr int SVBIT_FLG_MCLOAD_BGMCANCEL = 26;
constexpr int SVBIT_FLG_JYORO_MI_HAVE = 27;
constexpr int SVBIT_FLG_KINSHI_CMD_BEGIN = 30;
constexpr int SVBIT_FLG_KINSHI_RENKIN = 30;
constexpr int SVBIT_FLG_KINSHI_SENREK = 31;
constexpr int SVBIT_FLG_USE_ANKOKUTAIJYU = 35;
constexpr int SVBIT_FLG_ENC_LAST = 42;
constexpr int SVBIT_FLG_USE_HIKARI_KAIZU = 43;
constexpr int SVBIT_FLG_BIRDCTLR_SETSUMEI = 57;
constexpr int SVBIT_FLG_FENNIK_ONOFF = 58;
constexpr int SVBIT_FLG_RENKIN_HAJIMETE = 63;
constexpr int SVBIT_FLG_ENDING_ONE = 66;
constexpr int SVBIT_FLG_MONSTERITEM_BEGIN = 100;
constexpr int SVBIT_FLG_ANIMALITEM_BEGIN = 500;

/// Set once that combatant has shown the super-high-tension visual.
constexpr int SVBIT_FLG_SUPERHIGHTENSION_ONCE(int combatant_id) { return combatant_id + 69; }

// Short flags of the save root.
constexpr int kShortFlagAlchemyLevel = 7;
constexpr int SVSHT_FLG_HUKKI_ID = 10;  // the map to which a wiped-out party returns
constexpr int SVSHT_FLG_HORSE_NONE = 11;
constexpr int SVSHT_FLG_MEDALNUM = 14;
constexpr int SVSHT_FLG_MEDALEXCHNG_ITEM = 15;
constexpr int SVSHT_FLG_BGM_ORDER = 17;
constexpr int SVSHT_FLG_BLACKDOG_POS = 28;
constexpr int SVSHT_FLG_BTLSCORE_CHEEZE = 29;
constexpr int SVSHT_FLG_BTLSCORE_PTTALK = 30;
constexpr int SVSHT_FLG_BTLSCORE_IZUMI_TALK = 31;
constexpr int SVSHT_FLG_BTLSCORE_MOHUMOHU = 32;
constexpr int SVSHT_FLG_TOX05I02 = 33;
constexpr int SVSHT_FLG_X05I02_ROOT = 34;
constexpr int SVSHT_FLG_QUESSAR_1_TURN = 35;
constexpr int SVSHT_FLG_QUESSAR_1_WEP = 36;
constexpr int SVSHT_FLG_QUESSAR_2_TURN = 37;
constexpr int SVSHT_FLG_QUESSAR_2_WEP = 38;
constexpr int SVSHT_FLG_MALGRIM_WEP = 39;
constexpr int SVSHT_FLG_TEAMCALL = 40;
constexpr int SVSHT_FLG_RENKIN_MIXEDCNT = 41;
constexpr int SVSHT_FLG_TEAMCALL_2 = 42;
constexpr int SVSHT_FLG_QUESSAR_3_WEP = 44;
constexpr int SVSHT_FLG_QUESSAR_4_WEP = 45;
constexpr int SVSHT_FLG_QUESSAR_5_WEP = 46;
constexpr int SVSHT_FLG_QUESSAR_6_WEP = 47;
constexpr int SVSHT_FLG_QUESSAR_7_WEP = 48;
constexpr int SVSHT_FLG_QUESSAR_8_WEP = 49;
constexpr int SVSHT_FLG_QUESSAR_3_TURN = 50;
constexpr int SVSHT_FLG_QUESSAR_4_TURN = 51;
constexpr int SVSHT_FLG_QUESSAR_5_TURN = 52;
constexpr int SVSHT_FLG_QUESSAR_6_TURN = 53;
constexpr int SVSHT_FLG_QUESSAR_7_TURN = 54;
constexpr int SVSHT_FLG_QUESSAR_8_TURN = 55;
constexpr int SVSHT_FLG_QUESSAR_WEP = 56;

// Story flags of CScenario.
constexpr int SCN_BITFLG_RAVELLA_TALKON = 121;
constexpr int SCN_BITFLG_VARRO_MEMO_ON = 161;
constexpr int SCN_BITFLG_VARRO_MEMO_RET_1 = 166;
constexpr int SCN_BITFLG_VARRO_MEMO_RET_2 = 167;
constexpr int SCN_BITFLG_VARRO_MEMO_RET_3 = 168;
constexpr int SCN_BITFLG_BTLLOAD_VICTORY = 175;
constexpr int SCN_BITFLG_BTLLOAD_VICTORY_G = 175;
constexpr int SCN_BITFLG_BTLLOAD_VICTORY_F = 176;
constexpr int SCN_BITFLG_BTLLOAD_VICTORY_E = 177;
constexpr int SCN_BITFLG_BTLLOAD_VICTORY_D = 178;
constexpr int SCN_BITFLG_BTLLOAD_VICTORY_C = 179;
constexpr int SCN_BITFLG_BTLLOAD_VICTORY_B = 180;
constexpr int SCN_BITFLG_BTLLOAD_VICTORY_A = 181;
constexpr int SCN_BITFLG_BTLLOAD_VICTORY_S = 182;
constexpr int SCN_BITFLG_MONSTEAM_ON = 185;
constexpr int SCN_BITFLG_D07_HASHIGO = 492;
constexpr int SCN_BITFLG_KX3_CLEAR = 601;   // the game has been cleared
constexpr int SPECIAL_AUTOSAVE_FLAG = 711;  // an auto save also stores the root that is not active

// Story counters of CScenario, as the scripts number them.
constexpr int SC_MAP_JUMP_INFO = 4;
constexpr int SC_LAST_TALK_NPCID = 5;
constexpr int SC_LAND_MASS_ID = 9;
constexpr int SC_RESURRECTION_MAPNO = 10;
constexpr int SC_MAP_JUMP_SNDID = 20;
constexpr int SC_M10_MAIN_CHRID = 25;

}  // namespace kx::save_def
