/*
 * Keeps a page index on a ring, wrapping steps at both ends and remembering the page left behind.
 */
#include "ui/framework/circular_page_manager.hpp"

#include "port/debug.hpp"

namespace kx {

CircularPageManager::CircularPageManager(int totalPage) : totalPageNum(totalPage) {
    Debug::AssertMsg(totalPage >= 0, "totalPage is Error.");
    CircularPageManager::ResetPageManager();
}

void CircularPageManager::ResetPageManager() {
    currentPage = totalPageNum >= 1 ? 0 : INVALID_PAGE;
    oldPage = INVALID_PAGE;
}

bool CircularPageManager::Move(int offset) {
    // A ring of one page has nowhere to go, and with none the remainder below would divide by
    // zero.
    if (totalPageNum < 2) return false;
    oldPage = currentPage;
    currentPage = (currentPage + offset % totalPageNum) % totalPageNum;
    // The remainder keeps the sign of a backward step: with 5 pages, 3 back from page 1 gives -2,
    // which becomes 3.
    if (currentPage < 0) currentPage += totalPageNum;
    return true;
}

void CircularPageManager::InitCurrentPage(int current, int old) {
    currentPage = current;
    oldPage = old;
}

void CircularPageManager::RemovePage(int num) {
    totalPageNum -= num;
    Debug::AssertMsg(totalPageNum >= 0, "totalPageNum is minus.");
    // In the base class, removing the last page leaves -1 here, which is INVALID_PAGE.
    if (currentPage >= totalPageNum) SetCurrentPage(totalPageNum - 1);
}

void CircularPageManager::SetPageNum(int pageNum) {
    if (pageNum > totalPageNum) {
        AddPage(pageNum - totalPageNum);
    } else if (pageNum < totalPageNum) {
        RemovePage(totalPageNum - pageNum);
    }
}

}  // namespace kx
