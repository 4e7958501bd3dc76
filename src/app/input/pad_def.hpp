/*
 * Names the numbers that stand for pad input in two different schemes. The PAD_ and KXCMD_PAD_
 * values are single-bit masks for one button word, joined with | and tested with &. The BTN_ and
 * ALG_ values are plain indices that count up from 0. Both kinds are ints, so the compiler accepts
 * one where the other is meant.
 */
#pragma once

namespace kx::pad_def {

// Bits of the pad's button word.
inline constexpr int PAD_OK = 0x20;
// The mask 0xF0 below covers this bit, PAD_OK, 0x10 and 0x80, so a test with & is nonzero when one
// of the four is down.
inline constexpr int PAD_CANCEL = 0x40;
/// All four face buttons.
inline constexpr int GAMEPAD_BTN_TUTORIAL_END = 0xF0;

/// The logical keys of CPadControl.
enum : int {
    BTN_ACTION = 0,
    BTN_CANCEL = 1,
    BTN_CAMROT_R = 2,
    BTN_CAMROT_L = 3,
    BTN_CAMROT_B = 4,
    BTN_OPEN_MENU = 5,
    BTN_EYE_VIEW = 6,
    BTN_UP = 7,
    BTN_DOWN = 8,
    BTN_RIGHT = 9,
    BTN_LEFT = 10,
    // The ON_ directions keep the order of BTN_UP to BTN_LEFT, each 4 higher: BTN_RIGHT 9 gives
    // BTN_ON_RIGHT 13.
    BTN_ON_UP = 11,
    BTN_ON_DOWN = 12,
    BTN_ON_RIGHT = 13,
    BTN_ON_LEFT = 14,
    BTN_SKIP = 15,
    BTN_MES_NEXT = 16,
    BTN_MES_SKIP = 17,
    BTN_SHUTTER = 18,
    BTN_ON_ACTION = 19,
    BTN_TGATE_SKIP = 20,
    BTN_MES_CANCEL = 21,
    BTN_CMD_OK = 22,
    BTN_CMD_CANCEL = 23,
    BTN_CMD_BTLOK = 24,
    BTN_MES_OK_SEL2 = 25,
    BTN_WALKDASH = 26,
    BTN_BENRIACTION = 27,
    BTN_SEARCH_ACTION = 28,
    BTN_OPEN_MAP = 29,
    BTN_THROW_OBJ = 30,
    BTN_BIRD_LANDING = 31,
    BTN_BIRD_SPIN = 32,
    BTN_SHOP_BUY = 33,
    BTN_SHOP_SELL = 34,
    BTN_SHOP_BUY_CANCEL = 35,
    BTN_SHOP_SELL_CANCEL = 36,
    BTN_YESNO_DECIDE = 37,
    BTN_YESNO_CANCEL = 38,
    BTN_FLDSTS_CLOSE = 39,
    BTN_EYE_VIEW_DBG = 40,
    BTN_PTALK_DECIDE = 41,
    BTN_PTALK_CANCEL = 42,
    BTN_BIRD_SPIN_DOWN = 43,
    BTN_BIRD_PUSH_KAIJYO = 44,
    BTN_BIRD_MANUAL = 45,
    BTN_SKILLSHOP_OK = 46,
    BTN_SKILLSHOP_CANCEL = 47,
    BTN_OPEN_SENREKI = 48,
    BTN_CMD_OK_2 = 49,
    BTN_CMD_CANCEL_2 = 50,
    BTN_CMD_CANCEL_ALL = 51,
    BTN_PARTYTALK_BOOT = 52,
    BTN_TITLE_SKIP = 53,
    // The highest index, so a table with an entry for each key needs 55.
    BTN_MAINCMD_PAGECHNG = 54,
};

/// Its analog entries.
enum : int {
    // These start at 0 again: ALG_LX and BTN_ACTION are the same number.
    ALG_LX = 0,
    ALG_LY = 1,
    ALG_RX = 2,
    ALG_RY = 3,
    ALG_MOVE_V = 4,
    ALG_MOVE_H = 5,
    ALG_CAMROT = 6,
    ALG_CAMH = 7,
};

}  // namespace kx::pad_def

/// The other bits of the button word, as the command menus name them.
namespace kx::kx_menu {

inline constexpr int KXCMD_PAD_L2 = 0x0001;
inline constexpr int KXCMD_PAD_R2 = 0x0002;
inline constexpr int KXCMD_PAD_L1 = 0x0004;
inline constexpr int KXCMD_PAD_R1 = 0x0008;
inline constexpr int KXCMD_PAD_L3 = 0x0200;
inline constexpr int KXCMD_PAD_R3 = 0x0400;
// Bits run up, right, down, left, unlike the BTN_ order, so a shift cannot turn one into the
// other. Up with right is 0x3000.
inline constexpr int KXCMD_PAD_UP = 0x1000;
inline constexpr int KXCMD_PAD_RIGHT = 0x2000;
inline constexpr int KXCMD_PAD_DOWN = 0x4000;
inline constexpr int KXCMD_PAD_LEFT = 0x8000;

}  // namespace kx::kx_menu
