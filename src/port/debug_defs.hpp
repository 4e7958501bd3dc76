/*
 * Holds the debug settings and a set of loggers that do nothing. A `Fixed` switch accepts a write
 * and drops it, so code that sets one compiles, yet each later read still gives the default value.
 * The plain inline variables are single objects shared by the whole program, so a write in one
 * module is seen by the others. `Initialize` stores the text of the debug file and sets one of
 * these variables; it does not turn the text into switches.
 */
#pragma once

#include <string>
#include <string_view>

/// The debug switches and topic loggers. The switches are compiled in and off, so code behind them folds away.
namespace kx::DebugDefs {

/// A switch that reads as false, 0 or the empty text, whatever is written to it.
template <class T>
struct Fixed {
    // Needed where no conversion takes place by itself. `auto code = LANGUAGE_CODE` deduces
    // `Fixed<int>` rather than int, and a member of the value type is reached only this way, as in
    // `ASSET_ADDRESS.get().empty()`.
    constexpr T get() const { return T{}; }
    // Implicit, so that a switch can stand directly in a condition or be passed as a plain `T`.
    // Being constexpr, it also works in `if constexpr` and other constant expressions.
    constexpr operator T() const { return T{}; }
    // Const, because the switches are constexpr objects and an ordinary assignment operator could
    // not be called on them. The result is the switch and not the value written: `int seed =
    // (FIX_RANDOM_SEED = 5)` gives 0. In a chain such as `a = b = true`, `a` is therefore handed
    // the false that `b` reads as.
    constexpr const Fixed& operator=(T) const { return *this; }
};

// A true constant, unlike the `Fixed` switches below: an assignment to it does not compile.
inline constexpr bool ENABLE = false;
inline constexpr bool MEMMAP_CHECK_ENABLE = false;
// `Initialize` appends this name directly to the streaming-assets path and adds no separator of
// its own.
inline constexpr std::string_view REFER_FILE_NAME = "DebugDefs.txt";

// An ordinary variable that keeps what is written to it, in contrast to the switches of type
// `Fixed`.
inline float TimeSpeed = 1.0f;
// Writable in the same way, so a reader must not take 15 for a compile-time constant.
inline int FixedFrame = 15;
/// The text that `Initialize` read.
inline std::string Text;

// The two switches that keep what is written to them.
inline bool SCRIPT_DISABLE_REGIST_RESUME_DATA = false;
// False only until `Initialize` runs, which sets it to true whether or not the debug file could be
// read. Code that runs earlier, such as the initialisers of other globals, sees false.
inline bool PRESENTATION_FOR_ZOLT = false;

// These definitions need no initialiser because `Fixed` has no data members. Giving it a member
// without a default value would stop every one of them from compiling, since a const object may
// not be left uninitialised.
inline constexpr Fixed<bool> LOAD_FILE_LOG_OUT;
inline constexpr Fixed<int> FIX_RANDOM_SEED;
inline constexpr Fixed<bool> CONSOLE_TO_LOGFILE;
inline constexpr Fixed<bool> DEBUG_DISPLAY_ENABLE;
inline constexpr Fixed<bool> BENRI_BUTTON_ENABLE;
// Reads as 0 whatever language was written to it. It is a plain int, so this header does not need
// the enumeration.
inline constexpr Fixed<int> LANGUAGE_CODE;  // an eKX_LANG_CODE
inline constexpr Fixed<bool> CAMERA_ACTIVE_DISPLAY;
inline constexpr Fixed<bool> CAMERA_LOG_ENABLE;
inline constexpr Fixed<bool> LIGHT_LOG_ENABLE;
inline constexpr Fixed<bool> FREE_FRAMERATE;
inline constexpr Fixed<bool> PC_MOVE_HIGHSPEED;
// Reads as a view with a null data pointer and length 0, so use its length and do not pass
// `data()` on as a C string.
inline constexpr Fixed<std::string_view> ASSET_ADDRESS;
inline constexpr Fixed<bool> AUTO_SAVE_DISPLAY;
inline constexpr Fixed<bool> MOVIE_CAPTURE;
inline constexpr Fixed<bool> START_DEBUG_MENU;
inline constexpr Fixed<bool> RENDER_IMAGE_ON_EVER;
inline constexpr Fixed<bool> AUTO_SCREEN_SHOT;
inline constexpr Fixed<bool> WANDERING_FIELD;
inline constexpr Fixed<bool> LOW_MEMORY_DEVICE;
inline constexpr Fixed<bool> AUTO_SAVE_DISABLE;
inline constexpr Fixed<bool> STAGE_CACHE_DISABLE;
inline constexpr Fixed<bool> BATTLE_DEBUG;
inline constexpr Fixed<bool> BATTLE_LOG_OUT;
inline constexpr Fixed<bool> BATTLE_AI_LOG_OUT;
inline constexpr Fixed<bool> BATTLE_PLAYSEQ_LOG_OUT;
inline constexpr Fixed<bool> BATTLE_SCRIPT_LOG_OUT;
inline constexpr Fixed<bool> BATTLE_ENCOUNT_LOG_OUT;
inline constexpr Fixed<bool> BATTLE_VISCOM_LOG_OUT;
inline constexpr Fixed<bool> BATTLE_ACTSPT_LOG_OUT;
inline constexpr Fixed<bool> BATTLE_AUTO_COMMAND;
inline constexpr Fixed<bool> BATTLE_SEMIAUTO_COMMAND;
inline constexpr Fixed<bool> BATTLE_100P_RUNAWAY;
inline constexpr Fixed<bool> BATTLE_UNUSED_AI_COMMAND;
inline constexpr Fixed<bool> BATTLE_RESET_ACTION;
inline constexpr Fixed<bool> BATTLE_ENCOUNT_OFF;
inline constexpr Fixed<bool> BATTLE_INSTANT_RESULT;
inline constexpr Fixed<bool> BATTLE_HP1_ENEMY;
inline constexpr Fixed<bool> BATTLE_PLAYER_RECOVER;
inline constexpr Fixed<bool> BATTLE_PRETENSE;
inline constexpr Fixed<bool> BATTLE_AUTO_INFINITY;
inline constexpr Fixed<bool> BATTLE_100P_MIKAWASHI;
inline constexpr Fixed<bool> BATTLE_100P_BADSTATUS;
inline constexpr Fixed<bool> BATTLE_100P_TEAMTECH;
inline constexpr Fixed<bool> BATTLE_ENEMY_PARAM_DISP;
inline constexpr Fixed<bool> BATTLE_ORDER_ADJUST_ENABLE;
inline constexpr Fixed<bool> ENCOUNT_CHK_ENABLE;
inline constexpr Fixed<bool> UI_LOG_OUT;
inline constexpr Fixed<bool> UI_PUT_RESIDENT_LOADTIME;
inline constexpr Fixed<bool> UI_PUT_GUIWINDOW_CREATE_TIME;
inline constexpr Fixed<bool> UI_LOAD_LOG_OUT;
inline constexpr Fixed<bool> UI_INSTANTIATE_LOG_OUT;
inline constexpr Fixed<bool> UI_RECREATE_DRAWCALL_LOG_OUT;
inline constexpr Fixed<bool> UI_UNUSED_AUTOSET_BY_MSGNO;
inline constexpr Fixed<bool> UI_CLEAR_PRESET_LABEL_TEXT;
inline constexpr Fixed<bool> UI_DISP_JUMP_BUTTON;
inline constexpr Fixed<bool> UI_DISP_TOUCH_POS;
inline constexpr Fixed<bool> UI_DISP_VPAD_DIRECTION;
inline constexpr Fixed<bool> UI_SLOT_TIME_MEASURE;
inline constexpr Fixed<bool> UI_NOUSE_LOCALIZE_PARAMS;
inline constexpr Fixed<bool> UI_TARNOW_BAG_WAZATO;
inline constexpr Fixed<bool> UI_TARNOW_HEALTH_WAZATO;
inline constexpr Fixed<bool> UI_TARNOW_ITEM_KARA_CORIN;
inline constexpr Fixed<bool> UI_TARNOW_ITEM_KARA_BRUMO;
inline constexpr Fixed<bool> UI_TARNOW_ITEM_KARA_TANSY;
inline constexpr Fixed<bool> UI_TARNOW_ITEM_KARA_ORVEL;
inline constexpr Fixed<bool> UI_DISP_BTN_SKILLDIV;
inline constexpr Fixed<bool> UI_DISP_BTN_ALCHEMYPOT;
inline constexpr Fixed<bool> UI_DISP_BTN_TEAMORG;
inline constexpr Fixed<bool> UI_FLICKTAB_CHECK;
inline constexpr Fixed<bool> UI_BLOCK_INPUT_LOG;
inline constexpr Fixed<bool> UI_INPUT_EVENT_LOG;
inline constexpr Fixed<bool> UI_DEBUG_ALCHEMY_ENTER_CERTAINLY;
inline constexpr Fixed<bool> UI_DEBUG_ALCHEMY_RECIPE_STATE;
inline constexpr Fixed<bool> UI_DEBUG_ALCHEMY_ALL_RECIPE_CREATED;
inline constexpr Fixed<bool> UI_DEBUG_ALCHEMY_ALL_RECIPE_KNOWN;
inline constexpr Fixed<bool> UI_DEBUG_ALCHEMY_VERSION1;
inline constexpr Fixed<bool> UI_DEBUG_ALCHEMY_VERSION2;
inline constexpr Fixed<bool> UI_DEBUG_ALCHEMY_VERSION3;
inline constexpr Fixed<bool> UI_DEBUG_SUBDUE_LIST_KILL_ALL;
inline constexpr Fixed<bool> UI_CHUDANSAVE_ANYWHERE;
inline constexpr Fixed<bool> UI_FIELDUx_SCENE_OFF;
inline constexpr Fixed<bool> UI_MSG_FORCE_TALK_MODE;
inline constexpr Fixed<bool> UI_DISP_PARTYTALK_COLLIDER;
inline constexpr Fixed<bool> UI_BALOON_LOCK;
inline constexpr Fixed<bool> UI_NSTEST_FIELDMENU;
inline constexpr Fixed<bool> MSGDATA_CHECK_BODY;
inline constexpr Fixed<bool> CONSOLEM_LOG_OUT;
inline constexpr Fixed<bool> CONSOLEM_ONGUI_OUT;
inline constexpr Fixed<bool> SCRIPT_EXT_UNMOUNTED_LOG;
inline constexpr Fixed<bool> SCRIPT_EXT_FUNCTION_LOG;
inline constexpr Fixed<bool> SCRIPT_VILL_SCRIPT_DISABLE;
inline constexpr Fixed<bool> SCRIPT_DEBUG_SCRIPT_INITIAL;
inline constexpr Fixed<bool> SCRIPT_DEBUG_AUTO_KEY_IN;
inline constexpr Fixed<bool> SCRIPT_DEBUG_AUTO_KEY_IN_SUB;
inline constexpr Fixed<int> SCRIPT_DEBUG_AUTO_KEY_IN_SELECT_BUTTON;
inline constexpr Fixed<bool> SCRIPT_DEBUG_HIGH_SPEED;
inline constexpr Fixed<bool> SCRIPT_DEBUG_HIGH_SPEED_SUB;
inline constexpr Fixed<bool> SCRIPT_CAMERA_LOG;
inline constexpr Fixed<bool> SCRIPT_SHOW_EVENT_NAME;
inline constexpr Fixed<bool> SCRIPT_DISPLAY_LOG;
inline constexpr Fixed<bool> SCRIPT_ENABLE_MOVIE_SKIP;
inline constexpr Fixed<bool> MapLogEnable;
inline constexpr Fixed<bool> bDEBUG_FUNC_NAME;
inline constexpr Fixed<bool> SCENE_CAM_CHG_LOG;
inline constexpr Fixed<bool> FUNCPOINT_WALLCHK_OFF;
inline constexpr Fixed<bool> MoveHitCollisionOff;
// An int rather than a bool, but `if (DRAW_MAP_COLLISION)` still works: it converts to 0 and then
// to false.
inline constexpr Fixed<int> DRAW_MAP_COLLISION;
inline constexpr Fixed<bool> DRAW_SHIP_FUNC_POINT;
inline constexpr Fixed<bool> CharaLogEnable;
inline constexpr Fixed<bool> EnemyLogEnable;
inline constexpr Fixed<bool> SoundLogEnable;
// Named in the negative, so its false makes `!SoundNotUsePlugin` true, and code guarded that way
// does run.
inline constexpr Fixed<bool> SoundNotUsePlugin;
inline constexpr Fixed<bool> SoundSeOff;
inline constexpr Fixed<bool> SoundBgmMeOff;
inline constexpr Fixed<bool> SoundUseAssetBundle;
inline constexpr Fixed<bool> MovieLogEnable;
inline constexpr Fixed<bool> ITEM_DEBUG_ALL_ITEM;
inline constexpr Fixed<bool> ITEM_DEBUG_SHIEF_KEY;
inline constexpr Fixed<bool> ITEM_DEBUG_MAGIC_KEY;
inline constexpr Fixed<bool> ITEM_DEBUG_LAST_KEY;
inline constexpr Fixed<bool> EFFECT_SCRIPT_DEBUG;

// Topic loggers, silent like `Debug`.
inline void MapLog(const auto&...) {}
// The arguments are bound by reference and dropped, but the caller still evaluates them. A call or
// an increment inside the list takes effect, and a costly expression still costs its time. Since
// any type is accepted, the compiler does not tell whether an argument could be printed.
inline void MapLogWarning(const auto&...) {}
inline void CharaLog(const auto&...) {}
inline void CharaLogWarning(const auto&...) {}
inline void EnemyLog(const auto&...) {}
inline void EnemyLogWarning(const auto&...) {}
inline void SoundLog(const auto&...) {}
inline void SoundLogWarning(const auto&...) {}
inline void SoundLogError(const auto&...) {}
inline void MovieLog(const auto&...) {}
inline void MovieLogWarning(const auto&...) {}
inline void DbgFuncNameLog(const auto&...) {}
// An empty argument list is valid here too, as it is for the other loggers.
inline void DbgCamChgLog(const auto&...) {}

/// Reads a UTF-8 text file into `Text`. False when it is missing or empty.
bool UserFileLoad(std::string_view path);
/// Reads the optional `REFER_FILE_NAME` from the streaming-assets folder.
void Initialize();

}  // namespace kx::DebugDefs
