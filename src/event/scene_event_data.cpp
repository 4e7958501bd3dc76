/*
 * Compares two event records and reads the function point that a record may link to, with a
 * fallback for when there is none.
 */
#include "event/scene_event_data.hpp"

#include "field/object/gimmick/func_point.hpp"

namespace kx {

bool CSceneEventData::EventEqual(const CSceneEventData& other) const {
    const auto values = [](const CSceneEventData& d) {
        // Floats are compared exactly. A new field counts towards equality only once it is listed
        // here.
        return std::tie(d.pos, d.rot, d.scale, d.talk_uniq_id, d.talk_chara_id, d.save_point, d.recall_type,
                        d.recall_mapno, d.battle_result, d.m_distance);
    };
    return param.EventEqual(other.param) && info.EventEqual(other.info) && values(*this) == values(other);
}

std::optional<std::string> CSceneEventData::GetFuncName() const {
    if (!pFindFc) return std::nullopt;
    return pFindFc->name;
}

bool CSceneEventData::GetFc_on_flg() const { return pFindFc && pFindFc->on_flg; }

int CSceneEventData::GetTouchData(std::string& text, int& id) const {
    const CFuncEventData* data = pFindFc ? pFindFc->event_data() : nullptr;
    text = data ? data->funceventstr : "";
    id = data ? data->funceventstr_id : 0;
    // A point without event data still returns 0, with empty text and id 0.
    return pFindFc ? 0 : -1;
}

}  // namespace kx
