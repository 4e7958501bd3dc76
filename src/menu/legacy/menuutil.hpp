#pragma once

#include <string>

#include "port/byte_ptr.hpp"
#include "sound/se/snd_def.hpp"

namespace kx {

class mgCMemory;
struct mgVu0FBOX;

/// Small operations that the console-style menus share.
namespace menuutil {

// Effects of the system bank; a negative one is silent.
inline constexpr int MENU_SE_CUR = -1, MENU_SE_CANCEL = -1;
inline constexpr int MENU_SE_OK = 0, MENU_SE_DISABLE = 1, MENU_SE_WINOPEN = 3, MENU_SE_EQUIP_HARD = 9;
inline constexpr int MENU_SE_READ_BOOK = 21, MENU_SE_CLOSE_BOOK = 22;
inline constexpr int MENU_ALIGNMENT_SIZE = 64;

/// Which keys repeat.
enum KeyEnv {
    kKeyEnvDefault,
    kKeyEnvOff,
    kKeyEnvMap,
    kKeyEnvShopSell,
    kKeyEnvYesNo,
    kKeyEnvFieldPage,
    kKeyEnvShopPage,
    kKeyEnvMonsterList,
    kKeyEnvDefault2,
};
void KxSetMenuKeyCtrlEnv(int type);

/// From `min` to just below `max`; to `max` itself when bit 0 of `equal` is set.
float fRand(float min, float max, int equal = 0);
int iRand(int min, int max, int equal = 0);

// A repeating key that reaches the edge of a list is stopped until the next InitLoopInputKey. `id` holds pad bits.
void InitLoopInputKey();
/// Stops the keys if one of them is repeating, and says so.
bool KeyInputLoopStop(int id);
bool KeyInputLoopStopOrder(int id);
/// `KeyInputLoopStop` when `now + add` leaves the range.
bool check_keyinput_loop_stop(int id, int now, int add, int min, int max);
bool CheckKeyInputLoop(int id);
/// Newly pressed and not stopped.
bool CheckKeyDown(int id);
/// Newly pressed; a deciding key also makes its sound.
bool MenuPadDown(int pad, int bit = 0);

/// Scrolls `topLine` until `nowLine` is in view.
void MenuCheckLine(int& topLine, int nowLine, int viewCount);
/// Moves the cursor of a list of `max` entries by `KXCMD_CTRL_` keys; returns whether it moved.
bool MenuListKeyCheck(int keys, int& select, int& topLine, int max, int viewCount, bool horizontal, bool loop);
/// The same within a page of a grid; the side edges turn the page, if there is one. Returns 0.
int MenuRectListKeyCheck(int keys, int& select, int* page, int max, int viewCount, int columns, int rows, bool loop);

void MenuSePlay(int se_no);
void MenuSePlay(SND_ID sound, int se_no);
/// Loads the sounds into the special-effect port and plays one; `SND_ERROR` without data or a stack.
SND_ID MenuSePlay(int se_no, const FileBytePtr& soundData, mgCMemory* stack);

inline BytePtr MenuCalcBufAlignment(BytePtr cursor) { return cursor; }
/// Lends `dst` the free rest of `src`, which is not told.
void MenuInheriteStack(const mgCMemory* src, mgCMemory* dst);
/// A copy of the image on the stack; null without either.
BytePtr TextureMemEntry(const BytePtr& image, int size, mgCMemory* stack, int blk = 0);

/// The decimal digits of the absolute value.
int GetNumberKeta(int number);
/// `base` to the power `num`; 1 when `num` is below 1.
int GetKaijyou(int base, int num);
/// Leaves `text` alone for a negative number.
void ConvertNumberToStringNumber(std::u16string& text, int number);

/// Centres the box and returns the scale at which it is about `wh` in size.
float MenuAdjustPolygonScale(mgVu0FBOX& box, float wh);
/// 0 for an item without a model on the body, 1 when the model is needed on this map, 2 when it is not.
int IsNeedLoadAttachItem(int item);

}  // namespace menuutil
}  // namespace kx
