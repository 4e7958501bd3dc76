#pragma once

#include "engine/core/delegate.hpp"
#include "facility/name_shop.hpp"
#include "ui/framework/list_data_one.hpp"

namespace kx {

/// The entries of one page, made once and refilled in place.
class ListPageOne {
public:
    using CreateNewData = engine::Delegate<Ref<ListDataOne>()>;

    /// Without a factory the entries are plain ones.
    ListPageOne(int dataNum, CreateNewData targetNewCreate);

    /// Null outside the page.
    Ref<ListDataOne> GetData(int dataIndex) const;
    int dataPerPage() const { return m_dataPerPage; }
    void DebugDump() const;

    // These change neither of the counts.
    void AddData() { dataList.push_back(createNewDataFunc()); }
    void RemoveData(int dataIndex);
    void RemoveAllData() { dataList.clear(); }

    int totalDataNum = 0;  ///< how many entries, from the first, are filled

private:
    std::vector<Ref<ListDataOne>> dataList;
    CreateNewData createNewDataFunc;
    int m_dataPerPage;
};

/// The content of a list, in pages of equal size.
class ListPageData {
public:
    using CreateNewPage = engine::Delegate<Ref<ListPageOne>()>;

    ListPageData() = default;
    ListPageData(const ListPageData&) = delete;
    ListPageData& operator=(const ListPageData&) = delete;

    static Ref<ListPageData> Create(int pageNum, int dataPerPage, ListPageOne::CreateNewData dataFunc = {});

    /// Null outside the list.
    Ref<ListPageOne> GetPage(int pageNo) const;
    int totalPageNum() const { return engine::Count(pageList); }
    int dataNumPerPage() const { return m_dataNumPerPage; }
    void DebugDump() const;

    void AddPage() { pageList.push_back(createNewPageFunc()); }
    /// Nothing outside the list.
    void RemovePage(int pageIndex);
    void RemoveAllPage() { pageList.clear(); }

    // Free for the screen.
    std::array<nameShop::sItemSet, 12> setItemTbl{};
    bool noItem = false;

    int totalValidDataNum = 0;  ///< the filled entries of all pages

private:
    Ref<ListPageOne> CreateNewPageDefault() const { return MakeRef<ListPageOne>(m_dataNumPerPage, createNewDataFunc); }

    std::vector<Ref<ListPageOne>> pageList;
    CreateNewPage createNewPageFunc{this, &ListPageData::CreateNewPageDefault};
    ListPageOne::CreateNewData createNewDataFunc;
    int m_dataNumPerPage = 0;
};

}  // namespace kx
