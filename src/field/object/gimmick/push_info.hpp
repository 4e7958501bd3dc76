#pragma once

#include <string>

#include "port/types.hpp"
#include "sound/se/snd_def.hpp"

namespace kx {

class CCharacter2;
class CMapParts;

/// A kind of part that can be pushed.
struct PUSHPARTS_OBJECTINFO {
    std::string name;
    int div = 0;  // its number of push steps, or -1
    float init_rot = 0.0f;
};

/// A push that is under way.
struct PUSHCTRL_INFO {
    int mode = 0;
    PUSHPARTS_OBJECTINFO info;
    Link<CMapParts> parts;
    Link<CCharacter2> chara;
    Vec3 pos_nextpos, pos_dir, pos_relation, pos_range, chr_start;
    SND_ID snd_id{};
    int snd_se_no = 0;
    float rot_start = 0.0f;
    int push_type = 0;
    Vec3 chr_to_obj_pos, chr_to_obj_dir;
    float chr_rad = 0.0f, obj_rad = 0.0f;
};

}  // namespace kx
