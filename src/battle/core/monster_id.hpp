#pragma once

#include <string>

namespace kx {

/// The model and body size of a monster unit. Sizes are in game units.
struct MONSTER_DATA {
    std::string szMonsterName;
    /// The character pack under "chara/", in lower case.
    std::string szCHRFileName;
    std::string szBlurFileName;
    int width = 0;
    int height = 0;
    int unique_id = 0;
    float dic_draw_scale = 0.0f;
    float dic_draw_y = 0.0f;
    int length = 0;
    int fly_height = 0;
};

/// The monsters' models and sizes, found by unit id.
class CMonsterID {
public:
    /// Null when there is none.
    const MONSTER_DATA* GetData(int unique_id) const;
    // 0 when there is none.
    int GetWidth(int unique_id) const;
    int GetHeight(int unique_id) const;
    int GetLength(int unique_id) const;
};

}  // namespace kx
