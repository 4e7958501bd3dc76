#pragma once

#include <memory>

#include "battle/ui/party_select.hpp"
#include "ui/framework/gui_delay_window.hpp"

namespace kx {

/// The field menu's use-target window: the battle screens' party selector in a window of its own, showing for each
/// member what the chosen item or spell changes and whether it cures the member's condition. The selector and the
/// result are made with the component; Init sets the selector up once the window's object exists.
class FieldMenuPartySelectWindow : public GUIDelayWindow, public IPartySelect {
public:
    static void Describe(engine::Class<FieldMenuPartySelectWindow>& c);

    /// Makes the window the selector's label services and sets the selector up on the window's parts.
    void Init() override;
    void Init(Link<PrefabTag> prefabTag, std::vector<Link<PrefabChildTag>> prefabChildTag, Ref<BattleListResult> result,
              const PartySelectIndexData& indexData) override;
    void SetDecidePartyMemberMethod(DecideTargetPartyCharacter d) override;
    /// The selector's slide: forward opens every face to a touch and refreshes the values.
    void MoveWindow(bool forward) override;
    void SetCharSelWindowIconEnabled(int order, bool enable) override;
    void SetAction(BattleCommand cmd, int actionId, int optIndex) override;
    void ActiveItemCharcter() override;
    /// Decides the tapped member: the result's group is the party and its place the member's order.
    void TwiceTapCharcter() override;
    void SetLabelTextPartySelect(engine::UILabel* label, int msgNo) override { SetLabelText(label, msgNo); }
    void SetTagStringPartySelect(engine::UILabel* label, int no, MaybeTextView str, bool reCreate) override {
        SetTagString(label, no, str, reCreate);
    }
    void SetTagValuePartySelect(engine::UILabel* label, int no, int val, bool reCreate) override {
        SetTagValue(label, no, val, reCreate);
    }
    void DescriptionSetMethod(PartySelect::DescriptionDelegate d);
    /// Null after Term.
    const Ref<BattleListResult>& GetResult() const { return result; }
    engine::UILabel* GetDescriptionLabel() const;
    /// Slides the window out and destroys it, or destroys it at once when its panel is off.
    void MoveWindowAndDestroy() override;
    void TweenFinished() override;
    void Term();

    std::unique_ptr<PartySelect> partySelecter;
    Ref<BattleListResult> result;

protected:
    void OnCreate() override;
    void UpdateInner() override;
    void OnDestroyInner() override;

private:
    void EndSelector();

    bool destroyAfterSlide = false;
};

}  // namespace kx
