#pragma once

#include <string>
#include <vector>

#include "effect/particle/effect_ctrl.hpp"

namespace kx {

/// Starts up to eight controllers, in turn or one alone, and steps their particles. It does nothing without its tables.
class CEffectManager : public engine::Linkable {
public:
    static constexpr int CEM_EFFCTL_MAX = 8;

    void Initialize();
    void EntryEffCtrls(std::vector<CEffect> particles, std::vector<CEffectCtrl> controllers);
    /// The sizes that a text asks for. No more than the tables hold are ever used.
    void SetEffectNums(int particles, int controllers) { m_eff_num = particles, m_effc_num = controllers; }
    void SetName(std::string_view text) { name = text; }
    const std::string& GetName() const { return name; }
    void SetImgName(std::string_view text) { m_img_name = text; }
    /// 0, or 1 when there is no room.
    int EnterEffectCtrl(const CEffectCtrl& controller, std::string_view controllerName);
    /// The frames between the start of the controller before and this one's. An index without one is ignored.
    void SetWaitFrame(int index, int frames);

    void Run();
    // Each once a frame.
    void Ctrl();
    void Step(float step);

    std::span<CEffect> particles();
    std::span<CEffectCtrl> controllers();

    int m_eff_num = 0, m_effc_num = 0;
    bool m_used = false;
    /// The one controller to run, or -1 for all.
    int m_run_no = -1;
    std::array<std::string, CEM_EFFCTL_MAX> m_eff_name;
    std::string m_img_name;

private:
    bool HasTables() const { return !m_eff.empty() && !m_effc.empty(); }
    void Start(int index);

    std::string name;
    std::vector<CEffect> m_eff;
    std::vector<CEffectCtrl> m_effc;
    bool m_run_flag = false;
    int m_run_cnt = 0, m_next_run_no = 0;
    std::array<int, CEM_EFFCTL_MAX> m_waitfrm{};
};

}  // namespace kx
