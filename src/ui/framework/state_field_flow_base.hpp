#pragma once

#include "ui/framework/color_changer.hpp"
#include "ui/framework/state_flow_base.hpp"
#include "ui/framework/ux_ui_panel_manager.hpp"

namespace kx {

/// What StateFieldFlowBase does to the rest of the game; apart, so that the template needs none of their headers.
namespace field_flow {

/// The input of the menu background camera, and the talk balloons.
void EnableFieldCameras(bool enable);
void EnablePanels(std::span<const FieldUIPanelManager::FieldPanelIndex> panels, bool sw, const std::string& flowName);
void DimWidgets(const Ref<ColorChanger>& colorChanger);
void Dim(const Ref<ColorChanger>& colorChanger);
void Undim(const Ref<ColorChanger>& colorChanger);
void ForgetOutsideColor();
/// Takes or releases one input lock, always with a log line.
void SetInputLock(bool lock, const std::string& flowName);
bool IsActiveKey(std::string_view keyname);

}  // namespace field_flow

/// The base of every screen that opens over the walking field. A screen's Describe begins with
/// `c.Base<StateFieldFlowBase>()`.
template <class TClass, class TStatus>
class StateFieldFlowBase : public StateFlowBaseTemplate<TClass, TStatus> {
public:
    static void Describe(engine::Class<StateFieldFlowBase>& c) {
        c.template Base<StateFlowBase>();
        c.Field("targetPanelIndex", &StateFieldFlowBase::targetPanelIndex);
    }

    // Not counted: one End gives the cameras back, however many flows began.
    void Begin() override {
        StateFlowBase::Begin();
        field_flow::EnableFieldCameras(false);
    }
    void End() override {
        StateFlowBase::End();
        field_flow::EnableFieldCameras(true);
    }

    // Counted: the screen is dimmed while any request is outstanding.
    void DownScreenBrightness() override {
        if (brightnessCount == 0) field_flow::Dim(colorChanger);
        ++brightnessCount;
    }
    /// Dims the widgets that have appeared since.
    void AddDownScreenBrightness() override {
        if (brightnessCount > 0) field_flow::DimWidgets(colorChanger);
    }
    void ResetScreenBrightness() override {
        if (brightnessCount == 1) ResetScreenBrightnessProcess();
        if (brightnessCount > 0) --brightnessCount;
    }
    void ForceResetScreenBrightness() override {
        if (brightnessCount > 0) ResetScreenBrightnessProcess();
        brightnessCount = 0;
    }

    std::vector<FieldUIPanelManager::FieldPanelIndex> targetPanelIndex;

protected:
    void EnableUIPanel(bool sw) override { field_flow::EnablePanels(targetPanelIndex, sw, this->object().name); }
    void OnDestroyInner() override {
        UIDebug::Log(this->object().name, ":OnDestroyInner()_StateFieldFlowBase");
        if (UIDebug::IsMeasuresMemoryLeak()) field_flow::ForgetOutsideColor();
    }

    virtual void LockInputFieldFlow() { field_flow::SetInputLock(true, this->object().name); }
    virtual void UnlockInputFieldFlow() { field_flow::SetInputLock(false, this->object().name); }

    // A screen that has handed a command to the command menu waits until that reaches its key, then branches.
    virtual std::string GetTargetActiveKey() { return {}; }
    virtual bool WaitFlowSync(std::string_view keyname) { return field_flow::IsActiveKey(keyname); }
    virtual void BranchFlow() {}

    Ref<ColorChanger> colorChanger = MakeRef<ColorChanger>();
    int brightnessCount = 0;

private:
    void ResetScreenBrightnessProcess() { field_flow::Undim(colorChanger); }
};

}  // namespace kx
