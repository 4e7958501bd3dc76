#pragma once

#include <any>
#include <array>

namespace kx {

/// The command screens.
enum KX_CMD : int {
    KX_CMD_OFF = -1,
    KX_CMD_FIELD = 0,
    KX_CMD_BATTLE = 1,
    KX_CMD_AREA_MAP = 2,
    KX_CMD_WORLD_MAP = 3,
    KX_CMD_SHOP = 4,
    KX_CMD_SHOP2 = 5,
    KX_CMD_SENREKI = 6,
    KX_CMD_MONSTER_ZUKAN = 7,
    KX_CMD_RENKIN_GAMA = 8,
    KX_CMD_INN = 9,
    KX_CMD_CHURCH = 10,
    KX_CMD_BPCTRL = 11,
    KX_CMD_INN_1 = 12,
    KX_CMD_INN_2 = 13,
    KX_CMD_OPENING_CONFIG = 14,
    KX_CMD_DEBUGMENU = 15,
    CASINO_SLOT = 16,
    CASINO_ROULETTE = 17,
    CASINO_BINGO = 18,
    KX_CMD_BANK = 19,
    KX_CMD_CASINO_COIN = 20,
    KX_CMD_CASINO_SHOP = 21,
    KX_CMD_MEDAL_QUEEN = 22,
    KX_CMD_WORLD_MAP_EVENT = 23,
    KX_CMD_DEBUGMENUMAIN = 24,
    KX_CMD_FUSION_ITEMSHOP = 25,
    KX_CMD_MONS_JOIN = 26,
    KX_CMD_MONS_TEAM_HENSEI = 27,
    KX_CMD_NAMEREGI = 28,
    KX_CMD_KAKUTOUJYO = 29,
    KX_CMD_ENDING_SAVE = 30,
    KX_CMD_SKILLSHOP = 31,
    KX_CMD_SENREKI_BOOT = 32,
    KX_CMD_PARTYTALK_DISABLE = 33,
    KX_CMD_PARTYTALK_BOOT = 34,
    KX_CMD_NUM = 35,
};

/// What the field loop does once a command screen has closed.
enum KX_CMDENDACT : int {
    KX_CMDENDACT_NONE = 0,
    KX_CMDENDACT_TALK = 1,
    KX_CMDENDACT_BATTLE = 2,
    KX_CMDENDACT_EXAMINE = 3,
    KX_CMDENDACT_TAKA = 4,
    KX_CMDENDACT_RECALL = 5,
    KX_CMDENDACT_RECALL_DOKODEMO = 6,
    KX_CMDENDACT_TALK_NPC = 7,
    KX_CMDENDACT_END_TITLE = 8,
    KX_CMDENDACT_INN = 9,
    KX_CMDENDACT_EGRESS = 10,
    KX_CMDENDACT_BTLLOAD_MYTEAM = 11,
    KX_CMDENDACT_BTLLOAD_ENEMY = 12,
    KX_CMDENDACT_VEXCAT = 13,
    KX_CMDENDACT_PICTURE_VIEW = 14,
    KX_CMDENDACT_TAMASHI = 15,
    KX_CMDENDACT_GOTO_TITLE = 16,
};

/// How the field loop asks for a command screen, and how the screen answers.
struct KX_CMDARG {
    static constexpr int KX_CMD_USED_READBUFFER = 1;

    KX_CMD callmode = KX_CMD_FIELD;
    /// The call comes from party talk.
    bool partytalk = false;
    KX_CMDENDACT endact = KX_CMDENDACT_NONE;
    /// Handed to the screen.
    std::array<int, 8> initvol{};
    /// Handed back, such as the destination of a warp.
    std::array<int, 16> endvol{};
    std::array<std::any, 4> p_value;

    void Initialize() { *this = {.callmode = KX_CMD_OFF}; }
};

}  // namespace kx
