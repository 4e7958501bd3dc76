/*
 * Builds and edits the pages of a list and the entries in them, creating both through replaceable
 * factories.
 */
#include "ui/framework/list_page_data.hpp"

namespace kx {

ListPageOne::ListPageOne(int dataNum, CreateNewData targetNewCreate)
    : createNewDataFunc(targetNewCreate ? targetNewCreate : &ListDataOne::Create), m_dataPerPage(dataNum) {
    // The factory and the page size are already set here, as AddData calls the factory at once.
    for (int i = 0; i < dataNum; ++i) AddData();
}

Ref<ListDataOne> ListPageOne::GetData(int dataIndex) const {
    // Both limits count: with 6 per page, index 6 gives null even after AddData has made a seventh
    // entry, and a removed entry shortens the list itself.
    return dataIndex < m_dataPerPage && engine::HasIndex(dataList, dataIndex) ? dataList[dataIndex] : nullptr;
}

void ListPageOne::RemoveData(int dataIndex) {
    if (engine::HasIndex(dataList, dataIndex)) dataList.erase(dataList.begin() + dataIndex);
}

void ListPageOne::DebugDump() const {
    UIDebug::Log("--- page ---");
    for (const auto& entry : dataList) entry->DebugDump();
}

Ref<ListPageData> ListPageData::Create(int pageNum, int dataPerPage, ListPageOne::CreateNewData dataFunc) {
    const auto data = MakeRef<ListPageData>();
    data->m_dataNumPerPage = dataPerPage;
    data->createNewDataFunc = std::move(dataFunc);
    // Comes after the size and factory are stored, because AddPage reads both; earlier pages would
    // have no entries.
    for (int i = 0; i < pageNum; ++i) data->AddPage();
    return data;
}

Ref<ListPageOne> ListPageData::GetPage(int pageNo) const {
    return engine::HasIndex(pageList, pageNo) ? pageList[pageNo] : nullptr;
}

void ListPageData::RemovePage(int pageIndex) {
    if (engine::HasIndex(pageList, pageIndex)) pageList.erase(pageList.begin() + pageIndex);
}

void ListPageData::DebugDump() const {
    for (const auto& page : pageList) page->DebugDump();
    UIDebug::Log("pages: ", totalPageNum());
}

}  // namespace kx
