#pragma once

#include <array>

#include "menu/field/field_small_types.hpp"
#include "ui/framework/list_window_base.hpp"

namespace kx {

/// Where Recall can lead, six to a page with a castle or cave mark, the selected place's title and a decide button.
/// The flow that opens it has had the command menu prepare the places, and sends the decided one by its list index.
class FieldMagcRecallWindow : public ListWindowBase {
public:
    using DecideRecallDelegate = engine::Delegate<void(int)>;
    static constexpr int FacilitiesIconNum = 6;
    static constexpr int TYPE_MAGICRECALL_ONEPERSON = 1978;
    static constexpr int kCursorSlot = 9;
    static constexpr int kPhysicalPages = 2;
    static constexpr int kHeading = 61210, kSpellWord = 61002, kItemWord = 61000, kDecideLabel = 60502;
    static constexpr int kRecallAction = 258;
    enum ListIndex {
        ClassLabel = 0,
        LocationLabel = 1,
        WhereLabel = 2,
        MoveTween = 0,
        InvokeBack = 0,
        InvokeNext = 1,
        BtnNextBackObj = 0,
        AreaPanel6x1Page1 = 0,
        AreaPanel6x1Page2 = 1,
        ItemListCircular = 0,
    };
    enum DescIndex {
        DescLabel = -1,
        BtnLabel = 0,
        DescMoveTween = 0,
        DecideButtonInvoke = 0,
        IconChurch = 0,
        IconInn = 1,
        IconWeapon = 2,
        IconArmor = 3,
        IconTool = 4,
        IconGold = 5,
    };

    static void Describe(engine::Class<FieldMagcRecallWindow>& c);

    void Init() override;
    void InitCusrorRecord() override;
    void RestoreCursorAndActiveFirstButtonOnList(int lastCursor);
    void ChangeList(int charIndex) override;
    void SetItemList(int charIndex) override;
    /// The selected place's title, or nothing without a selection.
    void SetTargetRecallDestinationInfo();
    /// The heading: the caster, and the spell or the item that leads there.
    void SetClassText();
    void SetButtonStyle() override;
    void ActiveItemItem() override;
    /// Both call the decide callback with the selected place's map number (the first place's without a selection).
    void TwiceTapItem() override;
    void PressDecide();
    /// The decided place's index in the command menu's list: page times six plus the row.
    int GetListIndex() const;
    void SetEnable(bool enable);
    void SetDecideRecallDelegate(DecideRecallDelegate callback) { decideDelegate = std::move(callback); }
    /// Pages without places show nothing of their own.
    void SetNoRecallDestinationPage(bool /*show*/, int /*page*/) {}
    /// The circular list has brought in `physicalPage` as page `logicalPage`.
    void SetRecallDestinationPageOne(int current, int num, int physicalPage, int logicalPage);

    int targetPlayerIndex = 0;
    bool mIsListFirstActive = false;
    std::array<RecallDrawIcon, FacilitiesIconNum> facilitiesIcon{};
    Ref<CursorRecordData> recordLastCursor;
    DecideRecallDelegate decideDelegate;

private:
    Link<engine::UILabel> WindowLabel(int index) const;
    Link<UIAreaItemPanelRadioButton> Panel(int page) const;
    /// The selected row's entry on the shown page, or null.
    Ref<ListDataOne> SelectedEntry() const;
    void Decide();
};

}  // namespace kx
