#pragma once

#include <cstdint>
#include <vector>

#include "port/byte_ptr.hpp"
#include "port/types.hpp"

namespace kx {

/// The event battles. The value is carried where a tile number is carried otherwise, and the battle start takes the
/// monster party from it as from a tile.
enum EV_BTL : int32_t {
    EV_BTL_OOZE = 9001,
    EV_BTL_BOSS_KAIRYU = 9013,
    EV_BTL_STORY_LAST = 9036,
    EV_BTL_TRIAL_FIRST = 9050,
    EV_BTL_TRIAL_LAST = 9070,
    // The arena: eight ranks of three bouts, G the lowest.
    EV_BTL_BTLLOAD_G_1 = 9100,
    EV_BTL_BTLLOAD_G_2,
    EV_BTL_BTLLOAD_G_3,
    EV_BTL_BTLLOAD_F_1,
    EV_BTL_BTLLOAD_F_2,
    EV_BTL_BTLLOAD_F_3,
    EV_BTL_BTLLOAD_E_1,
    EV_BTL_BTLLOAD_E_2,
    EV_BTL_BTLLOAD_E_3,
    EV_BTL_BTLLOAD_D_1,
    EV_BTL_BTLLOAD_D_2,
    EV_BTL_BTLLOAD_D_3,
    EV_BTL_BTLLOAD_C_1,
    EV_BTL_BTLLOAD_C_2,
    EV_BTL_BTLLOAD_C_3,
    EV_BTL_BTLLOAD_B_1,
    EV_BTL_BTLLOAD_B_2,
    EV_BTL_BTLLOAD_B_3,
    EV_BTL_BTLLOAD_A_1,
    EV_BTL_BTLLOAD_A_2,
    EV_BTL_BTLLOAD_A_3,
    EV_BTL_BTLLOAD_S_1,
    EV_BTL_BTLLOAD_S_2,
    EV_BTL_BTLLOAD_S_3,
    /// The party against its own monster team.
    EV_BTL_BTLLOAD_VS_MYTEAM,
    EV_BTL_TRESURE_00 = 9200,
    EV_BTL_TRESURE_01,
    EV_BTL_TRESURE_02,
    EV_BTL_FINAL_FIRST = 9300,
    EV_BTL_FINAL_LAST = 9303,
};

/// A monster unit's fixed place in an event battle.
struct BTL_EVENT_UNIT_INFO {
    static constexpr int kSize = 32;
    int32_t unit_id = 0;
    /// x, y, z in battlefield coordinates; w the facing angle in radians.
    Vec4 pose{};
    void Load(BytePtr& p);
};

/// The camera scripts and monster places of one event battle.
struct BTL_EVENT_BATTLE_INFO {
    static constexpr int kHeadSize = 16;

    int32_t tile_no = 0;
    /// The battle camera scripts of the rounds and of the opening.
    int32_t cam_cmd = 0;
    int32_t cam_btl_in = 0;
    std::vector<BTL_EVENT_UNIT_INFO> unit;

    /// The unit's place; the zero vector when no unit record has that id.
    void GetUnitPosition(Vec3& pos, int unit_id) const;
    /// (0, facing, 0) of the unit; the zero vector when there is none.
    void GetUnitRotation(Vec3& rot, int unit_id) const;
    int unit_num() const { return static_cast<int>(unit.size()); }
};

/// The event battle table "btl/btl_eventinfo.bin".
class CEventBattleInfo {
public:
    static constexpr const char* kFileName = "btl_eventinfo.bin";
    static constexpr int kLargestFile = 1024;

    /// Reads the file from the folder "btl/" through `buffer` (a new array when null), and goes back to the data
    /// folder. A file that does not load leaves the table as it was.
    void Load(FileBytePtr buffer);
    /// Builds the table from a whole file's bytes: records and units that would run past them are not read.
    void BuildTable(const BytePtr& file, int size, std::string_view path);
    /// The first record of the battle, or null.
    const BTL_EVENT_BATTLE_INFO* Search(int tile_no) const;
    int num() const { return static_cast<int>(m_Data.size()); }

private:
    std::vector<BTL_EVENT_BATTLE_INFO> m_Data;
};

}  // namespace kx
