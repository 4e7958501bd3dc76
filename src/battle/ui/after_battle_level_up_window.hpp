#pragma once

#include <span>

#include "save/user_data.hpp"
#include "ui/framework/gui_delay_window.hpp"

namespace kx {

/// The window that sets a member's parameters before and after the levels of a battle side by side.
class AfterBattleLevelUpWindow : public GUIDelayWindow {
public:
    // Label texts are the common messages 62000 plus these.
    static constexpr int MSG_ID_TITLE = 200;
    static constexpr int MSG_ID_BEFORE_HP = 210, MSG_ID_AFTER_HP = 211;
    static constexpr int MSG_ID_BEFORE_MP = 212, MSG_ID_AFTER_MP = 213;
    static constexpr int MSG_ID_BEFORE_POWER = 214, MSG_ID_AFTER_POWER = 215;
    static constexpr int MSG_ID_BEFORE_SPEED = 216, MSG_ID_AFTER_SPEED = 217;
    static constexpr int MSG_ID_BEFORE_DEFENCE = 218, MSG_ID_AFTER_DEFENCE = 219;
    static constexpr int MSG_ID_BEFORE_INTELLI = 220, MSG_ID_AFTER_INTELLI = 221;
    static constexpr int kCommonMessageBase = 62000;

    /// The window's own labels and child parts.
    enum ListIndex {
        Text_Name = 0,
        Text_ParamUp,
        Text_MaxHp,
        Text_MaxMp,
        Text_Power,
        Text_Speed,
        Text_Defence,
        Text_Intelli,
        Child_Before = 0,
        Child_After = 1,
    };
    /// The labels of both child parts.
    enum BeforeListIndex {
        Text_Before_MaxHp = 0,
        Text_Before_MaxMp,
        Text_Before_Power,
        Text_Before_Speed,
        Text_Before_Defence,
        Text_Before_Intelli,
        kValueCount
    };

    static void Describe(engine::Class<AfterBattleLevelUpWindow>& c) { c.Base<GUIDelayWindow>(); }

    /// The six values of a member now: maximum HP and MP, strength, agility, resilience and wisdom.
    static std::array<int, kValueCount> ValuesNow(int partyOrder);
    /// The same values before the levels of `infoList`.
    static std::array<int, kValueCount> ValuesBefore(std::span<const int, kValueCount> after,
                                                     std::span<const CUserData::LEVELUP_INFO> infoList);

    /// Fills the window for the member at that party order. Only once its instance exists.
    void Prepare(int partyOrder, std::span<const CUserData::LEVELUP_INFO> infoList);
};

}  // namespace kx
