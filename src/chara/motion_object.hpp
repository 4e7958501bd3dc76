#pragma once

#include "chara/motion/motion_manager.hpp"
#include "port/frame/model_object.hpp"

namespace kx {

/// A model that plays motions. It keeps their time line, and passes requests on to its engine-side model, which poses.
/// What names no part is about the first one.
class CMotionObject : public CModelObject {
public:
    CMotionManager MotionMngr;

    void InitMotionObject();
    void InitObject() override { InitMotionObject(); }
    void Copy(CMotionObject& obj, const mgCStack* stack) const;
    CMotionManager& GetMotionManager() { return MotionMngr; }
    const CMotionManager& GetMotionManager() const { return MotionMngr; }

    /// The time line takes the request in the next step. An unknown motion changes nothing.
    void SetMotion(std::string_view name, MTN type = MTN::PLAY);
    void SetMotion(int motion_id, MTN type = MTN::PLAY);
    virtual void ResetMotion() { MotionMngr.ResetMotion(); }
    /// In game frames.
    void StepMotion(float step);
    void DriveMotion();
    void DriveCameraMotion(int camera_id, mgCCamera* camera);

    /// Without motion parts both are false.
    bool CheckMotionEnd() const { return MotionMngr.CheckMotionEnd(motion::MOTION_PARTS_TOP); }
    bool CheckMotionNot() const { return MotionMngr.CheckMotionNot(motion::MOTION_PARTS_TOP); }
    MTN_ST GetNowMotionStatus() const { return MotionMngr.GetNowMotionStatus(motion::MOTION_PARTS_TOP); }
    /// During a change, still the motion that is being left.
    std::optional<std::string> GetNowMotionName() const;
    /// The motion that a `SetMotion` of this frame asked for, which the character plays from its next step on.
    std::optional<std::string> GetRequestedMotionName() const {
        return MotionMngr.GetRequestedMotionName(motion::MOTION_PARTS_TOP);
    }

    /// From 0 to 1 through the motion.
    void SetNowMotionRate(float w);
    float GetNowMotionRate() const { return MotionMngr.GetAllMotionRate(); }
    void SetNowFrameWeight(float w) { SetNowMotionRate(w); }
    float GetNowFrameWait() const { return GetNowMotionRate(); }

    void SetChangeStep(float s) { MotionMngr.SetChangeStep(motion::MOTION_PARTS_TOP, s); }
    /// `flag` is one of `motion::MTN_STEP_`. A step of 0.5 plays the engine's clip at its own speed.
    void ExchgStep(int parts_id, float s, int flag);
    void ExchgStep(float s, int flag) { ExchgStep(motion::MOTION_PARTS_TOP, s, flag); }
    void SetStep(float s) { ExchgStep(s, motion::MTN_STEP_EXCHG); }

private:
    virtual StageCharacter* stageModel() const { return nullptr; }
};

}  // namespace kx
