#pragma once

#include <optional>
#include <string>

#include "field/map/map_event_info.hpp"
#include "field/object/gimmick/func_event_data.hpp"
#include "port/types.hpp"

namespace kx {

class CFuncPoint;

/// What caused the event that runs or is about to: a touch, a function point or a spell.
struct CSceneEventData {
    /// Reads null once the map that held the point is gone.
    Link<CFuncPoint> pFindFc;
    CFuncEventData param;
    Vec3 pos, rot, scale;
    MapEventInfo info;
    int talk_chara_id = 0;
    int save_point = 0;
    int recall_type = 0;  // the verdict of the last warp check
    int recall_mapno = 0;
    int battle_result = 0;
    float m_distance = 0.0f;  // from the player
    bool balloon_off = false;
    int talk_uniq_id = 0;

    CSceneEventData() { info.Init(); }
    void Initialize() { *this = {}; }
    void CopyFrom(const CSceneEventData& source) { *this = source; }
    /// The function point and `balloon_off` do not count.
    bool EventEqual(const CSceneEventData& other) const;
    /// 1 when this one is farther, -1 when it is nearer, else 0.
    int CompareTo(const CSceneEventData& other) const {
        return (m_distance > other.m_distance) - (m_distance < other.m_distance);
    }

    void SetFuncPoint(Link<CFuncPoint> point) { pFindFc = std::move(point); }
    Link<CFuncPoint> GetFuncPoint() const { return pFindFc; }
    std::optional<std::string> GetFuncName() const;
    bool GetFc_on_flg() const;
    Vec3 matPos() const { return Vec3(info.mat[3]); }
    /// The function point's touch text and its id, and 0. Without a point: empty, 0 and -1.
    int GetTouchData(std::string& text, int& id) const;
};

}  // namespace kx
