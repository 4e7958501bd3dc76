#pragma once

namespace kx {

/// A counter over a ring of pages.
class CircularPageManager {
public:
    static constexpr int INVALID_PAGE = -1;

    explicit CircularPageManager(int totalPage = 0);
    virtual ~CircularPageManager() = default;

    /// To the first page, with no old one.
    virtual void ResetPageManager();
    // Both refuse with fewer than two pages.
    virtual bool MoveForward(int num = 1) { return Move(num); }
    virtual bool MoveBack(int num = 1) { return Move(-num); }
    virtual void SetCurrentPage(int pageNo) { InitCurrentPage(pageNo, currentPage); }
    virtual void InitCurrentPage(int current, int old);
    virtual void AddPage(int num = 1) { totalPageNum += num; }
    /// A current page that is cut off moves to the last one.
    virtual void RemovePage(int num = 1);

    /// Adds or removes the difference.
    void SetPageNum(int pageNum);

    int currentPage = INVALID_PAGE;
    int oldPage = INVALID_PAGE;
    int totalPageNum;

protected:
    bool Move(int offset);
};

/// Counts the panels, which move one step at a time whatever is asked.
class CircularPhysicalPageManager : public CircularPageManager {
public:
    using CircularPageManager::CircularPageManager;

    bool MoveForward(int = 1) override { return Move(1); }
    bool MoveBack(int = 1) override { return Move(-1); }
    void SetCurrentPage(int pageNo) override { Move(pageNo < currentPage ? -1 : 1); }
};

}  // namespace kx
