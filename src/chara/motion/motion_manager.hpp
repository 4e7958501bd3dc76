#pragma once

#include "chara/motion/motion_control.hpp"

namespace kx {

class StageCharacter;

/// One motion control for each part of a model. `motion::MOTION_PARTS_TOP` selects the first part.
/// An operation on an absent part does nothing, and gives 0, false or nothing.
class CMotionManager {
public:
    using Node = Ref<CList<CMotionControl>>;

    int ID = -1;

    void InitMotionManager() { *this = {}; }
    /// Without a stack `dst` shares the controls, and so plays along. With one it gets idle controls of its own.
    void Copy(CMotionManager& dst, const mgCStack* stack) const;

    // Parts and their data

    /// The part's control, made if need be.
    Ref<CMotionControl> NewMotionCtrl(int parts_id, DELETE_KEY del_key);
    /// Null when the part already has that data id.
    Ref<CMotionData> CreateMotionData(int parts_id, int data_id, DELETE_KEY del_key);
    void AddList(Node node) { Append(PartsMotion, std::move(node)); }
    void RemoveList(Node node) { Unlink(PartsMotion, std::move(node)); }

    const Node& GetList() const { return PartsMotion; }
    bool IsEnableData() const { return PartsMotion != nullptr; }
    Node SearchMotionCtrlList(int parts_id) const;
    Ref<CMotionControl> SearchMotionCtrl(int parts_id) const;
    Ref<CMotionData> SearchMotionData(int parts_id, int data_id) const;
    /// The first motion of that name, and where it is.
    Ref<MOTION_KEY> SearchMotionKeyInfo(std::string_view name, int& parts_id, int& data_id);
    /// In the first part; without a data id, in its first data.
    std::optional<std::string> GetMotionName(int motion_id) const;
    std::optional<std::string> GetMotionName(int data_id, int motion_id) const;

    void GetStart() { m_pGetNow = PartsMotion; }
    Ref<CMotionControl> Get(int& parts_id) { return TakeNext(m_pGetNow, parts_id); }
    void GetEnd() { m_pGetNow = nullptr; }

    // Deleting. The first four return how many data were removed.

    int DeleteMotion(DELETE_KEY del_key);
    int DeleteMotionDataID(int data_id);
    int DeletePartsMotion(int parts_id, DELETE_KEY del_key);
    int DeletePartsMotionAtDataID(int parts_id, int data_id);
    int DeleteAllMotion();
    int DeleteAllMotion(int parts_id);
    /// Takes the clips of that data's motions out of the engine-side model.
    int DeleteStageAnimationClip(int data_id, StageCharacter* stage_character) const;

    // Requests

    void SetPartsMotion(int parts_id, int data_id, std::string_view name, MTN type);
    void SetPartsMotion(int parts_id, int data_id, int motion_id, MTN type);
    void SetPartsMotion(int parts_id, std::string_view name, MTN type);
    void SetAllMotion(int data_id, std::string_view name, MTN type);
    void SetAllMotion(int data_id, int motion_id, MTN type);
    void SetAllMotion(std::string_view name, MTN type);
    /// A motion of each part's first data.
    void SetAllMotionID(int motion_id, MTN type);

    // The time lines

    void StepMotion(float step);
    void ResetMotion();
    void SetPartsMotionRate(int parts_id, float rate);
    void SetAllMotionRate(float rate);
    float GetPartsMotionRate(int parts_id) const;
    float GetAllMotionRate() const { return GetPartsMotionRate(motion::MOTION_PARTS_TOP); }
    void SetChangeStep(int parts_id, float s);
    float GetChangeStep(int parts_id) const;
    void ExchgStep(int parts_id, float value, int mode);
    float GetStepRate(int parts_id) const;

    MTN_ST GetNowMotionStatus(int parts_id) const;
    bool CheckMotionEnd(int parts_id) const { return GetNowMotionStatus(parts_id) == MTN_ST_END; }
    bool CheckMotionNot(int parts_id) const;
    /// Without the part, `info` is that of an idle one.
    bool GetNowMotion(int parts_id, CMotionControl::MotionKeyInfo& info) const;
    /// None without the part or a request.
    std::optional<std::string> GetRequestedMotionName(int parts_id) const;
    void GetNowMotionInfo(int parts_id, CMotionControl::MotionInfo& info) const;
    int DriveCameraMotion(int camera_id, mgCCamera* camera) const;

private:
    template <class Action>
    void ForEachPart(Action action) const {
        for (const auto* node = PartsMotion.get(); node; node = node->next.get()) action(*node->data);
    }

    Node PartsMotion, m_pGetNow;
};

}  // namespace kx
