#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/core/round/chk_btlround_info.hpp"
#include "chara/motion_defs.hpp"
#include "port/byte_ptr.hpp"
#include "port/cpp_class.hpp"
#include "port/types.hpp"

// The tension score of the saved battle record, `BTL_SCORE_TENSION`, is kept with that record.

namespace kx {

class CCharacter2;
class CMotionManager;
class CScene;

/// The summary of a finished battle, handed to the saved battle record.
struct BTL_RESULTINFO : CppClass {
    int32_t result = 0;    // a `BTL_ROUND_RESULT`
    int32_t dead_num = 0;  // party members with no HP at the end
    bool first_attack = false;
    int32_t kaishin_num = 0;  // the party's critical hits
    CHK_BTLROUND_INFO end_inf;
};

/// A temporary object of a team attack's simple motions.
struct BTL_TMP_OBJ {
    static constexpr int16_t kFree = 4;  // `scene_type` of a free record; the others are `SCNID` values

    std::string filename;
    int16_t scene_type = kFree;
    int32_t scene_id = -1;
    int16_t tex_no = -1;

    void Init(CScene& scene);
    void Set(std::string file, int16_t type) {
        filename = std::move(file);
        scene_type = type;
    }
    /// Releases the texture block and the scene character; the fields keep their values.
    void Delete(CScene& scene);
};

/// The idle-motion state of one monster on the field.
struct BTL_IDLING_INFO {
    static constexpr int kMotions = 4;

    Ref<CCharacter2> chara;
    Ref<CCharacter2> chara_blur;
    CMotionManager* motman = nullptr;
    std::array<std::string, kMotions> mot_name;
    std::array<MOTION_KEY, kMotions> mot_key{};
    int16_t mot_key_num = 0;
    int16_t loop_num = 0;  // loops of the standing motion before the next idle motion
    bool no_int = true;    // the next idle motion starts without blending
};

/// One entry of the battle map table.
struct BTL_MAPINFO : CppClass {
    int16_t map_no = 0;
    int8_t enc_dec_id = 0;  // encounter reduction class
    int8_t sun_exist = 0;   // the darkening of the background applies only in daytime
    float m_anten = 0.0f;   // strength of that darkening
    int16_t foot_id = 0;    // not filled by the table
};

/// The marker that the visual command table takes for a play of orders.
struct BTL_ORDERPLAY_INFO : CppClass {};

}  // namespace kx
