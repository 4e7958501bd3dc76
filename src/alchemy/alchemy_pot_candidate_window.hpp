#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "alchemy/alchemy_window_base.hpp"

namespace engine {
class UIDraggablePanel;
}

namespace kx {

class GameInputManager;

/// The touch rectangle of one row of the candidate list, worked out again at each test.
class AlchemyPotCandidateCollision : public engine::Component {
public:
    static void Describe(engine::Class<AlchemyPotCandidateCollision>& c);

    bool Enable() const { return enable; }
    void set_Enable(bool value) { enable = value; }
    /// (x, y) in the window's axes; false while the row is disabled.
    bool IsPress(float x, float y);

    float top = 0.0f, bottom = 0.0f, left = 0.0f, right = 0.0f;

private:
    bool enable = true;
};

/// The recipes that the pot's things could still become, in a list dragged up and down: each row shows the materials
/// that are not in the pot yet and the result. Five rows serve any number of candidates: a row that scrolls two rows
/// out of view moves to the other end of the chain and is refilled by the owner's callbacks. Three rows show at a
/// time. A first tap on a row chooses it (cyan); a second tap on it, or the decide button, decides it.
///
/// Positions are in the window root's own axes, in which the stored object lays the rows out in base-screen units;
/// touches are brought into them, so the window may stand or slide anywhere.
class AlchemyPotCandidateWindow : public AlchemyWindowBase {
public:
    enum class CandidatePressBtn { Item1, Item2, Item3, Item4, Item5, Decide, None, Num };
    enum class ItemInPotText { CandidateMaterial1, CandidateMaterial2, Finished };
    using ScrollCallBack = std::function<void()>;

    static constexpr float kRowPitch = 185.0f;  // from the top of a row to the top of the next
    static constexpr float kRowWidth = 480.0f;
    static constexpr int CLIP_NUM = 3;
    static constexpr int INIT_LIST_ITEM_NUM = 5;
    static constexpr int kMoveNo = 3;       // the tween that slides the window in and out
    static constexpr int kDecideTween = 4;  // the decide button's
    static constexpr int kMostMovesPerUpdate = INIT_LIST_ITEM_NUM;
    static constexpr int kCandidateHeaderText = 61922;
    static constexpr std::string_view kLockName = "kx.AlchemyPotCandidateWindow";

    static void Describe(engine::Class<AlchemyPotCandidateWindow>& c);

    bool Open() { return Open(kMoveNo); }
    bool Close() { return Close(kMoveNo); }
    bool Open(int move_no) override;
    bool Close(int move_no) override { return AlchemyWindowBase::Close(move_no); }
    /// Finds the parts of the stored object; the window's own place is where the rows are measured from.
    void Init() override;
    void Dispose() override;

    int AllCandidateNum() const { return allCandidateNum; }
    int DrawCandidateNum() const { return drawCandidateNum; }
    int UpItemIndex() const { return upItemIndex; }
    int DownItemIndex() const { return downItemIndex; }
    bool IsPressedCandidate() const { return isPressedCandidate; }
    int ScrollItemNum() const { return scrollItemNum; }
    int SelectCandidateRecipeIndex() const { return selectCandidateRecipeIndex; }
    CandidatePressBtn PressBtn() const { return pressBtn; }
    void set_PressBtn(CandidatePressBtn press) { pressBtn = press; }
    /// The candidate that row k shows; -1 and below, or past the last, when it shows none.
    int RowCandidate(int row) const {
        return engine::HasIndex(candidateRecipeTable, row) ? candidateRecipeTable[row] : -1;
    }
    /// Row k's position in the window's axes.
    Vec3 RowPosition(int row) const;
    float ClipTop() const { return clipTop; }
    float ClipBottom() const { return clipBottom; }

    /// Locks input until the controller has taken the decision.
    void PressDecideBtn();
    /// For n candidates: the scroll range, the rows back at the top, showing candidates 0 to 4.
    void SetDraggablePanel(int n);
    void ResetCandidateRecipe();
    /// Row `row` shows what recipe (m0, m1, m2) still wants beside the pot's `count` things, and its result.
    void SetCandidateRecipe(int row, int count, std::span<const std::int16_t> pot, int m0, int m1, int m2,
                            const std::array<std::u16string, 3>& names, const std::array<Color, 3>& colors,
                            std::u16string_view result, Color resultColor);
    void SetCandidateRecipeEnable(int row, bool enable);
    /// The header: the pot's things, then the question after them.
    void SetAlchemyPotInWindow(std::span<const std::u16string> names, int count);
    /// Each frame while the window shows: rows recycled as the list scrolls, then the touches of this frame.
    void UpdateItem(const ScrollCallBack& onUpScroll, const ScrollCallBack& onDownScroll);
    void MoveItem(int row, int toRow, int step);
    void UpdateIndex(int step);
    void OpenDecideWindow();
    void CloseDecideWindow();
    void ResetRadioBtnInfo();

protected:
    void PostCreate() override;

private:
    /// The touch in the window's axes, from real pixels.
    Vec2 ToWindowAxes(Vec2 real) const;
    void SetRowColor(int row, Color color);
    Color RowFrameColor(int row) const;
    Link<engine::UILabel> RowText(int row, ItemInPotText text) const;
    void RecycleRows(const ScrollCallBack& onUpScroll, const ScrollCallBack& onDownScroll);
    void ReadTouches();

    Link<GameInputManager> inputManager;
    Link<engine::UIDraggablePanel> draggablePanel;
    Link<PrefabChildTag> areaPanel, scrollBar;
    std::array<Link<AlchemyPotCandidateCollision>, INIT_LIST_ITEM_NUM> colider;
    std::array<int, INIT_LIST_ITEM_NUM> candidateRecipeTable{0, 1, 2, 3, 4};
    bool IsOpenDescription = false;
    bool is_first_click = false;
    float clipTop = 0.0f, clipBottom = 0.0f;
    Vec3 initPos{};
    int oldCandidateNum = INIT_LIST_ITEM_NUM;
    int allCandidateNum = 0;
    int drawCandidateNum = INIT_LIST_ITEM_NUM;
    float upMoveBorder = 0.0f, downMoveBorder = 0.0f;
    int upItemIndex = 0, downItemIndex = INIT_LIST_ITEM_NUM - 1;
    bool isPressedCandidate = false;
    int scrollItemNum = 0;
    int selectCandidateRecipeIndex = -1;
    CandidatePressBtn pressBtn = CandidatePressBtn::None;
};

}  // namespace kx
