#include "menu/field/shortcut_recall.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/input/touch_game_utility.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/action_list_pages.hpp"
#include "menu/field/common_other.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/magic/field_magc_recall_window.hpp"
#include "menu/field/magic/field_magic.hpp"
#include "menu/field/magic/field_magic_top_window.hpp"
#include "save/kx_save_data.hpp"
#include "save/skill_utility.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {
namespace {

constexpr std::string_view kLock = "ShortcutRecall";

CUserData& Party() { return kx_main::SaveData().UserData; }

bool CanCast(int charId) {
    int hp = 0, hpMax = 0, mp = 0, mpMax = 0;
    GUIUtility::GetHpInfo(charId, hp, hpMax);
    GUIUtility::GetMpInfo(charId, mp, mpMax);
    return hp > 0 && mp > 0;
}

// The pages that the shortcut holds back, so that they do not slide in before the Recall list.
void HoldPages(bool hold) {
    if (const auto corner = CommonOther::Get()) corner->set_canMoveStart(!hold);
    if (const auto tabs = FieldCharacterTab::Get()) tabs->set_canMoveStart(!hold);
    if (const auto top = FieldTopMenu::Get()) top->set_canMoveStart(!hold);
}

// Once the top menu has started the spell screen, a screen at its end has left without showing itself.
bool IsSpellScreenGone(const FieldMagic& magic) {
    const auto top = FieldTopMenu::Get();
    if (!top || top->Status() != FieldTopMenuStatus::WaitCommand) return false;
    const FieldMagicStatus status = magic.Status();
    return status == FieldMagicStatus::End || status == FieldMagicStatus::Finish || status == FieldMagicStatus::Exit;
}

}  // namespace

bool ShortcutRecall::CanUseRecallPlayer() {
    if (!Party().CheckCharaNowParty(kHero) || !CanCast(kHero)) return false;
    const int order = GUIUtility::GetOrderByUnitID(kHero);
    const int line = order >= 0 ? SkillUtility::GetSkillKindIndex(order, kRecallAction) : -1;
    return line >= 0 && SkillUtility::GetGetSkillLevel(order, line) > 0;
}

bool ShortcutRecall::CanUseRecallOrvel() { return CanCast(kOrvel) && Party().CheckCharaNowParty(kOrvel); }

int ShortcutRecall::GetRecallIndexByMagicList(int partyOrderIndex) {
    // The spell lists are kept by party position.
    const auto list = GUIUtility::GetUsableMagicList(partyOrderIndex, ACTION_RADIUS::FIELD);
    if (!list) return 0;
    const auto found = std::find(list->begin(), list->end(), kRecallAction);
    return static_cast<int>(found - list->begin());
}

void ShortcutRecall::StartShortcutRecall() {
    useCharacterIndex = -1;
    int caster = -1;
    if (CanUseRecallPlayer()) {
        caster = kHero;
    } else if (CanUseRecallOrvel()) {
        caster = kOrvel;
    }
    if (caster >= 0) useCharacterIndex = GUIUtility::GetOrderByUnitID(caster);
    // Without a caster nothing is locked, and the first step ends the shortcut.
    if (useCharacterIndex >= 0) {
        engine::UICamera::LockInput(kLock);
        flowStatus = FlowStatus::Start;
    } else {
        flowStatus = FlowStatus::End;
    }
}

void ShortcutRecall::ShowPages() {
    HoldPages(false);
    if (const auto tabs = FieldCharacterTab::Get();
        tabs && tabs->characterTabStatus && tabs->characterTabStatus->IsCreateWindow) {
        tabs->characterTabStatus->MoveWindow(true);
    }
    if (const auto magic = FieldMagic::Get(); magic && magic->panelTop && magic->panelTop->IsCreateWindow)
        magic->panelTop->MoveWindow(true);
}

