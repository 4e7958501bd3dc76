/*
 * Tracks the draw and active level of each menu message window and steps back through the levels
 * with a clip. `BeginClip` lowers the current levels and starts the message clip, `StepClip_2` is
 * polled while it runs, and `EndClip` then resets the slots above the new levels.
 */
#include "menu/legacy/window_manager.hpp"

#include "text/legacy/kx_mes.hpp"
#include "text/legacy/kx_mes_window.hpp"

namespace kx {
namespace {

constexpr int kClipStep = -76;

}  // namespace

void CWindowManager::Initialize() {
    assign_mode = 0;
    pMessage = {};
    InitClipInfo();
}

void CWindowManager::InitClipInfo() {
    clip_start_flag = false;
    DrawLevelNow = ActiveLevelNow = SubLevel = 0;
    ActiveLevel = DrawLevel = {};
    for (int slot = 0; slot < MENU_MES_NUM; ++slot) {
        if (pMessage[slot]) pMessage[slot]->SetInactiveCursorPos(-1, -1);
        if (CKXMes* const mes = LegacyWindow(slot)) mes->SetNoneActive(false);
    }
}

CKXMes* CWindowManager::LegacyWindow(int slot) const {
    return assign_mode == 1 ? pMessage[slot].As<CKXMes>() : nullptr;
}

void CWindowManager::AssignClipMes(std::span<const engine::Link<CMessage>> windows) {
    pMessage = {};
    // Stops at the first empty link: {a, null, b} assigns only a.
    for (std::size_t i = 0; i < std::min(windows.size(), pMessage.size()) && windows[i]; ++i) pMessage[i] = windows[i];
}

void CWindowManager::AssignClipKXMes(std::span<const engine::Link<CMessage>> windows) {
    AssignClipMes(windows);
    // Without this mode `LegacyWindow` returns null for every slot, and no cursor is restored.
    assign_mode = 1;
}

void CWindowManager::AssignClipKXMes(int id, engine::Link<CKXMes> mes) {
    if (engine::HasIndex(pMessage, id)) pMessage[id] = mes;
}

int CWindowManager::BeAssigned(const CMessage* mes) const {
    for (int slot = 0; mes && slot < MENU_MES_NUM; ++slot) {
        if (pMessage[slot] == mes) return slot;
    }
    return -1;
}

void CWindowManager::BeginClip(int sublevel) {
    // A call during a clip is ignored, so the levels are not lowered twice.
    if (std::exchange(clip_start_flag, true)) return;
    SubLevel = static_cast<std::int16_t>(sublevel);
    DrawLevelNow = std::max<std::int16_t>(DrawLevelNow - SubLevel, 0);
    ActiveLevelNow = std::max<std::int16_t>(ActiveLevelNow - SubLevel, 0);
    kx_mes::BeginMessageClip(kClipStep);
}

int CWindowManager::EndClip() {
    clip_start_flag = false;
    for (int slot = 0; slot < MENU_MES_NUM; ++slot) {
        if (DrawLevel[slot] > DrawLevelNow) DrawLevel[slot] = 0;
        if (ActiveLevel[slot] <= ActiveLevelNow) continue;
        ActiveLevel[slot] = 0;
        CKXMes* const mes = LegacyWindow(slot);
        if (!mes) continue;
        mes->SetNoneActive(false);
        // A negative value means there is no row to return the cursor to.
        if (mes->in_active_recover_sel < 0) continue;
        mes->SetInactiveCursorPos(-1, -1);
        mes->SetCursorGyou(mes->in_active_recover_sel);
    }
    return 1;
}

// Returns 1 while the message clip runs, 2 on the call that ends it and 0 when there is none.
int CWindowManager::StepClip_2() {
    if (kx_mes::CheckMessageClipNow()) return 1;
    if (!IsClip()) return 0;
    EndClip();
    return 2;
}

void CWindowManager::WinPrevSet(int lv) {
    // From level 3 to `lv` 1 this clips by 2; at or below `lv` nothing happens.
    if (DrawLevelNow > lv) BeginClip(DrawLevelNow - lv);
}

void CWindowManager::WinPrevInstant(int lv) {
    DrawLevelNow = ActiveLevelNow = static_cast<std::int16_t>(lv);
    EndClip();
}

}  // namespace kx
