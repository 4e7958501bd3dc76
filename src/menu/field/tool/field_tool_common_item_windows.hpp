#pragma once

#include "menu/field/tool/common_item_window.hpp"

namespace kx {

/// The party bag on the tools screen: five tabs by item kind, six rows a page on two physical pages, and the sort
/// button. Its cursor lives in the resident store, so the bag opens where it was left.
class FieldToolCommonItemWindows : public CommonItemWindow {
public:
    static constexpr int TYPE_TOOL_PARTYBAG = 1921;
    static constexpr int kBagBufferSize = 480;

    static void Describe(engine::Class<FieldToolCommonItemWindows>& c);

    void Init() override;
    void InitCusrorRecord() override;
    /// Restores the remembered tab, fills it and shows the first panel; the order is ignored.
    void ChangeList(int opt) override;
    void SetItemList(int opt) override;
    void SetNoItemPageForBag(bool empty, int page);
    void SetSelectTabIndexInner() override;
    /// Also the touch areas of the five tabs.
    void EnableList(bool sw) override;
    void ActiveItemItem() override;
    void SetDescriptionText() override;
    void SetDescriptionItemBag(engine::UILabel* label);
    int GetButtonStyle(std::vector<ButtonType>& setButtons) override;
    void SetButtonArrangement(int num) override;
    /// [buttons][place][label 0 or invoke 1]; 0 outside the table.
    int GetButtonSettingIndex(int x, int y, int z) override;
    void PressSortItem();
    void RestoreCursorAndActiveFirstButtonOnList(int lastCursor);

    Ref<ToolPartyBagTabedCursorRecordData> recordLastCursor;
    std::array<std::array<std::array<int, 2>, 3>, 4> toolBtnSettingIndex{{
        {},
        {{{1, 2}, {0, 0}, {0, 0}}},
        {{{2, 0}, {3, 1}, {0, 0}}},
        {{{5, 4}, {4, 3}, {6, 5}}},
    }};
};

}  // namespace kx
