#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "port/byte_ptr.hpp"

namespace kx {

class SPI_STACK;

/// What a talk line answers with: a message number, or a text for the script to act on.
struct MES_CODE {
    enum CODE { CODE_INT, CODE_STRING };

    int code = 0;
    std::string str;
    CODE type = CODE_INT;
};

/// The codes of one speaker for one chapter and time of day, in the order in which they are said.
struct MES_DATA {
    int prog = -1;  // negative in a free slot; not otherwise compared
    int chpt = -1, time = -1;
    std::vector<MES_CODE> code;
};

struct VILLAGE_MES {
    std::int16_t v_id = -1;
    std::vector<MES_DATA> mes;
};

/// A villager's state for one chapter and time of day. The last four numbers are for its script.
struct VILLTALK_STAT {
    int v_unq = -1;
    int prog = -1, chpt = -1, time = -1;
    int kind = -1, snum = -1, s_id = -1, mv_f = -1;
};

/// What villagers, bookshelves and companions say, read from two configuration texts (docs/formats/messages.md).
/// The records that it hands out live until the next load.
class CTalkMasIdManager {
public:
    static constexpr std::string_view VTALK_POSITION_PATH = "event/villager/disposition/";

    void Initialize() { mData.clear(); }
    void InitializeEx() { mStatData.clear(); }
    /// Replaces the talk lines. A text with a path that holds fewer villages or lines than it declares, or lines that
    /// no declared slot takes, is reported under its path; what it holds is kept.
    void Load(const FileBytePtr& file, int size);
    /// Replaces the villagers' states; reported as Load is.
    void LoadExCfg(const FileBytePtr& file, int size);

    /// What is said the `count`th time, from 0; -1 when there is nothing more, and 0 for a text code.
    int GetMessageCode(int villageId, int chapter, int time, int count) const;
    const MES_CODE* pGetMessageCode(int villageId, int chapter, int time, int count) const;
    /// Null when none matches. `talkEnabled` is false only for a villager without any state.
    const VILLTALK_STAT* GetVillTalkStat(int uniqueId, int chapter, int time, bool timeOff, bool& talkEnabled) const;

private:
    VILLAGE_MES* GetEmptyDataPtr(int villageId);
    void _VILL_NUM(SPI_STACK stack, int argc);
    void _MES_NUM(SPI_STACK stack, int argc);
    void _MES_DATA(SPI_STACK stack, int argc);
    void _LINE_NUM(SPI_STACK stack, int argc);
    void _VILL_CFG(SPI_STACK stack, int argc);

    std::vector<VILLAGE_MES> mData;
    std::vector<VILLTALK_STAT> mStatData;
};

}  // namespace kx
