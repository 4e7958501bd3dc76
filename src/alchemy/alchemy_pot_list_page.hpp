#pragma once

#include <any>
#include <span>

#include "engine/core/numbers.hpp"
#include "ui/framework/abstract_get_set_list_page.hpp"
#include "ui/framework/list_data_one.hpp"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace kx {

class ListPageOne;
class UIAreaItemPanelRadioButton;

namespace alchemy_pot_list {

/// The page's entry `dataIndex` when it is one of those filled; null otherwise. The page owns it.
const ListDataOne* FilledEntry(const ListPageOne* dat, int dataIndex);
/// The panel's line `dataIndex` stands for `item` at list place `place`, as far as the panel has that line.
void RecordLine(UIAreaItemPanelRadioButton& setArea, int dataIndex, int item, int place);
/// A line with nothing on it: no name and no icon, and it takes no touch.
void BlankLine(UIAreaItemPanelRadioButton& setArea, int dataIndex, const Link<engine::UILabel>& name,
               const Link<engine::UISprite>& icon);

}  // namespace alchemy_pot_list

/// What the pot's two list pages share: a buffer of `Source` records as their source, and lines of the entry kind
/// `Line`, found again by their item number.
template <class Source, class Line>
class AlchemyPotListPage : public AbstractGetSetListPage {
public:
    void SetItemData(std::span<const Source> buffer) { pItemBuf = buffer; }
    /// The buffer's entry; empty outside it.
    std::any GetBagItemData(int index) const {
        if (!engine::HasIndex(pItemBuf, index)) return {};
        return pItemBuf[static_cast<size_t>(index)];
    }
    std::any GetPersonItemData(int index) const { return GetBagItemData(index); }

    bool SetListDataNone(ListDataOne* orginalDat) override {
        if (orginalDat) orginalDat->Init();
        return true;
    }

    /// The first line of `item`, page by page; -1 and -1 when there is none.
    static bool SearchItemInList(int& page, int& row, const ListPageData& dat, int item) {
        for (int p = 0; p < dat.totalPageNum(); ++p) {
            const Ref<ListPageOne> one = dat.GetPage(p);
            if (!one) continue;
            for (int r = 0; r < one->totalDataNum; ++r) {
                const Ref<ListDataOne> entry = one->GetData(r);
                if (entry && dynamic_cast<const Line*>(entry.get()) && entry->item_no == item) {
                    page = p;
                    row = r;
                    return true;
                }
            }
        }
        page = row = -1;
        return false;
    }

protected:
    /// The page's filled line `dataIndex` when it is of the page's kind, else null; the panel's line then stands for
    /// its item at its list place.
    static const Line* BindLine(UIAreaItemPanelRadioButton& setArea, const ListPageOne* dat, int dataIndex) {
        const auto* const row = dynamic_cast<const Line*>(alchemy_pot_list::FilledEntry(dat, dataIndex));
        if (row) alchemy_pot_list::RecordLine(setArea, dataIndex, row->item_no, row->optIndex);
        return row;
    }

    std::span<const Source> pItemBuf;
};

}  // namespace kx
