#pragma once

#include <vector>

#include "port/byte_ptr.hpp"

namespace kx {

class CScene;

/// Says whether a numbered door is locked: for good, until it is first tried, or by the time of day or the story.
class CRoomKeyManager {
public:
    static constexpr int DATA_NUM = 128;

    /// Check gives only OPEN, UNLOCK, LOCKED, LOCKED_INSIDE, LOCKED_OUTSIDE and OFF; the others are for scripts.
    enum class CHECK_RET_CODE {
        CRC_ERR = -1,
        CRC_OPEN,
        CRC_UNLOCK,
        CRC_UNLOCK_THIEF,
        CRC_UNLOCK_MAGIC,
        CRC_UNLOCK_FINAL,
        CRC_LOCKED,
        CRC_LOCKED_THIEF,
        CRC_LOCKED_MAGIC,
        CRC_LOCKED_FINAL,
        CRC_LOCKED_INSIDE,
        CRC_LOCKED_OUTSIDE,
        CRC_OFF,
    };

    struct KEY_DATA {
        int no = 0;              // the door, and its key flag
        int init_condition = 0;  // which answer it gives while locked
        int terms = 0;           // what locks it
        std::array<int, 2> param{};
    };

    static CRoomKeyManager& GetRoomKeyManager();
    /// Reads the game's table into the shared manager; a missing file leaves it as it was.
    static void InitRoomKeyManager(CScene& scene);

    void Initialize() { data.clear(); }
    /// Replaces the table by the first DATA_NUM doors of a configuration text.
    void Load(const FileBytePtr& text, int size);

    /// May set the door's key flag. A door without a record is open, as is every door before the story starts.
    CHECK_RET_CODE Check(CScene& scene, int door) const;

private:
    std::vector<KEY_DATA> data;
};

}  // namespace kx
