/*
 * Keeps the characters of a message in the fixed table mMesWinTbl and the length of each page in
 * mPageLength. Totals and page bounds are sums over mPageLength, and pages that are done with are
 * dropped by shifting the table to its front.
 */
#include "text/message.hpp"

namespace kx {

using message::MESWINTBL_MAX;

// With pages of 10 and 5, one page gives 10, and two or more give 15. Zero or less counts as one
// page, and without pages the sum is 0.
int CMessage::GetMesWinTblCnt(int pages) const {
    const int counted = std::min(std::max(pages, 1), engine::Count(mPageLength));
    return std::accumulate(mPageLength.begin(), mPageLength.begin() + counted, 0);
}

// One more than the characters before it, for the count that the page end uses up: with pages of
// 10 and 5, page 1 starts at 11.
int CMessage::GetPageStartCnt(int page) const {
    if (page < 0 || page > engine::Count(mPageLength)) return -1;
    return page == 0 ? 0 : GetMesWinTblCnt(page) + 1;
}

int CMessage::GetPageEndCnt(int page) const {
    return engine::HasIndex(mPageLength, page) ? GetMesWinTblCnt(page + 1) : -1;
}

void CMessage::InitMesWinTbl() {
    mMesWinTbl = {};
    mMesWinTblCnt = mMesWinTblNowY = mMesWinTblEndY = mMesMakeX = mMesMakeY = MesMakeGyou = 0;
    mPageLength.clear();
}

// Writes at the end that mPageLength gives but does not move it; until a page length grows, the
// next call overwrites the same entry.
bool CMessage::SetMesWinTbl(font::CONTROL code) {
    const int index = GetMesWinTblCnt();
    if (index >= MESWINTBL_MAX) {
        font::myprintf("MesWinTbl OVER!!\n");
        return false;
    }
    SetMesWinTbl_no(index, code);
    return true;
}

void CMessage::SetMesWinTbl_no(int index, font::CONTROL code) {
    if (engine::HasIndex(mMesWinTbl, index)) mMesWinTbl[index].no = code;
}

font::CONTROL CMessage::GetMesWinTbl_no(int index) const {
    return engine::HasIndex(mMesWinTbl, index) ? mMesWinTbl[index].no : font::CONTROL::None;
}

// Each round searches from the front again, since the shift has removed the page before. Pages
// dropped before a failed search stay dropped.
bool CMessage::MoveMesWinTbl_forward(int pages) {
    for (int i = 0; i < pages; ++i) {
        const auto pageEnd = std::ranges::find(mMesWinTbl, font::CONTROL::PAGE, &message::FontData::no);
        if (pageEnd == mMesWinTbl.end()) return false;
        ForwardMesWinTbl(static_cast<int>(pageEnd - mMesWinTbl.begin()) + 1);
    }
    return true;
}

void CMessage::ForwardMesWinTbl(int count) {
    const auto freed = std::shift_left(mMesWinTbl.begin(), mMesWinTbl.end(), std::clamp(count, 0, MESWINTBL_MAX));
    std::fill(freed, mMesWinTbl.end(), message::FontData{});
}

// Leaves the count one past the page's end, as a page that was counted to its end does, with
// nothing more due and no scroll pending.
void CMessage::MoveMesWinTbl_forward_skipbutton() {
    ForwardMesWinTbl(GetPageStartCnt(mNowPage));
    mNowDrawFontCnt = GetPageEndCnt(mNowPage) + 1;
    mNeedDrawFontCnt = static_cast<float>(mNowDrawFontCnt);
    mMesWinTblNowY = mMesWinTblEndY = 0;
}

}  // namespace kx
