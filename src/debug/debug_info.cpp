/*
 * Keeps the always-view switches as single bits of one integer and passes one of them on to the
 * now-loading display.
 */
#include "debug/debug_info.hpp"

#include "app/loaddraw.hpp"

namespace kx {
namespace {

int MaskOf(eDBG_VIEW_AL flag) { return engine::ShiftLeft(1, static_cast<int>(flag)); }

}  // namespace

void DEBUG_INFO::CtrlAlwaysFlag(eDBG_VIEW_AL chk_mode, bool flag) {
    AlwaysViewInfo = flag ? AlwaysViewInfo | MaskOf(chk_mode) : AlwaysViewInfo & ~MaskOf(chk_mode);
    if (chk_mode == eDBG_VIEW_AL::FILEACCESS) nowload::SetEnableNowLoading(flag);
}

// DBGFLG is bit 31, the sign bit, so the test is for non-zero, not positive.
bool DEBUG_INFO::CheckAlwaysFlag(eDBG_VIEW_AL chk_mode) const { return (AlwaysViewInfo & MaskOf(chk_mode)) != 0; }

}  // namespace kx
