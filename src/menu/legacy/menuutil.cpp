/*
 * Gives the console-style menus their shared helpers for key repeat, list and grid cursors,
 * sounds, memory stacks and small number work. The key helpers read the main game pad, and a
 * repeating key that reaches a list edge is noted in one shared mask. CheckKeyDown ignores noted
 * keys until InitLoopInputKey clears the mask, so the menu has to call that at a point where the
 * keys may count again.
 */
#include "menu/legacy/menuutil.hpp"

#include "app/game_delta_frame.hpp"
#include "app/input/game_pad.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/debug.hpp"
#include "port/mg_calc.hpp"
#include "port/mg_memory.hpp"
#include "port/mglib.hpp"
#include "save/itemdata.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::menuutil {
namespace {

using namespace kx_menu;

constexpr float kJustBelow = 1.0f / 32768.0f;
constexpr int kDirections = KXCMD_PAD_UP | KXCMD_PAD_DOWN | KXCMD_PAD_LEFT | KXCMD_PAD_RIGHT;

constinit int loopkey_check = 0;

// Types without a case, such as kKeyEnvOff, kKeyEnvMap and kKeyEnvYesNo, give 0, which leaves
// repeat off in KxSetMenuKeyCtrlEnv.
int RepeatingKeys(int type) {
    switch (type) {
        case kKeyEnvDefault: return kDirections | KXCMD_PAD_R1 | KXCMD_PAD_R2;
        case kKeyEnvShopSell: return kDirections | KXCMD_PAD_L1 | KXCMD_PAD_R1 | KXCMD_PAD_L2 | KXCMD_PAD_R2;
        case kKeyEnvFieldPage:
        case kKeyEnvShopPage: return kDirections | KXCMD_PAD_L1 | KXCMD_PAD_R1;
        case kKeyEnvMonsterList:
        case kKeyEnvDefault2: return kDirections;
        default: return 0;
    }
}

int KeyStep(int keys, int back, int forward) { return ((keys & forward) != 0) - ((keys & back) != 0); }

/// One step among `count` places, wrapping or stopping at the ends.
int Moved(int place, int step, int count, bool wrap) {
    // An empty list still has place 0. With 5 places, a step from 4 to 5 gives 0 when wrapping and
    // 4 when not.
    const int last = std::max(count - 1, 0);
    place += step;
    if (place < 0) return wrap ? last : 0;
    return place > last ? (wrap ? 0 : last) : place;
}

}  // namespace

void KxSetMenuKeyCtrlEnv(int type) {
    CGamePad& pad = mloop::GetMainGamePad();
    pad.AutoRepeatOff();
    const int keys = RepeatingKeys(type);
    if (keys == 0) return;
    const bool rate60 = mglib::mgGetDrawManager().GetFrameRate60() == eFRAMERATE::FRMRATE_60;
    // The counts are in frames: 16 frames at 60 a second last as long as 8 at 30.
    pad.SetAutoRepeat(keys, GameDeltaFrame::TIMESPEED_ADJUSTRATE(rate60 ? 16 : 8),
                      GameDeltaFrame::TIMESPEED_ADJUSTRATE(rate60 ? 6 : 3));
}

float fRand(float min, float max, int equal) {
    return engine::Random::Shared().Range(min, equal & 1 ? max : max - kJustBelow);
}

int iRand(int min, int max, int equal) {
    return engine::ToInt(fRand(static_cast<float>(min), static_cast<float>(max), equal));
}

void InitLoopInputKey() { loopkey_check = 0; }

// A fresh press fails the first test and is not put in the mask, so only a held key is stopped at
// an edge.
bool KeyInputLoopStop(int id) { return mloop::GetMainGamePad().GetAutoRepeatStatus(id) && KeyInputLoopStopOrder(id); }

bool KeyInputLoopStopOrder(int id) {
    loopkey_check |= id;
    return true;
}

bool check_keyinput_loop_stop(int id, int now, int add, int min, int max) {
    return (now + add < min || now + add > max) && KeyInputLoopStop(id);
}

bool CheckKeyInputLoop(int id) { return (loopkey_check & id) != 0; }

bool CheckKeyDown(int id) { return !CheckKeyInputLoop(id) && mloop::GetMainGamePad().Down(id); }

bool MenuPadDown(int pad, int /*bit*/) {
    if (!mloop::GetMainGamePad().Down(pad)) return false;
    if (pad & KXCMD_TRG_OK) MenuSePlay(MENU_SE_OK);
    return true;
}

void MenuCheckLine(int& topLine, int nowLine, int viewCount) {
    // With 5 lines in view and topLine 0, nowLine 7 scrolls to 3; with topLine 4, nowLine 2
    // scrolls back to 2.
    topLine = std::min(std::max(topLine, nowLine - viewCount + 1), nowLine);
}

