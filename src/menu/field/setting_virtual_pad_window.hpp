#pragma once

#include <array>

#include "app/input/virtual_pad_dir8.hpp"
#include "ui/framework/list_window_base.hpp"

namespace kx {

/// The list of pad sizes on the settings screen, one size a row, and its decide button. The row of the chosen size
/// is the cursor; a second tap on it, or the button, decides.
class SettingVirtualPadWindow : public ListWindowBase {
public:
    /// Places in the template's lists: the decide button's invoke and label, the slide, the area of six rows.
    enum ListIndex { btnDecide = 0, LabelDecide = 0, MoveTween = 0, AreaPanel6x1Page1 = 0 };

    static void Describe(engine::Class<SettingVirtualPadWindow>& c);

    /// The size of the chosen row; any row without a size reads as large.
    VirtualPadSize GetVirtualPadSize() const;

    /// Builds the list on the template's rows and puts the cursor on the stored size.
    void Init() override;
    /// The cursor starts on the saved size; an unknown size starts on large.
    void InitCusrorRecord() override;
    /// The decide button presses PressDecide here, at once.
    void SetButtonStyle() override;
    /// Makes the row the selected, touched and first active one, also when the list is enabled again.
    void RestoreCursor(int index) override;
    /// A first tap on a row moves the cursor, and applies nothing.
    void ActiveItemItem() override;
    void SetSelectSize();
    /// A second tap decides.
    void TwiceTapItem() override { DecisePadSize(); }
    void PressDecide() { DecisePadSize(); }
    void DecisePadSize();

    void SetCursorIndex(int index) { cursorIndex = index; }
    int GetCursorIndex() const { return cursorIndex; }

    int cursorIndex = 0;
    /// By row.
    std::array<VirtualPadSize, 2> padSizeTBL{VirtualPadSize::Large, VirtualPadSize::Small};
};

}  // namespace kx
