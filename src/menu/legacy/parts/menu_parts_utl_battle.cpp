/*
 * Updates the battle window's status panes from one of two sources: the party's saved status, or
 * the battle characters while a monster team is called. Both public functions ask `IsTeamCalled`
 * on each call and then change the shared parts manager; without a manager they do nothing.
 */
#include "menu/legacy/parts/menu_parts_utl.hpp"

#include "app/field/kx_dat_def.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/kx_battle.hpp"
#include "menu/legacy/menu_parts.hpp"

namespace kx::menu_parts_utl {
namespace {

constexpr int kTeamScenes = 160, kTeamMonsters = 3;  // the called team's scene slots
constexpr int kNamePlace = 54;

bool IsTeamCalled() { return battle_cmd::KXCmdBattleMan().IsNowTeamCalled(); }

/// A team monster that stands in the battle, or null.
const BTL_CHARA_INFO* StandingTeamMonster(int scene) {
    const BTL_CHARA_INFO* const monster = kx_battle::btlChrMan().GetCharaInfoPtrScene(scene);
    return monster && monster->IsEnable() && !monster->IsStandby() ? monster : nullptr;
}

/// Full alpha and no animation, then a blink when HP is low. A maximum of 0 never blinks.
void ShowHealth(CMenuPartsGroupManager& parts, int part, int hp, int hp_max) {
    // The reset comes first so that a blink from an earlier call ends once HP has recovered.
    parts.SetAlpha(part, 1.0f);
    parts.InitPalletAnime(part);
    if (hp_max <= 0) return;
    const float rate = static_cast<float>(hp) / static_cast<float>(hp_max);
    // The dying rate is tested first, so a rate within both limits gets the dying blink.
    if (rate <= kx_dat_def::KX_HP_DYING_RATE)
        parts.SetPalletAnime(part, PALANIME_BLINK_ALPSIN_HP_DYING);
    else if (rate <= kx_dat_def::KX_HP_PINCHI_RATE)
        parts.SetPalletAnime(part, PALANIME_BLINK_ALPSIN_HP_PINCHI);
}

void ShowLevel(CMenuPartsGroupManager& parts, int c, bool visible) {
    for (const int part : {MUID_CHR0_LVFONT + c, MUID_CHR0_LVFONT2 + c, MUID_BTL_CHR0_LV + c, MUID_BTL_CHR0_LV2 + c})
        parts.SetVisibility(part, visible);
}

}  // namespace

int UpdateDrawPersonBtlSts(int c, int m) {
    CMenuPartsGroupManager* const parts = menu_base::GetMenuPartsMan();
    if (!parts) return 0;
    CUserData& user = kx_main::SaveData().UserData;
    ShowLevel(*parts, c, true);
    // The HP parts of neighbouring slots are two ids apart, while the name and level parts are one
    // apart: slot 2 uses `MUID_BTL_CHR0_HP` + 4.
    const int hp_part = MUID_BTL_CHR0_HP + 2 * c;
    if (!IsTeamCalled()) {
        ShowHealth(*parts, hp_part, user.GetHp(c), user.GetHpMax(c));
        parts->SetPosX(MUID_BTL_CHR0_NAME + c, kNamePlace);
        return 0;
    }
    const BTL_CHARA_INFO* const monster = StandingTeamMonster(kTeamScenes + m);
    // With no monster standing at this place, the level parts stay shown and the gauge and name
    // are left alone.
    if (!monster) return 0;
    parts->SetPosX(MUID_BTL_CHR0_NAME + c, kNamePlace);
    ShowHealth(*parts, hp_part, monster->GetHp(), monster->GetHpMax());
    ShowLevel(*parts, c, false);
    return 0;
}

void UpdateDrawPartyFaceEffect(int /*mode*/, bool /*flag*/) {
    CMenuPartsGroupManager* const parts = menu_base::GetMenuPartsMan();
    if (!parts) return;
    if (kx_main::IsBattleMode(true) && IsTeamCalled()) {
        // Marks are filled without gaps: if only scenes 160 and 162 stand, they show marks 0 and
        // 1. Party members below use the mark of their own number instead. Neither branch hides a
        // mark, so hiding old ones is left to the caller.
        int shown = 0;
        for (int scene = kTeamScenes; scene < kTeamScenes + kTeamMonsters; ++scene)
            if (StandingTeamMonster(scene)) parts->SetVisibility(MUID_CHR0_STSERR + shown++, true);
        return;
    }
    const CUserData& user = kx_main::SaveData().UserData;
    for (int unit = 0; unit < 4; ++unit)
        if (user.CheckCharaNowParty(unit)) parts->SetVisibility(MUID_CHR0_STSERR + unit, true);
}

}  // namespace kx::menu_parts_utl
