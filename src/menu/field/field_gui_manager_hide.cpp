// The hide requests, and the display bits through which they show and hide the parts of the display.
#include "app/input/flick_tab.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/resource_unloader.hpp"
#include "field/chara/field_camera_control.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/villager/accompanied_npc.hpp"
#include "menu/field/auto_panel_window.hpp"
#include "menu/field/button_panel_window.hpp"
#include "menu/field/camera_lower_panel_window.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/utility.hpp"
#include "ui/framework/common_windows.hpp"
#include "ui/message/balloon/field_gui_small_message.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"

namespace kx {
namespace {

using Btn = ButtonPanelWindow::BtnIndex;
using Req = FieldGUIManager::HideRequestPatturn;

// Each pattern doubles as a bit number in _hideRequestBits and as an index into HIDE_BITS, so this
// count must fit both the width of that integer and the table.
constexpr int kPatternCount = static_cast<int>(Req::END);

// Has to pass before a pattern is used as a shift count or an index. END itself and negative
// values are refused.
bool IsValidPattern(Req pattern) {
    const int index = static_cast<int>(pattern);
    return index >= 0 && index < kPatternCount;
}

bool ActiveInScene(const Link<engine::Object>& object) { return object && object->activeInScene(); }

// The navigator is held or pulling: values of its current use.
bool IsHoldingSomething(int use) { return use == 103 || (use >= 1001 && use <= 1003); }

}  // namespace

// Only records the request; the display follows at the next FlushRequest. Pattern 3, for example,
// sets bit value 8. Requests are flags and not a count, so asking twice for one pattern is undone
// by a single RestoreRequest.
void FieldGUIManager::HideRequest(HideRequestPatturn pattern) {
    if (!IsValidPattern(pattern)) return;
    // The flick tab is forced shut at once, without waiting for the flush, and again on each
    // repeated HideAll.
    if (pattern == Req::HideAll && filckTab) filckTab->ForceOpenClose(false, true);
    _hideRequestBits |= 1 << static_cast<int>(pattern);
}

// Parts come back at the next flush, and only those that the highest remaining request does not
// hide.
void FieldGUIManager::RestoreRequest(HideRequestPatturn pattern) {
    if (!IsValidPattern(pattern)) return;
    _hideRequestBits &= ~(1 << static_cast<int>(pattern));
}

// The highest numbered request wins and the others wait beneath it. With bits 2 and 4 set the
// result is pattern 4; once 4 is restored it is pattern 2. The order of the enum is therefore the
// order of priority.
FieldGUIManager::HideRequestPatturn FieldGUIManager::GetHideRequestTop() const {
    // Bit 0, None, is never consulted.
    for (int pattern = kPatternCount - 1; pattern >= 1; --pattern) {
        if ((_hideRequestBits >> pattern & 1) != 0) return static_cast<Req>(pattern);
    }
    return Req::None;
}

// Acts only when the winning pattern changes. A lower request made under the current top alters
// nothing on screen until that top is restored.
void FieldGUIManager::FlushRequest() {
    const Req top = GetHideRequestTop();
    if (top != _hideRequestTop) ExecShowAndHide(top);
}

// Forgets the requests without touching the screen. Since the remembered top becomes None as well,
// the next flush sees no change and parts already hidden stay hidden until something else shows
// them.
void FieldGUIManager::ResetHideRequest() {
    _hideRequestBits = 0;
    _hideRequestTop = Req::None;
    _hideRequestTopHideBits = 0;
}

int FieldGUIManager::ToHideBits(HideRequestPatturn pattern) {
    return IsValidPattern(pattern) ? HIDE_BITS[static_cast<int>(pattern)] : 0;
}

// Hide masks do not add up: only the new top's mask counts. Going from mask 0011 to 0110 shows bit
// 0 again, leaves bit 1 hidden and hides bit 2. The visible bits are read afresh for the second
// step, after Show has run.
void FieldGUIManager::ExecShowAndHide(HideRequestPatturn pattern) {
    if (!IsValidPattern(pattern)) return;
    _hideRequestTop = pattern;
    _hideRequestTopHideBits = ToHideBits(pattern);
    Show(~_hideRequestTopHideBits);
    ShowObjects(false, _hideRequestTopHideBits & GetShowBits());
}

// Passes on only the parts that are not visible now, so those already up are not shown twice.
void FieldGUIManager::Show(int bits) {
    ShowObjects(true, bits & ~GetShowBits());
    // Tests the bits asked for, not those that were really hidden. On a low memory device the
    // unloading and collection therefore run on every such call, even when the pad was already up.
    if ((bits & kBitPad) != 0 && Utility::IsLowMemoryDevice()) {
        ResourceUnloader::CallDirect();
        GarbageCollectManager::CollectDirect();
    }
}

void FieldGUIManager::Hide(int bits) { ShowObjects(false, bits & GetShowBits()); }

// Asks the parts themselves and keeps no record, so changes made elsewhere are seen too. A missing
// part reads as hidden.
int FieldGUIManager::GetShowBits() const {
    const auto panel = _controller ? _controller->ButtonPanel() : nullptr;
    const auto autoPanel = _controller ? _controller->AutoPanel() : nullptr;
    const auto camera = _controller ? _controller->CameraControl() : nullptr;
    const auto npc = AccompaniedNPC::Get();
    const auto shown = [&panel](Btn button) { return panel && panel->IsEnabled(button); };

    int bits = 0;
    const auto set = [&bits](int bit, bool on) { bits |= on ? bit : 0; };
    set(kBitPad, _joy && _joy->isShow);
    set(kBitCommand, panel && panel->WithBgBtnEnabled && shown(Btn::Menu));
    set(kBitMap, shown(Btn::Map) || shown(Btn::DirectMap));
    set(kBitAutoPanel, autoPanel && autoPanel->IsDisp);
    set(kBitMirror, shown(Btn::Mirror));
    set(kBitUpperCamera, camera && ActiveInScene(camera->upperCameraPanel));
    const auto lowerPanel = camera && camera->lowerCameraPanel ? camera->lowerCameraPanel->windowInstance : nullptr;
    set(kBitLowerCamera, ActiveInScene(lowerPanel));
    set(kBitBalloon, _guiBalloon && _guiBalloon->IsActive());
    set(kBitSmallMessage, _guiSmallMsg && ActiveInScene(_guiSmallMsg->panelBase));
    set(kBitDrovak, shown(Btn::Drovak));
    set(kBitVezivuz, shown(Btn::Vezivuz));
    set(kBitLanding, shown(Btn::Landing));
    set(kBitHelp, shown(Btn::Help));
    set(kBitEye, shown(Btn::Eye));
    set(kBitFlickTab, shown(Btn::FlickTab));
    set(kBitOnePerson, shown(Btn::OnePersonViewPoint));
    set(kBitBackButton, _backButton && _backButton->IsDisp());
    set(kBitAccompaniedNPC, npc && npc->currentWindow() && npc->currentWindow()->IsVisible());
    return bits;
}

// Splits the mask into single bits: 101 calls ShowObject with 1 and then with 4. Bits from
// kDisplayBitCount upwards are ignored, which matters because ExecShowAndHide passes an inverted
// mask.
void FieldGUIManager::ShowObjects(bool show, int bits) {
    for (int bit = 0; bit < kDisplayBitCount; ++bit) {
        if ((bits >> bit & 1) != 0) ShowObject(1 << bit, show);
    }
    // The Recall button has no bit of its own: it comes back wherever it may.
    if (const auto panel = _controller ? _controller->ButtonPanel() : nullptr) panel->SetDispVovavButton(true);
}

// Takes exactly one bit; a combined mask would match no case of its own. Each case checks its
// object again, because a missing part counts as hidden and so is still among those Show asks for.
void FieldGUIManager::ShowObject(int bit, bool show) {
    const auto panel = _controller ? _controller->ButtonPanel() : nullptr;
    const auto camera = _controller ? _controller->CameraControl() : nullptr;
    switch (bit) {
        case kBitPad:
            if (_joy) _joy->Show(show);
            break;
        case kBitCommand:
            if (panel) panel->StartDisplayTransition(show, true);
            break;
        case kBitMap:
            if (panel) panel->SetDispMapButton(show);
            break;
        case kBitAutoPanel:
            if (const auto autoPanel = _controller ? _controller->AutoPanel() : nullptr)
                autoPanel->StartDisplayTransition(show, true);
            break;
        case kBitMirror:
            if (panel) panel->SetDispMirrorButton(show);
            break;
        case kBitUpperCamera:
            if (camera) camera->ShowUpper(show);
            break;
        case kBitLowerCamera:
            if (camera) camera->ShowLower(show);
            break;
        // Messages can be closed here but not brought back: showing these bits does nothing. Both
        // bits lead to the same close.
        case kBitBalloon:
        case kBitSmallMessage:
            if (!show) cNaviWin::CloseNaviWindow(true);
            break;
        case kBitDrovak:
            if (panel) panel->SetDispDrovakButton(show);
            break;
        case kBitVezivuz:
            if (panel) panel->SetDispVezivuzButton(show);
            break;
        case kBitLanding:
            if (panel) panel->SetDispLandingButton(show);
            break;
        case kBitHelp:
            if (panel) panel->SetDispHelpButton(show);
            break;
        case kBitEye:
            if (panel) panel->SetDispEyeButton(show);
            break;
        case kBitFlickTab:
            if (panel) panel->SetDispFlickTab(show);
            break;
        case kBitOnePerson:
            if (panel) panel->SetEnableOnePersonViewPointButton(show);
            break;
        case kBitBackButton:
            if (!_backButton) break;
            if (show) {
                // The click handler is set even outside first person mode, but the button itself
                // appears only in that mode.
                _backButton->SetClickDelegate({this, &FieldGUIManager::WhenBackButtonClick_OnFirstPersonView});
                if (_isOnePersonMode) SetBackButtonEnabled(true);
            } else {
                _backButton->MoveWindow(false);
                _backButton->SetClickDelegate(nullptr);
            }
            break;
        case kBitAccompaniedNPC:
            if (const auto npc = AccompaniedNPC::Get(); npc && npc->currentWindow())
                npc->currentWindow()->SetVisible(show);
            break;
        default: break;
    }
}

// Accepts 103 and 1001 to 1003, so 1002 raises the request and 1000 does not. Other values leave
// an earlier request standing; lifting it takes a RestoreRequest.
void FieldGUIManager::SetContinueHideRequest() {
    if (IsHoldingSomething(cNaviWin::navi_use)) HideRequest(Req::PadTouchOnHold);
}

}  // namespace kx
