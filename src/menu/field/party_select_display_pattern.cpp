/*
 * Decides what a party selector shows beside a member for an action, and writes it.
 * SetDisplayPattern turns the effect type or action number into a pattern and, for healing
 * effects, a mask of cured conditions. SetLabel then lets SwitchMsgID pick messages and values
 * from the pattern and gives them to the owner's label services, while SetAbnormalStatusWindowInfo
 * checks the mask against the member's condition. Pattern and mask stay in the object between
 * calls, so they must be set before a member is drawn.
 */
#include "menu/field/party_select_display_pattern.hpp"

#include "app/field/kx_main_save.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/ui/abnormal_status_utility.hpp"
#include "battle/ui/party_select.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {
namespace {

using Effect = ACTION_EFFECT_E;

// Actions that the pattern names.
constexpr int kSeedIq = 248, kSeedPower = 252, kSeedSpeed = 253, kSeedStamina = 254, kSeedHp = 255, kSeedMp = 256;
constexpr int kSkillSeed = 579, kSkillSeedSuper = 700;
constexpr int kFirstCure = 564;  // the medicines 564 to 570
// Indexed by action number minus 564, as sums of condition bits: 564 has 14 = 2 + 4 + 8, both
// poisons and paralysis, and 565 has 62, everything but Dead. The place of 566 keeps the later
// entries in step, as that action is turned away before the lookup.
constexpr int kCures[] = {14, 62, 8, 8, 6, 6, 8};
constexpr int kNoCureHerb = 566;

// Messages: the member's type name by character, the value line, and the names of the stats.
constexpr int kTypeNameByChara = 62125;
constexpr int kValueOfMax = 62143, kValue = 62144, kValueAndFree = 62145;
constexpr int kStrength = 62132, kStamina = 62133, kAgility = 62134, kWisdom = 62135;
constexpr int kEmpowered = 62136, kEmpower = 62137;
constexpr uint32_t kEmpoweredBit = 512;

// The condition words that a cure shows, with their bit.
constexpr std::pair<int, int> kCuredWords[] = {
    {60030, PartySelectDisplayPattern::Dead},         {60032, PartySelectDisplayPattern::Poison},
    {60033, PartySelectDisplayPattern::DeadryPoison}, {60035, PartySelectDisplayPattern::Paralysis},
    {60036, PartySelectDisplayPattern::Sleep},        {60034, PartySelectDisplayPattern::Confusion},
};

// Character 2 is looked up as battle unit 1002. The result may be null, which SwitchMsgID tests
// for.
const BTL_CHARA_INFO* Combatant(int charId) { return kx_battle::btlChrMan().GetCharaInfoPtrUnitId(1000 + charId); }

}  // namespace

bool PartySelectDisplayPattern::IsCureAbnormalStatus(int effectType, int actionId) {
    if (effectType == static_cast<int>(Effect::FUKKATSU)) {
        m_cureStatus = Dead;
        return true;
    }
    if (effectType == static_cast<int>(Effect::DOKU_KAIJYO)) {
        m_cureStatus = Poison | DeadryPoison;
        return true;
    }
    const int cure = actionId - kFirstCure;
    // Numbers outside 564 to 570 fail the index check; 567 gives index 3 and mask 8, paralysis. On
    // false the mask is unchanged, and clearing it is left to the caller.
    if (actionId != kNoCureHerb && engine::HasIndex(kCures, cure)) {
        m_cureStatus = kCures[cure];
        return true;
    }
    return false;
}

void PartySelectDisplayPattern::SetDisplayPattern(int effectType, int actionId) {
    switch (static_cast<Effect>(effectType)) {
        case Effect::KAIFUKU:
        case Effect::ZENKAIFUKU:
            m_displayPattern = DisplayPattern::Hp;
            // Without this reset, a plain heal would keep the mask of the action set before it,
            // and the badge would show conditions it does not cure.
            if (!IsCureAbnormalStatus(effectType, actionId)) m_cureStatus = NoCure;
            return;
        case Effect::FUKKATSU:
        case Effect::DOKU_KAIJYO:
            m_displayPattern = DisplayPattern::Hp;
            // The result can be ignored, because both effect types have a rule of their own and so
            // set the mask.
            IsCureAbnormalStatus(effectType, actionId);
            return;
        case Effect::MP_ADD:
        case Effect::MPGIFT: m_displayPattern = DisplayPattern::Mp; return;
        case Effect::EMPOWER: m_displayPattern = DisplayPattern::Empower; return;
        case Effect::DEFENCE_UP: m_displayPattern = DisplayPattern::Harden; return;
        default: break;
    }
    // Reached when the effect type did not decide the pattern. The four stat seeds share one
    // pattern here, and SwitchMsgID looks at the action number again to choose the stat.
    switch (actionId) {
        case kSeedIq:
        case kSeedPower:
        case kSeedSpeed:
        case kSeedStamina: m_displayPattern = DisplayPattern::Seed; break;
        case kSeedHp: m_displayPattern = DisplayPattern::Hp; break;
        case kSeedMp: m_displayPattern = DisplayPattern::Mp; break;
        case kSkillSeed:
        case kSkillSeedSuper: m_displayPattern = DisplayPattern::Skill; break;
        default: break;
    }
}

