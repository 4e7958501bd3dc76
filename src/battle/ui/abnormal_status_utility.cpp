/*
 * Picks the one condition word and label sprite to show for a character, in the field or in
 * battle. Each query tests death first and then goes down a fixed priority list, stopping at the
 * first match. A true result means that both outputs were written; on false they keep what the
 * caller had in them. The two battle queries share one list and differ in where they read health,
 * status and curse.
 */
#include "battle/ui/abnormal_status_utility.hpp"

#include "app/field/kx_main_save.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "text/desc/msg_utility.hpp"

namespace kx {

namespace {

using namespace ai_param;

bool Show(MaybeText word, bool dead, MaybeText& labelText, std::string& spriteName) {
    labelText = std::move(word);
    spriteName = dead ? AbnormalStatusUtility::SPRITE_NAME_DEAD : AbnormalStatusUtility::SPRITE_NAME_ABNORMAL;
    return true;
}

// The battle order of conditions after death, up to the curse, which the callers tell apart.
bool ShowBattleStatus(int64_t status, bool cursed, MaybeText& labelText, std::string& spriteName) {
    // The order of these tests is the display priority. It differs from the effect chosen over the
    // model: with both paralysis and sleep set, the word is paralysis while
    // CKXStatusEffectManager::ChooseEffect picks sleep.
    if (status & BTL_STATUS_PARALYSIS) return Show(MsgUtility::GetParalysisString(), false, labelText, spriteName);
    if (status & BTL_STATUS_SLEEP) return Show(MsgUtility::GetSleepString(), false, labelText, spriteName);
    if (status & BTL_STATUS_CONFUSE) return Show(MsgUtility::GetConfuseString(), false, labelText, spriteName);
    if (status & BTL_STATUS_POISON_HIGH) return Show(MsgUtility::GetPoisonHighString(), false, labelText, spriteName);
    if (status & BTL_STATUS_POISON) return Show(MsgUtility::GetPoisonString(), false, labelText, spriteName);
    // Three different conditions share one word, so the label alone does not tell which of them is
    // set.
    if (status & (BTL_STATUS_MIRAGE | BTL_STATUS_GLARE | BTL_STATUS_CLOUD_DUST)) {
        return Show(MsgUtility::GetMirageString(), false, labelText, spriteName);
    }
    if (status & BTL_STATUS_HUSH) return Show(MsgUtility::GetHushString(), false, labelText, spriteName);
    // The curse comes last, so it shows only when none of the conditions above is set.
    if (cursed) return Show(MsgUtility::GetCurseEquipString(), false, labelText, spriteName);
    return false;
}

}  // namespace

bool AbnormalStatusUtility::GetDisplayFieldInfo(int charId, MaybeText& labelText, std::string& spriteName) {
    CUserData& user = kx_main::SaveData().UserData;
    const KX_PERSON_STATUS_PARAM* param = user.GetUnitParamCharaID(charId);
    // An id without a parameter record shows nothing, not even death.
    if (!param) return false;
    if (user.GetHp(charId) <= HP_RATE_DEAD) return Show(MsgUtility::GetDeadString(), true, labelText, spriteName);
    // The field list is shorter than the battle one: after death only this poison bit and cursed
    // equipment are looked at, so a sleep bit left in the status word has no effect here.
    if (param->GetStatusInfo() & BTL_STATUS_POISON) {
        return Show(MsgUtility::GetPoisonString(), false, labelText, spriteName);
    }
    if (user_param::NowCurseEquipAll(charId) != 0) {
        return Show(MsgUtility::GetCurseEquipString(), false, labelText, spriteName);
    }
    return false;
}

// Reads the saved party data, so it takes a character id, and derives the curse from worn
// equipment instead of the status word.
bool AbnormalStatusUtility::GetDisplayBattleInfo(int charId, MaybeText& labelText, std::string& spriteName) {
    CUserData& user = kx_main::SaveData().UserData;
    const KX_PERSON_STATUS_PARAM* param = user.GetUnitParamCharaID(charId);
    if (!param) return false;
    if (user.GetHp(charId) <= HP_RATE_DEAD) return Show(MsgUtility::GetDeadString(), true, labelText, spriteName);
    return ShowBattleStatus(param->GetStatusInfo(), user_param::NowCurseEquipAll(charId) != 0, labelText, spriteName);
}

// Works on the live battle record, so it needs no save lookup and also serves combatants outside
// the party data. Death here means HP below 1.
bool AbnormalStatusUtility::GetDisplayBattleInfo(const BTL_CHARA_INFO& btlCharaInfo, MaybeText& labelText,
                                                 std::string& spriteName) {
    if (btlCharaInfo.GetHp() < 1) return Show(MsgUtility::GetDeadString(), true, labelText, spriteName);
    const int64_t status = btlCharaInfo.GetState();
    // The curse is read from the status word in this overload, yet it shows the same word as
    // cursed equipment.
    return ShowBattleStatus(status, (status & BTL_STATUS_CURSE) != 0, labelText, spriteName);
}

}  // namespace kx
