#include "record/mons_dic.hpp"
#include "record/mons_dic_data.hpp"

// The same bytes as the bestiary's list file, its motion list and its memo: whatever the list's count says, it is
// read inside the bytes, and every look-up answers from what was read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    const BytePtr bytes(ByteArray(data, data + size));
    const int length = static_cast<int>(size);

    if (mons_dic_data::BuildMonsterList(bytes, length, "list.bin")) {
        for (const MONC_DIC_LISTINFO& entry : mons_dic_data::GetMonsterList()->data)
            (void)mons_dic_data::GetMonsterZukanInfo(entry.unique_id)->topic[MONC_DIC_LISTINFO::kTopicSize - 1];
    }

    CSudueMonsterList list;
    mons_dic::ReadMotionList(list, bytes, length);
    for (const SML_MOTION_LIST& motion : list.mMotionList)
        if (motion.mot_num > 0) (void)motion.mot_name.at(static_cast<size_t>(motion.mot_num - 1)).size();

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string memo;
    for (const int id : {0, 1, 12, 101, 123}) mons_dic::GetMessageTopPtr(id, text, length - 1, memo);
    return 0;
}