bool MenuListKeyCheck(int keys, int& select, int& topLine, int max, int viewCount, bool horizontal, bool loop) {
    const int step =
        horizontal ? KeyStep(keys, KXCMD_CTRL_LEFT, KXCMD_CTRL_RIGHT) : KeyStep(keys, KXCMD_CTRL_UP, KXCMD_CTRL_DOWN);
    // This runs without a key too, so a cursor left beyond a shortened list comes back: 9 in a
    // list of 5 becomes 0 with loop and 4 without.
    const int old = std::exchange(select, Moved(select, step, max, loop));
    MenuCheckLine(topLine, select, viewCount);
    return select != old;
}

int MenuRectListKeyCheck(int keys, int& select, int* page, int max, int viewCount, int columns, int rows, bool loop) {
    if (viewCount <= 0 || columns <= 0) return 0;
    // A held key stops at the edge and a new press wraps; the check also puts the held key in the
    // mask.
    const auto wraps = [&](int place, int step, int count, int back, int forward) {
        return loop && !check_keyinput_loop_stop(step < 0 ? back : forward, place, step, 0, count - 1);
    };
    const int dx = KeyStep(keys, KXCMD_CTRL_LEFT, KXCMD_CTRL_RIGHT);
    const int dy = KeyStep(keys, KXCMD_CTRL_UP, KXCMD_CTRL_DOWN);

    // Pages lie side by side, so across them the grid is one of `pages * columns` columns.
    const int pages = page ? (max + viewCount - 1) / viewCount : 1;
    // With 4 columns, page 1 and select 3 give x 7; a step right makes it 8, which is column 0 of
    // page 2.
    int x = (page ? *page * columns : 0) + select % columns;
    int y = select / columns;
    x = Moved(x, dx, pages * columns, wraps(x, dx, pages * columns, KXCMD_PAD_LEFT, KXCMD_PAD_RIGHT));
    y = Moved(y, dy, rows, wraps(y, dy, rows, KXCMD_PAD_UP, KXCMD_PAD_DOWN));
    if (page) *page = x / columns;
    // The last page may be short: 23 entries at 10 a page leave 3 on page 2, so a cell of 7
    // becomes 2.
    const int cells = std::min(viewCount, max - x / columns * viewCount);
    select = Moved(y * columns + x % columns, 0, cells, false);
    return 0;
}

void MenuSePlay(int se_no) {
    if (se_no >= 0) kx_sound::SystemSePlay(se_no);
}

void MenuSePlay(SND_ID sound, int se_no) {
    if (se_no < 0) return;
    Debug::Log("se_no : {0}", se_no);
    snd_mngr::sndSePlay(sound, se_no);
}

SND_ID MenuSePlay(int se_no, const FileBytePtr& soundData, mgCMemory* stack) {
    if (!soundData || !stack) return snd_def::SND_ERROR;
    // Whatever the caller still keeps on this stack is given up here.
    stack->Clear();
    snd_mngr::sndInitPort(SND_PORT::SP);
    const SND_ID sound = snd_mngr::sndLoadSound(SND_PORT::SP, soundData);
    MenuSePlay(sound, se_no);
    return sound;
}

void MenuInheriteStack(const mgCMemory* src, mgCMemory* dst) {
    // Both stacks now cover the same bytes, so src must not allocate while dst is in use.
    if (src && dst) dst->stSetBuffer(src->GetAddress(), src->GetRemain());
}

BytePtr TextureMemEntry(const BytePtr& image, int size, mgCMemory* stack, int /*blk*/) {
    if (!stack || !image) return {};
    const BytePtr copy = stack->stAlloc64(mg_memory::GetReverseSize(size) + 1);
    if (copy) copy.Write(image.Span(size));
    return copy;
}

// Widening before taking the absolute value keeps the lowest int valid.
int GetNumberKeta(int number) { return engine::Count(text_ops::Decimal(std::llabs(number))); }

int GetKaijyou(int base, int num) {
    int power = 1;
    // The product must fit an int: with base 10, num may be at most 9.
    for (int i = 0; i < num; ++i) power *= base;
    return power;
}

void ConvertNumberToStringNumber(std::u16string& text, int number) {
    if (number >= 0) text = text_ops::Decimal(number);
}

float MenuAdjustPolygonScale(mgVu0FBOX& box, float wh) {
    const Vec3 half = (Vec3(box.max) - Vec3(box.min)) * 0.5f;
    box.max = half;
    box.min = -half;
    // A half size of (1, 2, 2) has length 3, so wh 3 gives about 5.196 / 3 = 1.73.
    const float extent = glm::length(half);
    return extent == 0.0f ? 1.0f : glm::length(Vec3(wh)) / extent;
}

int IsNeedLoadAttachItem(int item) {
    const ITEMTYPE type = itemdata::GetItemType(item);
    if (type != ITEMTYPE_SHIELD) return type == ITEMTYPE_WEP;
    return kx_mapinfo::IsBootBattle(mloop::GetMainScene().GetNowMapNo()) ? 1 : 2;
}

}  // namespace kx::menuutil
