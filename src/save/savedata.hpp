#pragma once

#include <cstdint>

namespace kx {

class CKxSaveData;

enum class SVCTRL_PRESET : int32_t {
    BEGIN,     // a new game
    LVSET_P1,  // starting level and equipment of character 0; then of 1, 2 and 3
    LVSET_P2,
    LVSET_P3,
    LVSET_P4,
    LVSET_P3_LEAVE_1,  // character 2 hands all items to the bag
    LVSET_P1_LAST,     // characters 1, 2 and 3 do
};

/// The new-game set-up, and a few values of the active save root that other modules keep there.
namespace savedata {

constexpr int MAPNO_OPENING = 8;
constexpr uint16_t SAVE_HEADER_ATR_CLEAR = 1;
constexpr int BGMVOL_CONFIG_NUM = 6;
constexpr int SEVOL_CONFIG_NUM = 6;
constexpr int BGMVOL_INIT_ID = 4;
constexpr int SEVOL_INIT_ID = 4;
constexpr int VOICEVOL_INIT_ID = 5;
constexpr int UI_CONTROL_PANEL_NUM = 1;
constexpr int UI_VIRTUALPAD_SIZE = 0;
constexpr int ALLMAPBIT_NUM = 640;
constexpr int CASINO_COIN_MAX = 99'999'999;
constexpr int FUSION_SELL_LISTNUM = 16;

/// Applies a preset to `root`, which must be the active root: levels are set through `user_param`.
/// An unknown preset changes nothing. An item that the bag cannot take stays with its character.
void SaveDataCtrl(CKxSaveData& root, SVCTRL_PRESET preset);

int CheckRenkinLevel();

/// While above 0, this music plays instead of the map's own.
void SetSaveDataBgmNo(int bgm_no);
int GetSaveDataBgmNo();

/// While set, the next load of a map's music is cancelled.
void SetSaveDataBgmMcLoad(bool cancel);
bool GetSaveDataBgmMcLoad();

}  // namespace savedata
}  // namespace kx