void ShortcutRecall::Finish() {
    if (const auto tabs = FieldCharacterTab::Get()) tabs->SetOutCloseInBackClose();
    if (const auto magic = FieldMagic::Get()) magic->set_canMoveStart(true);
    engine::UICamera::UnlockInput(kLock);
    flowStatus = FlowStatus::End;
}

bool ShortcutRecall::CheckRecallWindowStatus() {
    const auto magic = FieldMagic::Get();
    if (flowStatus != FlowStatus::End && !TouchGameUtility::fieldMenuOpened) {
        // The menu was refused or has closed (a page that could not be read, say): nothing is left to walk, and a
        // shortcut kept waiting would take over the player's next opening.
        HoldPages(false);
        if (magic) magic->set_canMoveStart(true);
        engine::UICamera::UnlockInput(kLock);
        flowStatus = FlowStatus::End;
        return true;
    }
    switch (flowStatus) {
        case FlowStatus::Start:
            HoldPages(true);
            if (magic) magic->set_canMoveStart(false);
            flowStatus = FlowStatus::MagicInit;
            return false;
        case FlowStatus::MagicInit: {
            const auto top = FieldTopMenu::Get();
            if (!top || !top->windowControl || !top->windowControl->IsCreateWindow || !top->IsReady) return false;
            if (!magic) {
                // Without the spell screen there is nothing to walk to: the top page is given back unlocked.
                ShowPages();
                if (top->windowControl) top->windowControl->MoveWindow(true);
                if (const auto tabs = FieldCharacterTab::Get()) {
                    if (tabs->characterTab && tabs->characterTab->IsCreateWindow) tabs->characterTab->MoveWindow(true);
                    tabs->SetInCloseOutBackClose();
                }
                if (const auto corner = CommonOther::Get()) corner->EnalbeAll(true);
                engine::UICamera::UnlockInput(kLock);
                flowStatus = FlowStatus::End;
                return false;
            }
            magic->selectedTab = useCharacterIndex;
            top->object().Send("PressMagic");
            if (const auto tabs = FieldCharacterTab::Get()) tabs->SetOutCloseOutBackClose();
            flowStatus = FlowStatus::RecallInit;
            return false;
        }
        case FlowStatus::RecallInit: {
            if (magic && IsSpellScreenGone(*magic)) {
                // The spell screen could not come up and gave the menu back to its first page.
                HoldPages(false);
                magic->set_canMoveStart(true);
                engine::UICamera::UnlockInput(kLock);
                flowStatus = FlowStatus::End;
                return false;
            }
            if (!magic || !magic->panelTop || !magic->panelTop->IsCreateWindow || !magic->IsReady) return false;
            // A Recall that is not on the caster's first page cannot be touched from here; the next step then
            // finds the spell screen still waiting for a choice and ends the shortcut.
            const int index = GetRecallIndexByMagicList(useCharacterIndex);
            const auto list = GUIUtility::GetUsableMagicList(useCharacterIndex, ACTION_RADIUS::FIELD);
            const int listed = list ? engine::Count(*list) : 0;
            if (index < std::min(listed, MagicSpellListPage::fieldMagicListNumPerPage)) {
                magic->panelTop->RestoreLastIndex(index);
                magic->panelTop->object().Send("TwiceTapItem");
            }
            flowStatus = FlowStatus::ShowStart;
            return false;
        }
        case FlowStatus::ShowStart:
            if (magic && magic->magicRecallWindow && magic->magicRecallWindow->IsCreateWindow) {
                ShowPages();
                flowStatus = FlowStatus::ShowEnd;
            } else if (!magic || magic->Status() == FieldMagicStatus::WaitCommand) {
                // The spell screen did not go on to Recall: no MP, no such spell, or nowhere to go.
                ShowPages();
                Finish();
            }
            return false;
        case FlowStatus::ShowEnd: Finish(); return false;
        case FlowStatus::End: return true;
    }
    return true;
}

}  // namespace kx
