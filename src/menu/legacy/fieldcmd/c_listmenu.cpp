/*
 * Moves a list's selection by the pad, for a single scrolling column and for a paged grid of two
 * columns. Both controls change a working copy, bring it back into the list and store it in
 * p_listsel; only ListCtrl keeps p_top_line in step. Each returns whether the stored selection
 * changed.
 */
#include "menu/legacy/fieldcmd/c_listmenu.hpp"

#include "app/input/game_pad.hpp"
#include "app/mloop.hpp"
#include "menu/legacy/menuutil.hpp"

namespace kx {
namespace {

constexpr int SCE_PADLup = 4096, SCE_PADLright = 8192, SCE_PADLdown = 16384, SCE_PADLleft = 32768;
constexpr int kVisibleLines = 3;
constexpr int kPage = 16;

bool Pressed(int key) { return mloop::GetMainGamePad().Down(key); }
// A held key that would carry the value past an end is stopped there.
bool Stopped(int key, int now, int step, int last) {
    return menuutil::check_keyinput_loop_stop(key, now, step, 0, last);
}

}  // namespace

bool C_LISTMENU::ListCtrl() {
    const int n = p_listnum;
    if (n <= 0) return false;
    const int before = p_listsel;
    int sel = p_listsel;
    if (Pressed(SCE_PADLup) && !Stopped(SCE_PADLup, sel, -1, n - 1)) sel = sel - 1 < 0 ? n - 1 : sel - 1;
    if (Pressed(SCE_PADLdown) && !Stopped(SCE_PADLdown, sel, 1, n - 1)) sel = sel + 1 > n - 1 ? 0 : sel + 1;
    // Runs without a key too, so a selection past the end of a list that became shorter comes back
    // to the last entry and counts as a move.
    sel = std::clamp(sel, 0, n - 1);
    if (sel < p_top_line) p_top_line = sel;
    if (sel - p_top_line >= kVisibleLines) p_top_line = sel - (kVisibleLines - 1);
    p_listsel = sel;
    return sel != before;
}

bool C_LISTMENU::ListCtrl2() {
    const int n = p_listnum;
    if (n <= 0) return false;
    const int before = p_listsel;
    int page = p_listsel / kPage, slot = p_listsel % kPage;
    const int last = (n - 1) / kPage;
    const bool one_page = last == 0;
    // Turning a page keeps the slot. A single page steps back one slot instead; from slot 0 that
    // gives -1, which is raised to 0 at the end.
    const auto next_page = [&] {
        if (one_page)
            --slot;
        else
            page = page == last ? 0 : page + 1;
    };
    if (Pressed(SCE_PADLleft)) {
        if (slot % 2 == 1) {
            --slot;
        } else if (!Stopped(SCE_PADLleft, page, -1, last)) {
            if (one_page)
                ++slot;
            else
                page = page == 0 ? last : page - 1;
        }
    }
    if (Pressed(SCE_PADLright)) {
        if (slot % 2 == 1) {
            if (!Stopped(SCE_PADLright, page, 1, last)) next_page();
        } else if (page * kPage + slot < n - 1) {
            ++slot;
        } else if (!Stopped(SCE_PADLright, page, 1, last)) {
            // The last entry has no right neighbour: with 19 entries, index 18 is page 1 slot 2,
            // so slot 3 is tried and the loop below pulls it back to slot 1, index 17.
            if (slot > 0)
                ++slot;  // pulled back below
            else
                next_page();
        }
    }
    // From the top row the slot goes to the bottom of its column, then back to a filled one: on a
    // page of 5 entries slot 1 becomes 15 and ends at 3.
    if (Pressed(SCE_PADLup) && !Stopped(SCE_PADLup, slot, -2, kPage - 1)) slot = slot - 2 < 0 ? slot + 14 : slot - 2;
    if (Pressed(SCE_PADLdown) && !Stopped(SCE_PADLdown, slot, 2, kPage - 1) &&
        !Stopped(SCE_PADLdown, page * kPage + slot, 2, n - 1)) {
        slot = slot + 2 > kPage - 1 ? slot - 14 : slot + 2;
        if (page * kPage + slot > n - 1) slot %= 2;
    }
    // Back onto an entry of the page: the loop ends, since the page holds at least one.
    const int on_page = std::min(n - page * kPage, kPage);
    while (slot >= on_page && slot > 0) slot -= 2;
    slot = std::max(slot, 0);
    int index = page * kPage + slot;
    if (index < 0) index += n + kPage;
    p_listsel = std::min(index, n - 1);
    return p_listsel != before;
}

}  // namespace kx
