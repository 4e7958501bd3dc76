#pragma once

// Private to the files of itemdata.

#include <optional>
#include <vector>

#include "save/itemdata.hpp"

namespace kx::itemdata {

struct Tables {
    std::vector<ITEM_LIST_INFO> item_list_top;
    std::vector<ITEM_MESINFO> item_message_info;  // one for each record, once the texts are loaded
    std::vector<ITEM_MODELINFO> item_model_info;
};

inline Tables& tables() { return engine::Immortal<Tables>(); }

/// The first record whose member equals the value, or null.
template <class Record, class Member>
Record* FindBy(std::vector<Record>& records, Member Record::*member, int value) {
    const auto record = std::ranges::find(records, value, member);
    return record == records.end() ? nullptr : &*record;
}

inline ITEM_LIST_INFO* FindRecord(int item_no) {
    return FindBy(tables().item_list_top, &ITEM_LIST_INFO::unique_no, item_no);
}
inline ITEM_MESINFO* FindTexts(int item_no) {
    return FindBy(tables().item_message_info, &ITEM_MESINFO::item_no, item_no);
}

}  // namespace kx::itemdata
