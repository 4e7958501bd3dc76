#pragma once

#include <span>
#include <vector>

#include "alchemy/alchemy_window_base.hpp"

namespace kx {

/// The recipes that the pot's things could still become, five to a page: each with its result and materials as far
/// as they are known, greyed when it cannot be mixed now. A row tapped is chosen; tapped again it is decided.
class AlchemyPotCandidateWindow : public AlchemyWindowBase {
public:
    enum class PressBtnType { None, Decide };
    enum eInvoke { InvokeRow = 0, InvokePageBack = 5, InvokePageForward };
    enum eText { RowText = 0, PageText = 5, PotText };
    static constexpr int kDrawCandidateNum = 5;
    static constexpr int kMoveNo = 3;  // the slide that moves the window in and out
    static constexpr std::string_view kLockName = "kx.AlchemyPotCandidateWindow";

    static void Describe(engine::Class<AlchemyPotCandidateWindow>& c);

    bool Open() { return Open(kMoveNo); }
    bool Close() { return Close(kMoveNo); }
    bool Open(int move_no) override;
    bool Close(int move_no) override;
    PressBtnType PressBtn() const { return pressBtn; }
    void set_PressBtn(PressBtnType press) { pressBtn = press; }

    /// The candidates' recipe numbers, and the text of what is in the pot; the first page, nothing chosen.
    void SetCandidates(std::span<const int> recipe_nos, std::u16string_view pot);
    /// The chosen candidate's index among all of them; -1 for none.
    int SelectedIndex() const { return selected; }

    void PressRow(int row);
    void PressPageBack() { ShowPage(page - 1); }
    void PressPageForward() { ShowPage(page + 1); }

protected:
    void PostCreate() override;

private:
    void ShowPage(int wanted);
    void SetText(int index, std::u16string_view text, const Color* color = nullptr);

    std::vector<int> candidates;
    int page = 0;
    int selected = -1;
    PressBtnType pressBtn = PressBtnType::None;
};

}  // namespace kx
