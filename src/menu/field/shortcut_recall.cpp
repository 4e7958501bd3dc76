#include "menu/field/shortcut_recall.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/common_other.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_top_menu.hpp"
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

}  // namespace

bool ShortcutRecall::CanUseRecallPlayer() {
    if (!Party().CheckCharaNowParty(kHero) || !CanCast(kHero)) return false;
    const int order = GUIUtility::GetOrderByUnitID(kHero);
    const int line = order >= 0 ? SkillUtility::GetSkillKindIndex(order, kRecallAction) : -1;
    return line >= 0 && SkillUtility::GetGetSkillLevel(order, line) > 0;
}

bool ShortcutRecall::CanUseRecallOrvel() { return CanCast(kOrvel) && Party().CheckCharaNowParty(kOrvel); }

int ShortcutRecall::GetRecallIndexByMagicList(int partyOrderIndex) {
    const int charId = GUIUtility::GetUnitIDByOrder(partyOrderIndex);
    const auto list = GUIUtility::GetUsableMagicList(charId, ACTION_RADIUS::FIELD);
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

void ShortcutRecall::Finish() {
    HoldPages(false);
    // The pages were held back: bring in what is built.
    if (const auto top = FieldTopMenu::Get(); top && top->windowControl && top->windowControl->IsCreateWindow) {
        top->windowControl->MoveWindow(true);
    }
    if (const auto tabs = FieldCharacterTab::Get()) {
        if (tabs->characterTab && tabs->characterTab->IsCreateWindow) tabs->characterTab->MoveWindow(true);
        if (tabs->characterTabStatus && tabs->characterTabStatus->IsCreateWindow) {
            tabs->characterTabStatus->MoveWindow(true);
        }
        tabs->SetInCloseOutBackClose();
    }
    if (const auto corner = CommonOther::Get()) corner->EnalbeAll(true);
    engine::UICamera::UnlockInput(kLock);
    flowStatus = FlowStatus::End;
}

bool ShortcutRecall::CheckRecallWindowStatus() {
    switch (flowStatus) {
        case FlowStatus::Start:
            HoldPages(true);
            flowStatus = FlowStatus::MagicInit;
            return false;
        case FlowStatus::MagicInit: {
            const auto top = FieldTopMenu::Get();
            if (!top || !top->windowControl || !top->windowControl->IsCreateWindow || !top->IsReady) return false;
            // The spell screen is what leads on to the destinations; in a build without it the shortcut ends here,
            // as it does after the Recall list, and leaves the player on the top page with nothing locked.
            Finish();
            return false;
        }
        // Never reached without the spell screen; should one be left here, the shortcut still ends.
        case FlowStatus::RecallInit:
        case FlowStatus::ShowStart:
        case FlowStatus::ShowEnd: Finish(); return false;
        case FlowStatus::End: return true;
    }
    return true;
}

}  // namespace kx
