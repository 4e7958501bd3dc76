// Where the pad and the command buttons sit, and how big the pad is. Both are kept in the saved game.
#include "app/field/kx_main_save.hpp"
#include "app/input/virtual_pad_window.hpp"
#include "field/chara/villager/accompanied_npc.hpp"
#include "menu/field/auto_panel_window.hpp"
#include "menu/field/button_panel_window.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "save/kx_save_data.hpp"
#include "ui/message/balloon/field_gui_small_message.hpp"

namespace kx {
namespace {

constexpr int kArrangementCount = static_cast<int>(FieldGUIManager::ButtonArrangement::Num);

// A stored value out of range reads as the first entry.
int ArrangementFrom(int stored) { return stored >= 0 && stored < kArrangementCount ? stored : 0; }
// Only 1 reads as Small; 0, 7 or -1 all give Large.
VirtualPadSize PadSizeFrom(int stored) { return stored == 1 ? VirtualPadSize::Small : VirtualPadSize::Large; }

}  // namespace

// Loads the two fields only. Nothing moves until the update methods apply them.
void FieldGUIManager::InitButtonArrangement() {
    const CUiOption& option = kx_main::SaveData().UiOption;
    buttonArrangementIndex = ArrangementFrom(option.ControlPanel);
    virtualPadSize = PadSizeFrom(option.PadSize);
}

// On the first call the side of the entry itself decides whether to mirror. Later calls go by
// isNeedMirror, which assumes the index has just stepped: repeating such a call on one entry would
// mirror the panels again.
void FieldGUIManager::UpdateButtonArrangement(bool isFirst) {
    const ButtonArrangementInf& entry = arrangeTBL[ArrangementFrom(buttonArrangementIndex)];
    const bool mirror = isFirst ? entry.cmd == ButtonPos::Left : entry.isNeedMirror;
    if (mirror) {
        if (const auto autoPanel = _controller ? _controller->AutoPanel() : nullptr) autoPanel->Mirror();
        if (const auto panel = _controller ? _controller->ButtonPanel() : nullptr) panel->Mirror();
        if (_guiSmallMsg) _guiSmallMsg->Mirror();
        if (const auto npc = AccompaniedNPC::Get()) npc->Mirror();
    }
    // The pad is placed even when the panels are not mirrored, since its position comes from the
    // entry.
    if (_joyWindow && _joyWindow->Pad()) _joyWindow->Mirror(static_cast<int>(entry.vpad), virtualPadSize, mirror);
}

// The index must step first, because the update reads the entry it points to.
void FieldGUIManager::PressMirrorBtn() {
    ChangeButtonArrangementIndex();
    UpdateButtonArrangement(false);
}

// Wraps from the last arrangement to 0. An index out of range is taken as 0 before the step, so
// the value stored is in range.
void FieldGUIManager::ChangeButtonArrangementIndex() {
    buttonArrangementIndex = (ArrangementFrom(buttonArrangementIndex) + 1) % kArrangementCount;
    kx_main::SaveData().UiOption.ControlPanel = buttonArrangementIndex;
}

void FieldGUIManager::SetVirtualPadSize(VirtualPadSize size) {
    ChangeVirtualPadSize(size);
    UpdateVirtualPadSize();
}

// Anything but Small becomes Large before it is stored.
void FieldGUIManager::ChangeVirtualPadSize(VirtualPadSize size) {
    virtualPadSize = size == VirtualPadSize::Small ? VirtualPadSize::Small : VirtualPadSize::Large;
    kx_main::SaveData().UiOption.PadSize = static_cast<int>(virtualPadSize);
}

// Without a pad only the screen update is skipped; the size has already been recorded. The touch
// threshold has to change together with the size.
void FieldGUIManager::UpdateVirtualPadSize() {
    if (!_joyWindow || !_joyWindow->Pad()) return;
    const ButtonArrangementInf& entry = arrangeTBL[ArrangementFrom(buttonArrangementIndex)];
    _joyWindow->ChangeSize(static_cast<int>(entry.vpad), virtualPadSize);
    _joyWindow->Pad()->UpdateThreshold(virtualPadSize);
}

}  // namespace kx
