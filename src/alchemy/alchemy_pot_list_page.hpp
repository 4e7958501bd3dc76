#pragma once

#include <any>
#include <span>

#include "engine/core/numbers.hpp"
#include "ui/framework/abstract_get_set_list_page.hpp"
#include "ui/framework/list_data_one.hpp"

namespace kx {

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
    std::span<const Source> pItemBuf;
};

}  // namespace kx
