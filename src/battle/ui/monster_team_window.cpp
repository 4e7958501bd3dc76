/*
 * Shows the monsters on the player's side as buttons with face, name, hp and mp, and a status
 * panel for each one that is ailing. PostCreate has to run first, since it finds the sliders that
 * later updates set. UpdateWindow then asks the character manager for the side, fills each slot
 * and plays the tweens that bring it in or send it out. Widgets are reached by index through
 * nested prefab tags, and one that is absent is skipped.
 */
#include "battle/ui/monster_team_window.hpp"

#include "arena/team_infomation.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/ui/abnormal_status_utility.hpp"
#include "battle/ui/battle_top_menu.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_slider.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ux_global_setting.hpp"

namespace kx {
namespace {

constexpr int kPartySide = 0;

// Gives each party slot its own block of message ids: for order 2 the id lies two steps above the
// first one. The ids within a block must stay below the step, or two slots would share a message.
int TabMessage(int order, int id) {
    return BattleLoadWindow::kFirstTabMessage + BattleLoadWindow::kTabMessageStep * order + id;
}

// Folds three cases into null: no tag, an index outside the list, and an empty entry. Callers
// therefore need only one test.
engine::UILabel* LabelOf(PrefabTagBase* tag, int index) {
    return tag && engine::HasIndex(tag->textList, index) ? tag->textList[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace

// First level of the lookup. Button and Status go one level deeper through it, so they also give
// null while the window has no prefab tag.
PrefabChildTag* BattleLoadWindow::Tab(int child) const {
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->prefabChildList, child)) return nullptr;
    return windowPrefabTag->prefabChildList[static_cast<size_t>(child)].get();
}

PrefabChildTag* BattleLoadWindow::Button(int index) const {
    PrefabChildTag* tab = Tab(Child_MonsterTab);
    if (!tab || !engine::HasIndex(tab->prefabChildList, index)) return nullptr;
    return tab->prefabChildList[static_cast<size_t>(index)].get();
}

PrefabChildTag* BattleLoadWindow::Status(int index) const {
    PrefabChildTag* tab = Tab(Child_BadStatusTab);
    if (!tab || !engine::HasIndex(tab->prefabChildList, index)) return nullptr;
    return tab->prefabChildList[static_cast<size_t>(index)].get();
}

// Passing false plays the same tween backwards, so one tween serves both for leaving and for
// coming back.
void BattleLoadWindow::PlayTween(PrefabTagBase* tag, int index, bool forward) {
    if (!tag || !engine::HasIndex(tag->tweenList, index)) return;
    if (engine::UITweener* tween = tag->tweenList[static_cast<size_t>(index)].get()) tween->Play(forward);
}

void BattleLoadWindow::PostCreate() {
    if (!windowPrefabTag) return;
    // Points the start button at the top menu as it is at this moment; a menu made later would not
    // be picked up.
    if (engine::HasIndex(windowPrefabTag->setInvokeList, Invoke_BtnBattleStart)) {
        UIButtonInvoke::SetInvokeParameter(windowPrefabTag->setInvokeList[Invoke_BtnBattleStart].get(),
                                           BattleTopMenu_V2::Get().get(), kStartMethod, 0.0f);
    }
    for (int i = 0; i < kButtons; ++i) {
        PrefabChildTag* button = Button(i);
        if (!button) continue;
        // Gives a null link when the button has no such object, and SetCharaButton tests for that
        // before setting a value.
        const auto slider = [&](int object) -> Link<engine::UISlider> {
            return engine::HasIndex(button->otherGameObjectList, object) &&
                           button->otherGameObjectList[static_cast<size_t>(object)]
                       ? button->otherGameObjectList[static_cast<size_t>(object)]->Get<engine::UISlider>()
                       : nullptr;
        };
        m_aSliderHp[static_cast<size_t>(i)] = slider(Object_HpBar);
        m_aSliderMp[static_cast<size_t>(i)] = slider(Object_MpBar);
        // The buttons only show the monsters' state.
        if (const Link<engine::BoxCollider> collider = button->object().Get<engine::BoxCollider>())
            collider->set_enabled(false);
    }
}

void BattleLoadWindow::Dispose() {
    // The slider links are dropped here only while memory leaks are being measured; the base class
    // disposal runs either way.
    if (UIDebug::IsMeasuresMemoryLeak()) m_aSliderHp = m_aSliderMp = {};
    GUIDelayWindow::Dispose();
}

void BattleLoadWindow::UpdateWindow() {
    std::array<BTL_CHARA_INFO*, kButtons> team{};
    const int count = kx_battle::btlChrMan().ChooseSide(kPartySide, team, kButtons, true, true, false, -1, false);
    for (int order = 0; order < kButtons; ++order) {
        // Slots from count upward have no monster. With three members of whom the second is
        // ailing, buttons 0 to 2 come in, any further ones go out, and only status panel 1 is in.
        const BTL_CHARA_INFO* monster = order < count ? team[static_cast<size_t>(order)] : nullptr;
        if (monster) {
            // Has to come before SetCharaButton, which needs the result to decide whether the name
            // is shown.
            const bool bad = SetBadStatus(order, *monster);
            SetCharaButton(order, *monster, bad);
            MoveOutCharaButton(order, false);
            MoveOutBadStatus(order, !bad);
        } else {
            MoveOutCharaButton(order, true);
            MoveOutBadStatus(order, true);
        }
    }
}

bool BattleLoadWindow::SetBadStatus(int partyOrder, const BTL_CHARA_INFO& btlCharaInfo) {
    MaybeText word;
    std::string icon;
    if (!AbnormalStatusUtility::GetDisplayBattleInfo(btlCharaInfo, word, icon)) return false;
    PrefabChildTag* status = Status(partyOrder);
    if (engine::UILabel* label = LabelOf(status, Text_Status)) {
        SetTagString(label, 1, word, false);
        SetLabelText(label, TabMessage(partyOrder, State));
    }
    if (status && engine::HasIndex(status->spriteList, Sprite_Window) && status->spriteList[Sprite_Window])
        status->spriteList[Sprite_Window]->spriteName = icon;
    // Reports that the monster is ailing, not that the panel was filled, so it is true even if the
    // label or sprite was not found.
    return true;
}

bool BattleLoadWindow::SetCharaButton(int partyOrder, const BTL_CHARA_INFO& btlCharaInfo, bool bBadStatus) {
    PrefabChildTag* button = Button(partyOrder);
    if (!button) return false;
    if (engine::HasIndex(button->spriteList, Sprite_Face) && button->spriteList[Sprite_Face]) {
        // A monster without an icon name leaves the sprite as it was.
        if (const std::optional<std::string> face =
                TeamInfomation::GetMonsterIconNameFromMonsterId(btlCharaInfo.unit_id))
            button->spriteList[Sprite_Face]->spriteName = *face;
    }
    // The hp rate picks one colour for the name, the captions and both numbers, so the mp number
    // also changes colour with hp and not with mp.
    const float rate = GUIUtility::CalcRate(btlCharaInfo.GetHp(), btlCharaInfo.GetHpMax());
    const Color color = UxGlobalSetting::GetFontColorByHpRate(rate);

    if (engine::UILabel* name = LabelOf(button, Text_Name)) {
        // The name is hidden while the status panel is in, and must be switched back on here once
        // the monster has recovered.
        name->object().set_active(!bBadStatus);
        name->color = color;
        SetTagString(name, 0, GUIUtility::GetTeamMonsterShortName(btlCharaInfo.unit_id), false);
        SetLabelText(name, TabMessage(partyOrder, Name));
    }
    for (const int caption : {Text_H, Text_M})
        if (engine::UILabel* label = LabelOf(button, caption)) label->color = color;
    if (engine::UILabel* hp = LabelOf(button, Text_Hp)) {
        hp->color = color;
        SetTagValue(hp, 1, btlCharaInfo.GetHp(), false);
        SetLabelText(hp, TabMessage(partyOrder, Hp));
    }
    if (engine::UILabel* mp = LabelOf(button, Text_Mp)) {
        mp->color = color;
        SetTagValue(mp, 2, btlCharaInfo.GetMp(), false);
        SetLabelText(mp, TabMessage(partyOrder, Mp));
    }
    // The slider arrays are indexed without a check, so partyOrder must lie within 0 to kButtons -
    // 1, as it does in UpdateWindow's loop.
    if (const Link<engine::UISlider>& bar = m_aSliderHp[static_cast<size_t>(partyOrder)]) bar->set_sliderValue(rate);
    if (const Link<engine::UISlider>& bar = m_aSliderMp[static_cast<size_t>(partyOrder)])
        bar->set_sliderValue(GUIUtility::CalcRate(btlCharaInfo.GetMp(), btlCharaInfo.GetMpMax()));
    return true;
}

// For the two MoveOut methods true sends the widget away, while for the MoveIn methods below true
// brings it in.
void BattleLoadWindow::MoveOutCharaButton(int index, bool sw) { PlayTween(Button(index), BtnChara_Tween_Out, sw); }
void BattleLoadWindow::MoveOutBadStatus(int index, bool sw) { PlayTween(Status(index), BadStatus_Tween_Out, sw); }
void BattleLoadWindow::MoveInBattleStartButton(bool sw) {
    PlayTween(windowPrefabTag.get(), Tween_In_BtnBattleStart, sw);
}
void BattleLoadWindow::MoveInCharaTab(bool sw) { PlayTween(Tab(Child_MonsterTab), MonsterTab_Tween_In, sw); }
void BattleLoadWindow::MoveInBadStatus(bool sw) { PlayTween(Tab(Child_BadStatusTab), BadStatusTab_Tween_In, sw); }

// Moves the start button and the two tabs as wholes. The tweens of single buttons and status
// panels are left to UpdateWindow, so a slot sent out there stays out when its tab comes in.
void BattleLoadWindow::MoveAll(bool sw) {
    MoveInBattleStartButton(sw);
    MoveInCharaTab(sw);
    MoveInBadStatus(sw);
}

}  // namespace kx
