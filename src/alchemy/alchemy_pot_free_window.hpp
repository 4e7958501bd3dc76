#pragma once

#include <array>
#include <string>
#include <vector>

#include "alchemy/alchemy_window_base.hpp"

namespace kx {

/// Free mixing's window: the bag's things in pages of ten, the pot's places and what they would make, and the mix
/// button. A thing tapped twice asks to go into the pot; a place tapped asks to come out. It decides nothing.
class AlchemyPotFreeWindow : public AlchemyWindowBase {
public:
    enum class FreePressBtn {
        None,
        ActivateRadioBtn,
        Material1,
        Material2,
        Material3,
        Candidate,
        Unfinished,
        Sort,
        Alchemy
    };
    enum eInvoke {
        InvokeRow = 0,
        InvokePageBack = 10,
        InvokePageForward,
        InvokeMaterial1,
        InvokeAlchemy = 15,
        InvokeUnfinished,
        InvokeSort,
        InvokeCandidate
    };
    enum eText { RowText = 0, PageText = 10, MaterialText, ResultText = 14, TelopText };
    static constexpr int ITEM_NUM_PAR_PAGE = 10;
    static constexpr std::string_view kLockName = "kx.AlchemyPotFreeWindow";

    static void Describe(engine::Class<AlchemyPotFreeWindow>& c);

    bool Open() { return Open(0); }
    bool Close() { return Close(0); }
    bool Open(int move_no) override;
    bool Close(int move_no) override;
    FreePressBtn PressBtn() const { return pressBtn; }
    void set_PressBtn(FreePressBtn press) { pressBtn = press; }
    // Forgets a press that nobody will take, giving back the lock that a button's press took.
    void DropPress();

    /// Reads the bag again: each thing once, greyed when the pot may not take it, with what is left of it beside the
    /// pot's (in cyan when some of it is in the pot).
    void ChangeList();
    /// The thing on the chosen row; 0 for none.
    int GetItemCursorOn() const;
    /// Two places at the small pot, three at the big one.
    void SetAlchemyPotInWindow(bool three);
    void SetLabelAlchemyPotInWindow(const std::array<std::u16string, 3>& names, std::u16string_view result, int count);
    void SetEnableAlchemyBtn(bool enable);
    /// The line at the top of the pot, which scrolls when it is longer than 36 characters; it stands still and
    /// centred otherwise.
    void SetTelop(std::u16string_view text);
    void ClearTelop() { SetTelop(u""); }
    /// Scrolls or stops the line; true when it scrolls.
    bool PlayTelop(bool play);
    /// What the line showed before the last SetTelop.
    const std::u16string& LastTelopString() const { return lastTelopString; }
    static constexpr int kTelopStillLength = 36;

    void PressRow(int row);
    void PressMaterial(int slot);
    void PressAlchemyBtn();
    void PressUnfinishedBtn() { PressLocked(FreePressBtn::Unfinished); }
    void PressSortItem() { PressLocked(FreePressBtn::Sort); }
    void PressCandidateBtn() { PressLocked(FreePressBtn::Candidate); }
    void SetEnableCandidateBtn(bool enable);
    /// The candidates are offered while the pot is neither empty nor full.
    void SetCandidateBtn(int count, int most);
    void PressPageBack() { ShowPage(page - 1); }
    void PressPageForward() { ShowPage(page + 1); }

protected:
    void PostCreate() override;

private:
    void ShowPage(int wanted);
    void PressLocked(FreePressBtn press);
    void SetText(int index, std::u16string_view text, const Color* color = nullptr);

    FreePressBtn pressBtn = FreePressBtn::None;
    std::vector<int> items;  // the bag's things, each once, in its order
    int page = 0;
    int selectedRow = -1;
    bool threePlaces = false;
    std::u16string lastTelopString;
};

}  // namespace kx
