#pragma once

// The records of the parameter file; docs/formats/party-tables.md has its layout.

#include <array>
#include <cstdint>

#include "port/byte_ptr.hpp"
#include "save/party_def.hpp"

namespace kx {

/// One character's growth. Entry 0 is the value at level 1, entry k the gain on reaching level index k.
struct PLAYER_GROW_PARAMDATA {
    static constexpr int LV_MAX = 99;
    using Column = std::array<int8_t, LV_MAX>;

    Column hp{}, mp{}, power{}, speed{}, mamori{}, iq{};
    Column sk{};  // skill points; entry 0 is not used

    void Load(BytePtr& p);
};

/// How a character starts a new game.
struct INIT_USER_CONFIG {
    int8_t lv = 0;
    std::array<int16_t, EQUIP_ITEM_NUM> equip{};  // given and worn; 0 or less for none
    std::array<int16_t, 2> item{};                // not used

    void Load(BytePtr& p);
};

/// The order in which the menus list one character's actions; 0 or less is an empty entry.
struct P_ACTLIST_TABLE {
    static constexpr int ACTLIST_MAGICTABLE_NUM = 32;
    static constexpr int ACTLIST_TOKUGITABLE_NUM = 24;
    static constexpr int ACTLIST_NORMALTABLE_NUM = 16;

    std::array<int16_t, ACTLIST_MAGICTABLE_NUM> btl_magic_act{};
    std::array<int16_t, ACTLIST_TOKUGITABLE_NUM> btl_tokugi_act{};
    std::array<int16_t, ACTLIST_NORMALTABLE_NUM> nml_act{};

    void Load(BytePtr& p);
};

struct ACTION_DISPLAY_LISTTABLE {
    std::array<P_ACTLIST_TABLE, kCharaCount> table{};

    void Load(BytePtr& p);
};

struct PLAYER_GROW_PARAMDATA_HEADER {
    static constexpr int kFileSize = 3504;

    std::array<PLAYER_GROW_PARAMDATA, kCharaCount> data{};
    std::array<INIT_USER_CONFIG, kCharaCount> init_cof{};
    ACTION_DISPLAY_LISTTABLE disp_table;
    int16_t gold = 0;  // of a new game

    void Load(BytePtr& p);
};

/// Holds the parameter file. The getters give null for an unknown character.
class CUserBaseParam {
public:
    void Initialize() { file = {}; }
    void Load(BytePtr& p) { file.Load(p); }

    PLAYER_GROW_PARAMDATA_HEADER& GetHeader() { return file; }
    const PLAYER_GROW_PARAMDATA* GetData(int id) const { return IsCharaId(id) ? &file.data[id] : nullptr; }
    const INIT_USER_CONFIG* GetDataInitCof(int id) const { return IsCharaId(id) ? &file.init_cof[id] : nullptr; }
    const P_ACTLIST_TABLE* GetActListInfo(int id) const { return IsCharaId(id) ? &file.disp_table.table[id] : nullptr; }

private:
    PLAYER_GROW_PARAMDATA_HEADER file;
};

}  // namespace kx
