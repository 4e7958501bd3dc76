/*
 * Fills a window with a member's six parameters before and after levelling. Only the present
 * values are read from the save data; the earlier ones are worked out by taking the gains back
 * off. Prepare must therefore run after the levels have been applied to the member.
 */
#include "battle/ui/after_battle_level_up_window.hpp"

#include "app/field/kx_main_save.hpp"
#include "port/debug.hpp"
#include "save/kx_save_data.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {
namespace {

// The order is shared by Gain and by the labels of both child parts, so a change here must be made
// there too.
constexpr std::array<int, AfterBattleLevelUpWindow::kValueCount> kParams = {
    KX_PERSON_PARAM_HPMAX, KX_PERSON_PARAM_MPMAX,  KX_PERSON_PARAM_POWER,
    KX_PERSON_PARAM_SPEED, KX_PERSON_PARAM_MAMORI, KX_PERSON_PARAM_WIZDOM};
constexpr Color kUnchanged{1.0f, 1.0f, 1.0f, 1.0f}, kRisen{0.0f, 1.0f, 0.0f, 1.0f};

// Indices 0 and 1 are HP and MP; the rest start again from 0 in `param`, so index 4 reads
// param[2].
int Gain(const CUserData::LEVELUP_INFO& level, int index) {
    return index < 2 ? level.hpmp[static_cast<size_t>(index)] : level.param[static_cast<size_t>(index - 2)];
}

}  // namespace

std::array<int, AfterBattleLevelUpWindow::kValueCount> AfterBattleLevelUpWindow::ValuesNow(int partyOrder) {
    std::array<int, kValueCount> values{};
    const int cid = GUIUtility::GetUnitIDByOrder(partyOrder);
    // No unit at that party order gives six zeros.
    if (cid < 0) return values;
    const CUserData& user = kx_main::SaveData().UserData;
    for (size_t i = 0; i < values.size(); ++i) values[i] = user.GetCharaParamOne(cid, kParams[i], false);
    return values;
}

std::array<int, AfterBattleLevelUpWindow::kValueCount> AfterBattleLevelUpWindow::ValuesBefore(
    std::span<const int, kValueCount> after, std::span<const CUserData::LEVELUP_INFO> infoList) {
    std::array<int, kValueCount> before{};
    for (int i = 0; i < kValueCount; ++i) {
        int gained = 0;
        // Gains of several levels add up: 120 now with gains of 5 and 7 gives 108 before. An empty
        // list leaves both sides equal.
        for (const CUserData::LEVELUP_INFO& level : infoList) gained += Gain(level, i);
        before[static_cast<size_t>(i)] = after[static_cast<size_t>(i)] - gained;
    }
    return before;
}

void AfterBattleLevelUpWindow::Prepare(int partyOrder, std::span<const CUserData::LEVELUP_INFO> infoList) {
    if (!windowPrefabTag) return Debug::LogError("AfterBattleLevelUpWindow: no window");
    const std::array<int, kValueCount> after = ValuesNow(partyOrder);
    const std::array<int, kValueCount> before = ValuesBefore(after, infoList);

    engine::UILabel* name = engine::At(windowPrefabTag->textList, Text_Name).get();
    SetTagString(name, 0, GUIUtility::GetNameByOrder(partyOrder), false);
    SetLabelText(name, kCommonMessageBase + MSG_ID_TITLE);

    const PrefabChildTag& beforeTag = *engine::At(windowPrefabTag->prefabChildList, Child_Before);
    const PrefabChildTag& afterTag = *engine::At(windowPrefabTag->prefabChildList, Child_After);
    for (int i = 0; i < kValueCount; ++i) {
        const size_t at = static_cast<size_t>(i);
        engine::UILabel* was = engine::At(beforeTag.textList, i).get();
        // Before and after values alternate in tags and text ids. For i = 2 they use tags 4 and 5
        // and texts 62214 and 62215.
        SetTagValue(was, 2 * i, before[at], false);
        SetLabelText(was, kCommonMessageBase + MSG_ID_BEFORE_HP + 2 * i);
        engine::UILabel* now = engine::At(afterTag.textList, i).get();
        SetTagValue(now, 2 * i + 1, after[at], false);
        SetLabelText(now, kCommonMessageBase + MSG_ID_AFTER_HP + 2 * i);
        // Compared per value, so only parameters that changed turn green.
        now->color = after[at] != before[at] ? kRisen : kUnchanged;
    }
}

}  // namespace kx
