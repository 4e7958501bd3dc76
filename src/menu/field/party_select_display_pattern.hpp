#pragma once

#include <cstdint>
#include <string>

namespace engine {
class UILabel;
class UISprite;
class UITweener;
}  // namespace engine

namespace kx {

class IPartySelect;

/// What a party selector shows beside each member for an action: HP, MP, defence, a stat, skill points or the
/// strengthening mark, and whether the action cures a condition that the member's status badge then shows.
class PartySelectDisplayPattern {
public:
    enum class DisplayPattern { Error = 0, Hp = 129, Mp = 130, Harden = 131, Seed = 132, Empower = 136, Skill = 138 };
    /// Bits of the conditions that an action cures.
    enum CureAbnormalStatus : int {
        NoCure = 0,
        Dead = 1,
        Poison = 2,
        DeadryPoison = 4,
        Paralysis = 8,
        Sleep = 16,
        Confusion = 32,
    };
    static constexpr int Msg_idOffset = 62000;

    /// An action of another kind leaves the pattern, and the cure, as they were.
    void SetDisplayPattern(int effectType, int actionId);
    bool CanDisplayAbnormalStatusWindow() const { return m_cureStatus != NoCure; }
    /// Shows the character's condition on its badge when the action cures it, and hides the badge otherwise.
    void SetAbnormalStatusWindowInfo(int charId, engine::UILabel* label, engine::UITweener* tween,
                                     engine::UISprite* sprite) const;
    /// Fills a member's two labels through the owner's label services. Nothing for a negative character id.
    void SetLabel(int actionId, int order, int charId, engine::UILabel* typeNameLabel, engine::UILabel* valueLabel,
                  IPartySelect& owner);
    /// Chooses the two messages and values for the member.
    void SwitchMsgID(int order, int charId, int actionId);
    /// Applies the cure rules; true, with the mask changed, when one applied.
    bool IsCureAbnormalStatus(int effectType, int actionId);

    DisplayPattern displayPattern() const { return m_displayPattern; }
    int cureStatus() const { return m_cureStatus; }
    int msgTypeNameId() const { return m_msgTypeNameId; }
    int charValueNow() const { return m_msgValueNow; }
    int charValueMax() const { return m_msgValueMax; }

private:
    DisplayPattern m_displayPattern = DisplayPattern::Error;
    int m_cureStatus = NoCure;
    int m_msgTypeNameId = 0;
    int m_msgValueId = 0;
    int m_msgValueNow = 0;
    int m_msgValueMax = 0;
};

}  // namespace kx
