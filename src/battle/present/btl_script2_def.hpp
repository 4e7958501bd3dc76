#pragma once

// The numbers that battle camera scripts and battle scripts share with the game. The script compiler reads this
// file for scripts of the kind "battle": keep one constant to a line, in the form below.

namespace kx::btl_script2_def {

// Base ids: the first argument of the commands that pick combatants.
inline constexpr int BTL_ID_NONE = 0;
inline constexpr int BTL_ID_PLAYER = 1;
inline constexpr int BTL_ID_ENEMY = 2;
inline constexpr int BTL_ID_MONSTER_TEAM = 3;
inline constexpr int BTL_ID_FIELD = 4;
inline constexpr int BTL_ID_CHARA = 5;
inline constexpr int BTL_ID_GROUP = 6;
inline constexpr int BTL_ID_SIDE = 7;
inline constexpr int BTL_ID_ACT = 8;
inline constexpr int BTL_ID_TGT = 9;
inline constexpr int BTL_ID_ACT_TGT = 10;
inline constexpr int BTL_ID_TGT_ACT = 11;
inline constexpr int BTL_ID_ACT_CHR = 12;
inline constexpr int BTL_ID_TGT_CHR = 13;
inline constexpr int BTL_ID_ACT_GRP = 14;
inline constexpr int BTL_ID_TGT_GRP = 15;
inline constexpr int BTL_ID_ACT_SIDE = 16;
inline constexpr int BTL_ID_TGT_SIDE = 17;
inline constexpr int BTL_ID_ACT_CHR_CTR = 18;
inline constexpr int BTL_ID_TGT_CHR_CTR = 19;
inline constexpr int BTL_ID_ACT_CHR_F = 20;
inline constexpr int BTL_ID_TGT_CHR_F = 21;
inline constexpr int BTL_ID_ACT_CHR_CTR_F = 22;
inline constexpr int BTL_ID_TGT_CHR_CTR_F = 23;
inline constexpr int BTL_ID_ACT_GRP_F = 24;
inline constexpr int BTL_ID_TGT_GRP_F = 25;
inline constexpr int BTL_ID_ACT_SIDE_F = 26;
inline constexpr int BTL_ID_TGT_SIDE_F = 27;
inline constexpr int BTL_ID_ACT_CHR_ATK = 28;
inline constexpr int BTL_ID_TGT_CHR_ATK = 29;
inline constexpr int BTL_ID_ACT_CHR_CMD = 30;
inline constexpr int BTL_ID_TGT_CHR_CMD = 31;
inline constexpr int BTL_ID_TGT_F = 32;
inline constexpr int BTL_ID_ACT_SIDE_R = 33;
inline constexpr int BTL_ID_TGT_SIDE_R = 34;

// Camera programmes that the game starts.
inline constexpr int BTL_CAMERA_TEST = 0;
inline constexpr int BTL_CAMERA_COMMAND = 10;
inline constexpr int BTL_CAMERA_COMMAND_IN = 11;
inline constexpr int BTL_CAMERA_ZOOM_MODE = 12;
inline constexpr int BTL_CAMERA_WIN = 13;
inline constexpr int BTL_CAMERA_LOSE = 14;
inline constexpr int BTL_CAMERA_THREATEN = 15;
inline constexpr int BTL_CAMERA_CALL_MONSTER_TEAM = 16;
inline constexpr int BTL_CAMERA_RETURN_MONSTER_TEAM = 17;
inline constexpr int BTL_CAMERA_RESET = 19;
inline constexpr int BTL_CAMERA_BATTLE_DRAWN = 22;
inline constexpr int BTL_CAMERA_COMMAND_IN_MOVE = 71;
inline constexpr int BTL_CAMERA_MAXCINDER = 200;
inline constexpr int BTL_CAMERA_MAXBURST = 201;
inline constexpr int BTL_CAMERA_MAXRIME = 202;
inline constexpr int BTL_CAMERA_MAXGALE = 203;

// Command numbers that have never had a command: a script that calls one stops with "not found".
inline constexpr int CMRS_SET_FOLLOW_CHARA = 1005;
inline constexpr int GET_NOW_ACT_ID = 1200;
inline constexpr int GET_TARGET_UNIT_ID = 1203;

inline constexpr int OFF = 0;
inline constexpr int ON = 1;

}  // namespace kx::btl_script2_def
