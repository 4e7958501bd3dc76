#pragma once

#include "field/object/gimmick/func_event_data.hpp"
#include "port/types.hpp"

namespace kx {

/// What the test for an event at a position found.
struct MapEventInfo {
    int action = 0;
    DRAW_MARK draw_mark = DRAW_MARK::NONE;
    Mat4 mat{0.0f};
    int parts_id = 0;
    int tr_box_id = 0;
    float block_sqr_dist = 0.0f;

    /// Keeps `action` and `block_sqr_dist`.
    void Init() { *this = {action, DRAW_MARK::NONE, Mat4(1.0f), -1, -1, block_sqr_dist}; }
    /// Neither of these looks at `block_sqr_dist`.
    void Copy(const MapEventInfo& other) {
        *this = {other.action, other.draw_mark, other.mat, other.parts_id, other.tr_box_id, block_sqr_dist};
    }
    bool EventEqual(const MapEventInfo& other) const {
        return action == other.action && draw_mark == other.draw_mark && mat == other.mat &&
               parts_id == other.parts_id && tr_box_id == other.tr_box_id;
    }
};

}  // namespace kx
