#pragma once

#include "app/field_area.hpp"
#include "app/scene/scene_music.hpp"
#include "event/scene_event_data.hpp"

namespace kx {

class CFuncPoint;

/// The game's scene; `mloop::GetMainScene()` is the one.
class kxCScene : public kxCSceneMusic {
public:
    /// What the controlled character is.
    enum KX_CTRL : std::int8_t { KX_CTRL_MAIN, KX_CTRL_FENNIK, KX_CTRL_BARROW };

    KX_CTRL GetCtrlCharaMode() const { return m_ControlMode; }
    int GetPartyNPCNum() const { return sub_npc_num; }
    void FadeInit();
    /// 0 unless the last fade was a fade-out.
    int GetFadeInOut() const;
    /// The fade has ended.
    bool FadeCheck() const;
    void SetStepUnitTimeRate(float rate);
    Ref<CMap> GetLightingMap() override;
    int GetOldMapNo() const;
    SnowLevel GetSnowLevel() const;
    /// The first of that name on the active maps and the lighting map, a map's own points before those of its parts.
    Ref<CFuncPoint> SearchFuncPoint(std::string_view name);

    int GetNowMapNo() const;
    int GetNowSubMapNo() const;
    Ref<CMessage> GetMessage(int id) const;
    float GetTime() const override { return NowTime; }
    void SetEventData(const CSceneEventData& data) { event_data.CopyFrom(data); }
    CSceneEventData& GetEventData() { return event_data; }
    void SetRecallFlag(int flag) { RecallFlag = flag; }
    int GetRecallFlag() const { return RecallFlag; }
    void SetEncountFlag(bool flag) { encount_flag = flag; }
    bool GetEncountFlag() const { return encount_flag; }
    void SetExitFlag(bool flag) { ExitFlag = flag; }
    bool GetExitFlag() const { return ExitFlag; }
    void DefaultCharaSndDist(int id);

    /// The time of day in hours.
    float NowTime = 0.0f;
    CSceneEventData event_data;
    int RecallFlag = 0;
    KX_CTRL m_ControlMode = KX_CTRL_MAIN;
    int sub_npc_num = 0;
    bool encount_flag = true;
    bool ExitFlag = false;
};

}  // namespace kx
