/*
 * Defines plain integer constants, grouped by the kind of value they stand for. Numbering restarts
 * between groups, so a number has a meaning only together with its group: 1 is RET_END, BTN_CANCEL
 * and LANG_ENGLISH alike. The compiler cannot catch a mix-up, since all of them are int. Some
 * groups are codes to compare for equality, while others, such as FFLAG_, are bits to combine.
 * Compiled scripts share the numbers, so changing a value means compiling the scripts again.
 */
#pragma once

/// The numbers that compiled scripts, commands and the event runner share. The script compiler reads this file, so
/// every constant is written as `inline constexpr int NAME = number;`.
namespace kx::SPT_DEF {

// What a command requests through `ED_EVENT_INFO::ret`, and what `EventScript::EventLoop` reports.
inline constexpr int RET_NORMAL = 0;
// The requests are nonzero, which sets them apart from RET_NORMAL. They are consecutive numbers
// and not bits, so one result carries one request.
inline constexpr int RET_END = 1;
inline constexpr int RET_GOTO_MENU = 2;
inline constexpr int RET_EXIT_LOOP = 3;
inline constexpr int RET_GOTO_INTERIOR = 4;
inline constexpr int RET_GOTO_DUNGEON = 5;
inline constexpr int RET_GOTO_USE_ITEM = 6;
inline constexpr int RET_GOTO_OUTSIDE = 7;
inline constexpr int RET_MAP_JUMP = 8;
inline constexpr int RET_GOTO_TALK = 9;
inline constexpr int RET_MAP_SELECT = 10;
inline constexpr int RET_GOTO_FISHING = 11;
inline constexpr int RET_GOTO_EDIT = 12;
inline constexpr int RET_GOTO_SHOP = 13;
inline constexpr int RET_GOTO_CHARGE = 14;
inline constexpr int RET_RELOAD_EVENT = 15;
inline constexpr int RET_MOVE_INTERIOR = 16;
inline constexpr int RET_TO_EDITMODE = 17;
inline constexpr int RET_DOOR_CANCEL = 18;
inline constexpr int RET_DOOR_RESTART = 19;
inline constexpr int RET_FENNIK_START = 20;
inline constexpr int RET_FENNIK_END = 21;
inline constexpr int RET_GOTO_SHIP = 22;
inline constexpr int RET_GOTO_BIRD = 23;
inline constexpr int RET_RELOAD_EVENT2 = 24;
// Equals the highest code, not the number of codes: 0 to 24 are 25 values, so an array indexed by
// them needs RET_NUM + 1 elements.
inline constexpr int RET_NUM = 24;

// Event and program numbers.
inline constexpr int MAP_INIT_EVENT = 99;
// Event numbers and PROG_ numbers overlap: 200 is both DOOR_EVENT and PROG_MAP_JUMP, and 300 is
// both TIMEWARP_EVENT and PROG_TALK. A bare number is ambiguous until it is known which kind it
// is.
inline constexpr int START_EVENT = 100;
inline constexpr int DEBUG_EVENT = 150;
inline constexpr int DOOR_EVENT = 200;
inline constexpr int SQUARE_MAPJUMP_EVENT = 201;
inline constexpr int PROG_POT = 155;
inline constexpr int PROG_MAP_JUMP = 200;
// The three door programs take 250 to 252, and PROG_STATUE_PUSH follows at 253, so the run has no
// room to grow in place.
inline constexpr int PROG_DOOR_OPEN = 250;
inline constexpr int PROG_DOOR_OPEN2 = 251;
inline constexpr int PROG_DOOR_OPEN3 = 252;
inline constexpr int PROG_STATUE_PUSH = 253;
inline constexpr int PROG_TALK = 300;
inline constexpr int PROG_RECALL = 400;
inline constexpr int PROG_DEAD_ALL = 410;
inline constexpr int PROG_TAMASHI = 420;
inline constexpr int PROG_FENNIK = 500;
inline constexpr int PROG_TIME_CHENGE = 600;
inline constexpr int PROG_NOTICE_BOARD = 700;
inline constexpr int PROG_TBOX = 800;
inline constexpr int PROG_WARDROBE_L = 801;
inline constexpr int PROG_WARDROBE_M = 802;
inline constexpr int PROG_BOOKRACK = 803;
inline constexpr int PROG_CLOTH_SACK = 804;
inline constexpr int PROG_PICKUP_ITEM = 805;
inline constexpr int PROG_CASINO = 900;
inline constexpr int TRIAL_DOOR_EVENT = 248;
inline constexpr int CLOSE_DOOR_EVENT = 249;
inline constexpr int TRAIN_DOOR_EVENT = 250;
inline constexpr int TIMEWARP_EVENT = 300;
inline constexpr int GEO_CHECK_EVENT = 310;
inline constexpr int SUBGAME_EXIT_EVENT = 350;
inline constexpr int SAVE_EVENT = 400;
inline constexpr int SHOP_EVENT = 700;
inline constexpr int TALK_EVENT_NO = 1000;
inline constexpr int VIEWER_OFFSET_NO = 10000;
// This and the next two repeat the values of START_EVENT, DEBUG_EVENT and DOOR_EVENT. They are
// separate definitions, so a change to one of a pair has to be made to the other as well.
inline constexpr int START_EVENT_NO = 100;
inline constexpr int DEBUG_EVENT_NO = 150;
inline constexpr int DOOR_EVENT_NO = 200;
// Shares 100 with START_EVENT, so the two cannot be cases of one switch.
inline constexpr int PROGRESS_ID_TRY = 100;

// Message windows.
inline constexpr int MESWIN_NONE = 0;
// The first of three series under this prefix, 0 to 7 without a gap. The later ones reuse its
// numbers: 1 is MESWIN_OPEN, MESWIN_KX_FUKIDASHI and MESWIN_DUNG, so values from different series
// must not be compared.
inline constexpr int MESWIN_OPEN = 1;
inline constexpr int MESWIN_WRITE = 2;
inline constexpr int MESWIN_COMPLETE = 3;
inline constexpr int MESWIN_CLOSE = 4;
inline constexpr int MESWIN_PAGEWAIT = 5;
inline constexpr int MESWIN_DRAWPAUSE = 6;
inline constexpr int MESWIN_EMPTY = 7;
inline constexpr int MESWIN_NOTHING = 0;
inline constexpr int MESWIN_KX_FUKIDASHI = 1;
// The same number as MESWIN_KX_FUKIDASHI, so code that receives 1 cannot tell which name was used.
inline constexpr int MESWIN_KX_FUKIDASHI_NEW = 1;
inline constexpr int MESWIN_CLOSEDCAPTION = 7;
inline constexpr int MESWIN_KX_FUKIDASHI_2 = 9;
inline constexpr int MESWIN_TALK = 0;
inline constexpr int MESWIN_DUNG = 1;
inline constexpr int MESWIN_HELP = 4;

// Scene entry types.
inline constexpr int SCN_TYPE_NONE = 0;
inline constexpr int SCN_TYPE_CHARA = 1;
inline constexpr int SCN_TYPE_NPC = 2;
inline constexpr int SCN_TYPE_MONSTER = 3;
inline constexpr int SCN_TYPE_EFFECT = 4;
inline constexpr int SCN_TYPE_EFFECT_REFRECT = 5;
inline constexpr int SCN_TYPE_EFFECT_SHADOW = 6;
inline constexpr int SCN_TYPE_CAMERA_PASS = 7;
inline constexpr int SCN_TYPE_AFTER_SCRN_EFECT = 8;
inline constexpr int SCN_TYPE_BEFORE_CHARASHADOW = 9;

// Action buttons of an event point.
inline constexpr int EV_ACTBTN_ACTION = 1;
// Neither button is 0, so a zero field matches none of them.
inline constexpr int EV_ACTBTN_USE_ITEM = 2;

// Fields of the scene's event data.
inline constexpr int GEDT_PRM_TYPE = 0;
inline constexpr int GEDT_PRM_DMARK = 1;
inline constexpr int GEDT_PRM_PARAM0 = 2;
inline constexpr int GEDT_PRM_PARAM1 = 3;
inline constexpr int GEDT_PRM_PARAM2 = 4;
inline constexpr int GEDT_PRM_PARAM3 = 5;
// The numbering carries on across the PRM and IFO names, because all fields share one range, 0 to
// 16. DMARK therefore appears twice, as 1 for PRM and as 7 for IFO.
inline constexpr int GEDT_IFO_ACTION = 6;
inline constexpr int GEDT_IFO_DMARK = 7;
inline constexpr int GEDT_IFO_LWMAT = 8;
inline constexpr int GEDT_IFO_PARTSID = 9;
inline constexpr int GEDT_POS = 10;
inline constexpr int GEDT_ROT = 11;
inline constexpr int GEDT_SCALE = 12;
inline constexpr int GEDT_TALK_CHARA_ID = 13;
inline constexpr int GEDT_TALK_CHARA = 14;
inline constexpr int GEDT_SAVE_POINT = 15;
// Named like fields 0 to 5 but numbered last, so a range test for the PRM fields would miss it.
inline constexpr int GEDT_PRM_MAP_NO = 16;

// Floor records.
inline constexpr int FIAT_CLEAR_TIME = 0;
inline constexpr int FIAT_DESTROYED_TIME = 1;
inline constexpr int FIAT_FISH_SIZE = 2;
inline constexpr int FIAT_TALK_SIZE = 3;
inline constexpr int FIAT_GOLF_COMP_NUM = 4;
inline constexpr int FIAT_FLOOR_FLAG = 5;
inline constexpr int FIAT_DESTROYED_NUM = 6;
inline constexpr int FIAT_FLOOR_IN = 7;

// Floor flag bits.
inline constexpr int FFLAG_STAGE_IN = 1;
// Each flag is a power of two, so several fit in one int: FFLAG_STAGE_IN, this one and
// FFLAG_COMP_CLEAR together give 1 + 2 + 8 = 11. Test a single flag with a mask, not with
// equality. The bit 4 has no name here.
inline constexpr int FFLAG_STAGE_CLEAR = 2;
inline constexpr int FFLAG_COMP_CLEAR = 8;
inline constexpr int FFLAG_COMP_DESTROYED = 16;
inline constexpr int FFLAG_COMP_FISHING = 32;
inline constexpr int FFLAG_COMP_TALK = 64;
inline constexpr int FFLAG_COM_GOLF = 128;
inline constexpr int FFLAG_COMP_GET_GEOSTONE = 256;
inline constexpr int FFLAG_COMP_USED_GEOSTONE = 512;
inline constexpr int FFLAG_COMP_MONSTER_KILL_ALL = 1024;

// Route types.
inline constexpr int GNF_ROOT_TYPE_NORMAL = 0;
inline constexpr int GNF_ROOT_TYPE_SUN = 1;
inline constexpr int GNF_ROOT_TYPE_MOON = 2;
inline constexpr int GNF_ROOT_TYPE_STAR = 3;

// Battle pause and draw bits.
inline constexpr int BT_PAUSE_ENEMY = 1;
// Pause, draw and menu bits belong to one set and can be combined: BT_PAUSE_USER with
// BT_DRAWOFF_SKY is 2 + 32 = 34.
inline constexpr int BT_PAUSE_USER = 2;
inline constexpr int BT_PAUSE_USER_KEY = 4;
inline constexpr int BT_PAUSE_ETC = 8;
inline constexpr int BT_DRAWOFF_ENEMY = 16;
inline constexpr int BT_DRAWOFF_SKY = 32;
inline constexpr int BT_MENU_CLOSE = 64;
inline constexpr int BT_DRAWOFF_MAP = 128;
inline constexpr int BT_DRAWOFF_MINIMAP = 256;
inline constexpr int BT_PAUSE_ABS = 512;
inline constexpr int BT_PAUSE_STATUS = 1024;
inline constexpr int BT_NO_RECOVER = 2048;
inline constexpr int BT_PAUSE_TALK = 4096;
inline constexpr int BT_PAUSE_NO_ACTION = 8192;
inline constexpr int BT_PAUSE_BTL_BGM = 16384;
// A mask of the four lowest bits, 1 + 2 + 4 + 8. The higher pause bits, such as BT_PAUSE_ABS at
// 512 and BT_PAUSE_TALK at 4096, are not in it and have to be added separately.
inline constexpr int BT_PAUSE_ALL = 15;

// Event sprite draw types.
inline constexpr int ESDT_NON = 0;
inline constexpr int ESDT_NORMAL = 1;
inline constexpr int ESDT_FIRST = 2;

// Scene numbers.
inline constexpr int SCN_TIME_GATE = 120;
inline constexpr int SCN_TIME_GATE_GRD = 121;
inline constexpr int SCN_SAVE_POINT = 122;
inline constexpr int SCN_SAVE_BOOK = 123;

// Movement types.
inline constexpr int MVT_NORMAL = 0;
inline constexpr int MVT_WALK = 1;
inline constexpr int MVT_TANK = 2;
inline constexpr int MVT_MONSTER = 3;
inline constexpr int MVT_BIKE = 4;

// Buttons.
inline constexpr int BTN_ACTION = 0;
inline constexpr int BTN_CANCEL = 1;
inline constexpr int BTN_CAMROT_R = 2;
inline constexpr int BTN_CAMROT_L = 3;
inline constexpr int BTN_CAMROT_B = 4;
inline constexpr int BTN_OPEN_MENU = 5;
inline constexpr int BTN_EYE_VIEW = 6;
inline constexpr int BTN_UP = 7;
inline constexpr int BTN_DOWN = 8;
inline constexpr int BTN_RIGHT = 9;
inline constexpr int BTN_LEFT = 10;
inline constexpr int BTN_ON_UP = 11;
inline constexpr int BTN_ON_DOWN = 12;
inline constexpr int BTN_ON_RIGHT = 13;
inline constexpr int BTN_ON_LEFT = 14;
inline constexpr int BTN_SKIP = 15;
inline constexpr int BTN_MES_NEXT = 16;
inline constexpr int BTN_MES_SKIP = 17;
inline constexpr int BTN_SHUTTER = 18;
inline constexpr int BTN_ON_ACTION = 19;
inline constexpr int BTN_TGATE_SKIP = 20;
inline constexpr int BTN_MES_CANCEL = 21;
inline constexpr int BTN_CMD_OK = 22;
inline constexpr int BTN_CMD_CANCEL = 23;
inline constexpr int BTN_CMD_BTLOK = 24;
inline constexpr int BTN_MES_OK_SEL2 = 25;
inline constexpr int BTN_WALKDASH = 26;
inline constexpr int BTN_BENRIACTION = 27;
inline constexpr int BTN_SEARCH_ACTION = 28;
inline constexpr int BTN_OPEN_MAP = 29;
inline constexpr int BTN_THROW_OBJ = 30;
inline constexpr int BTN_BIRD_LANDING = 31;
inline constexpr int BTN_BIRD_SPIN = 32;
// The numbers 33 to 36 and 39 to 49 have no name, so a loop or table over the buttons must allow
// for gaps.
inline constexpr int BTN_YESNO_DECIDE = 37;
inline constexpr int BTN_YESNO_CANCEL = 38;
inline constexpr int BTN_ATTACK = 50;
inline constexpr int BTN_USE_ITEM = 51;
inline constexpr int BTN_ROCK_ON = 52;
inline constexpr int BTN_HOLD_GUN = 53;
inline constexpr int BTN_GUARD = 54;
inline constexpr int BTN_MINI_MAP = 55;
inline constexpr int BTN_ON_ATTACK = 56;

// Analog axes.
inline constexpr int ALG_LX = 0;
// Axes are counted apart from the buttons: 1 is this axis but BTN_CANCEL as a button.
inline constexpr int ALG_LY = 1;
inline constexpr int ALG_RX = 2;
inline constexpr int ALG_RY = 3;
inline constexpr int ALG_MOVE_V = 4;
inline constexpr int ALG_MOVE_H = 5;
inline constexpr int ALG_CAMROT = 6;
inline constexpr int ALG_CAMH = 7;

// Random circles.
inline constexpr int RND_CIRCLE_JUDGE_ANGEL = 0;
inline constexpr int RND_CIRCLE_JUDGE_DEVIL = 1;
// Traps start below zero and overlap the two judge values. They run from -2 to 12, so a table of
// them needs 15 elements and an index shifted by 2.
inline constexpr int RND_CIRCLE_TRAP_NONE_ROBOT = -2;
inline constexpr int RND_CIRCLE_TRAP_NONE_MONSTER = -1;
inline constexpr int RND_CIRCLE_TRAP_NONE_ACTION = 0;
inline constexpr int RND_CIRCLE_TRAP_ABS_BONUS = 1;
inline constexpr int RND_CIRCLE_TRAP_MIGHTY_HEAL = 2;
inline constexpr int RND_CIRCLE_TRAP_WHP_RECOVER = 3;
inline constexpr int RND_CIRCLE_TRAP_PUT_TBOX = 4;
inline constexpr int RND_CIRCLE_TRAP_POISON = 5;
inline constexpr int RND_CIRCLE_TRAP_LIFE_HALFDOWN = 6;
inline constexpr int RND_CIRCLE_TRAP_WHP_HALFDOWN = 7;
inline constexpr int RND_CIRCLE_TRAP_WHP_HALFDOWN_L_1 = 8;
inline constexpr int RND_CIRCLE_TRAP_WHP_HALFDOWN_R_1 = 9;
inline constexpr int RND_CIRCLE_TRAP_WHP_HALFDOWN_L_2 = 10;
inline constexpr int RND_CIRCLE_TRAP_WHP_HALFDOWN_R_2 = 11;
inline constexpr int RND_CIRCLE_TRAP_MONSTER_RECOVER = 12;

// Kinds of picked-up item.
inline constexpr int PULLITEM_MEDAL = 0;
inline constexpr int PULLITEM_ABS = 1;
inline constexpr int PULLITEM_GATE_KEY = 2;
inline constexpr int PULLITEM_GOLD = 3;
inline constexpr int PULLITEM_GITEM = 4;

// Battle weather.
inline constexpr int BT_WEATHER_FINE = 0;
// Plain numbers, although the prefix is also that of the pause bits: BT_WEATHER_RAIN has the value
// of BT_PAUSE_USER, 2, and must not be mixed into such a set.
inline constexpr int BT_WEATHER_CLOUDY = 1;
inline constexpr int BT_WEATHER_RAIN = 2;

// Languages.
inline constexpr int LANG_JAPANESE = 0;
inline constexpr int LANG_ENGLISH = 1;

}  // namespace kx::SPT_DEF
