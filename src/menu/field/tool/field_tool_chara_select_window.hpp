#pragma once

#include <array>
#include <memory>
#include <optional>

#include "menu/field/tool/party_player_with_bag_target_selector.hpp"
#include "menu/field/tool_method.hpp"
#include "ui/framework/list_window_base.hpp"
#include "ui/framework/ui_common_specification03.hpp"

namespace kx {

/// The tools screen's choice of where an item goes: a row of the present members' faces and the bag's, the chosen
/// destination's twelve slots, what the passed item would mean there, and the decide button, whose label says whether
/// the item is handed over, swapped or put into the bag. The tools flow makes it on the first pass of an opening.
class FieldToolCharaSelectWindow : public ListWindowBase, public IPartyPlayerWithBagTargetSelector {
public:
    /// Parts of the window's tag.
    enum ListIndex {
        NameLabel = 0,
        MoveTween = 0,
        Pos01 = 0,
        Pos02 = 1,
        Pos03 = 2,
        Pos04 = 3,
        Pos05 = 4,
        CursorObj = 0,
        DescChild = 0,
        ListChild = 1,
        AreaItemItem = 0,
        AreaItemFace = 1,
        ItemListCircular = 0,
    };
    /// Parts of the description child: the passed item's description.
    enum DescIndex { DescLabel = 0 };
    /// Parts of the description child that belong to the decide button.
    enum DescTagIndex { BtnNameLabel = 1, BtnInvoke = 0, BtnMoveTween = 0 };
    /// Parts of the destination-list child: the list's place for the bag and for a member, and the list itself.
    enum ListItemChildIndex { ListPosBag = 0, ListPosMember = 1, TargetList = 0 };

    static constexpr int kPassMessage = 60304, kExchangeMessage = 60306, kBagMessage = 60305;
    static constexpr int kNumPerPage = 12;
    static constexpr int kDestinations = 5;

    static void Describe(engine::Class<FieldToolCharaSelectWindow>& c);

    void Init() override;
    /// Opens on a destination: a party position 0 to 3, or 4 for the bag. Another value opens on position 0.
    void ChangeList(int destination) override;
    void SetItemList(int destination) override;
    void SetButtonStyle() override;
    void ActiveItemItem() override;
    void TwiceTapItem() override;
    void InitDisplayTagIndex() override;
    void ShowDescriptionWindow(bool) override {}
    /// Nothing before the window has its list.
    void SetOnTriggerOnceTapAction(OnActiveDelegate dlg) override {
        if (areaItemPanel) ListWindowBase::SetOnTriggerOnceTapAction(std::move(dlg));
    }

    // The face row.
    Ref<PartyPlayerWithBagTargetSelector> partyPlayerWithBagTargetSelector() const override { return selector; }
    void set_partyPlayerWithBagTargetSelector(Ref<PartyPlayerWithBagTargetSelector> s) override { selector = s; }
    void CreatePartyPlayerWithBagTargetSelector() override;
    void DestroyPartyPlayerWithBagTargetSelector() override { selector = nullptr; }
    void InitPartySelectAreaItem() override;
    void ActiveItemChar() override;
    void TwiceTapChar() override;
    void InitSettingPassList() override {}
    int GetToCharIndex() override;
    void ResetPartySelectArea(bool clear) override;
    void SetPartySelectAreaIndex(int index) override;
    void EnablePartySelectHoldDelegate(bool on) override;

    void ActiveItemTargetChar(int destination);
    void TwiceTapTargetChar(int destination);
    void PressTargetItemOK();
    /// -1 when no slot is active.
    int GetToItemIndex() const;
    int GetToItemInsideIndex() const;
    int GetToItemID() const;
    /// Shows the decide button.
    void ResetDecideWindow();

    virtual void InitFontColorByRate() { commonSpec03 = std::make_unique<UICommonSpecification03>(); }
    virtual void SetFontColorByRate(float rate);
    virtual void ResetFontColorByRate();

    int passPlayerIndex = 0;
    int passCarryItemIndex = 0;
    ToolMethod::ButtonPassType passType = ToolMethod::ButtonPassType::Pass;
    std::array<Link<engine::Object>, 2> listItemPos{};
    Link<engine::Object> targetListItem;
    Link<engine::Object> arrow;
    std::array<Link<engine::Object>, kDestinations> arrowPosTransform{};
    Link<engine::UILabel> nameLabel;
    Link<engine::UILabel> buttonText;
    std::optional<ToolMethod> toolMethod;
    std::unique_ptr<UICommonSpecification03> commonSpec03;

private:
    void SetDecideButton(int destination);
    void SetItemDesc(int destination);
    int GetSelectButtonIndex(bool skipSource) const;
    void SelectSlot(int row);
    /// The destination shown, or 0 when none is.
    int Destination() const;
    /// The passed item: the member's slot, or the bag window's selected item.
    int PassedItem() const;

    Ref<PartyPlayerWithBagTargetSelector> selector;
    Link<engine::UITweener> decideTween;
    Link<engine::UILabel> descLabel;
};

}  // namespace kx