void PartySelectDisplayPattern::SetAbnormalStatusWindowInfo(int charId, engine::UILabel* label,
                                                            engine::UITweener* tween, engine::UISprite* sprite) const {
    MaybeText text;
    std::string spriteName;
    bool show = false;
    if (AbnormalStatusUtility::GetDisplayBattleInfo(charId, text, spriteName) && text) {
        // The condition arrives as a word, so it is matched by its text: with mask 14, the word of
        // message 60035 meets bit 8 and shows the badge, while that of 60036 needs bit 16 and does
        // not.
        for (const auto& [message, bit] : kCuredWords)
            if ((m_cureStatus & bit) && MessageManager::GetCommonMsgBody(message) == text) show = true;
    }
    if (show) {
        if (label) label->set_text(*text);
        if (sprite) sprite->spriteName = spriteName;
    }
    // The badge shows when its tween runs backward.
    if (tween) tween->Play(!show);
}

void PartySelectDisplayPattern::SwitchMsgID(int order, int charId, int actionId) {
    KX_PERSON_STATUS_PARAM* const param = GUIUtility::GetPersonStatusParam(order);
    const BTL_CHARA_INFO* const combatant = Combatant(charId);
    // Pattern values are message numbers less 62000, so Hp, 129, gives 62129. The seed and Empower
    // cases replace this default below.
    m_msgTypeNameId = Msg_idOffset + static_cast<int>(m_displayPattern);
    // Cleared for each member because the skill case adds to m_msgValueNow, and a pattern with one
    // value leaves the second at 0.
    m_msgValueNow = m_msgValueMax = 0;
    const int unit = GUIUtility::GetUnitIDByOrder(order);
    switch (m_displayPattern) {
        case DisplayPattern::Hp:
            m_msgValueId = kValueOfMax;
            GUIUtility::GetHpInfo(unit, m_msgValueNow, m_msgValueMax);
            // A current value above the maximum is shown as the maximum: 120 with a maximum of 100
            // becomes 100.
            m_msgValueNow = std::min(m_msgValueNow, m_msgValueMax);
            break;
        case DisplayPattern::Mp:
            m_msgValueId = kValueOfMax;
            GUIUtility::GetMpInfo(unit, m_msgValueNow, m_msgValueMax);
            m_msgValueNow = std::min(m_msgValueNow, m_msgValueMax);
            break;
        case DisplayPattern::Harden:
            m_msgValueId = kValue;
            m_msgValueNow = combatant ? combatant->sts_param.defence[1] : 0;
            break;
        case DisplayPattern::Seed: {
            m_msgValueId = kValue;
            // Strength and resilience as they stand, agility and wisdom with what lines and worn items add.
            const auto stat = [&](int index, bool additions) {
                return unit >= 0 ? kx_main::SaveData().UserData.GetCharaParamOne(unit, index, additions) : 0;
            };
            switch (actionId) {
                case kSeedPower: m_msgTypeNameId = kStrength, m_msgValueNow = stat(KX_PERSON_PARAM_POWER, false); break;
                case kSeedStamina:
                    m_msgTypeNameId = kStamina, m_msgValueNow = stat(KX_PERSON_PARAM_MAMORI, false);
                    break;
                case kSeedSpeed: m_msgTypeNameId = kAgility, m_msgValueNow = stat(KX_PERSON_PARAM_SPEED, true); break;
                case kSeedIq: m_msgTypeNameId = kWisdom, m_msgValueNow = stat(KX_PERSON_PARAM_WIZDOM, true); break;
                default: break;
            }
            break;
        }
        case DisplayPattern::Empower:
            // Without status data the member counts as not strengthened. No value message is
            // chosen, since SetLabel stops before the value for this pattern.
            m_msgTypeNameId = param && (param->status_info & kEmpoweredBit) ? kEmpowered : kEmpower;
            break;
        case DisplayPattern::Skill:
            m_msgValueId = kValueAndFree;
            if (param) {
                // The points of the lines add up to the first value. The second is the entry just
                // past them in skill_param, so m_msgValueMax does not hold a maximum here.
                for (int line = 0; line < kSkillLineCount; ++line) m_msgValueNow += param->GetSkillParam(line);
                m_msgValueMax = param->skill_param[kSkillLineCount];
            }
            break;
        default: break;
    }
}

void PartySelectDisplayPattern::SetLabel(int actionId, int order, int charId, engine::UILabel* typeNameLabel,
                                         engine::UILabel* valueLabel, IPartySelect& owner) {
    // Tested before the labels are cleared, so a negative id leaves their text as it was.
    if (charId < 0) return;
    if (typeNameLabel) typeNameLabel->set_text(u"");
    if (valueLabel) valueLabel->set_text(u"");
    SwitchMsgID(order, charId, actionId);
    if (typeNameLabel) {
        // The type name fills a tag in the character's own message: character 3 uses 62125 + 3 =
        // 62128. An id of 4 would reach 62129, the number that the Hp pattern uses.
        owner.SetTagStringPartySelect(typeNameLabel, charId, MessageManager::GetCommonMsgBody(m_msgTypeNameId), false);
        owner.SetLabelTextPartySelect(typeNameLabel, kTypeNameByChara + charId);
    }
    if (m_displayPattern == DisplayPattern::Empower || !valueLabel) return;
    owner.SetTagValuePartySelect(valueLabel, 0, m_msgValueNow, false);
    owner.SetTagValuePartySelect(valueLabel, 1, m_msgValueMax, false);
    owner.SetLabelTextPartySelect(valueLabel, m_msgValueId);
}

}  // namespace kx
