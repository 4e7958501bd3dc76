#pragma once

#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace engine {
class Camera;
}

namespace kx {

/// The battle screens' request box: the battle posts one request, carried out in the box's next update. A second
/// post before that replaces the first.
class BattleGUIController : public engine::Component {
public:
    enum class Req : int {
        None = 0,
        StartBattleGUI = 1,
        EndBattleGUI = 2,
        StartAppearEnemy = 3,
        StartBattleMenu = 4,
        ReturnBattleMenuTop = 5,
        StartSkillPointDivideUp = 6,
        EndSkillPointDivideUp = 7,
        ReturnBattleGUITop = 8,
    };

    static void Describe(engine::Class<BattleGUIController>& c);

    /// The first box made; null without one.
    static Link<BattleGUIController> Get() { return instance; }
    /// Always true.
    bool Request(Req req);
    /// The message window can be used.
    static bool IsAllGUILoaded();
    /// Carries out the pending request, if any.
    void UpdateBase();

    Link<engine::Camera> guiCamera;
    Req requestNextStatus = Req::None;
    bool isReq = false;

private:
    void OnCreate() override;
    void OnUpdate() override { UpdateBase(); }
    void OnDestroy() override;

    static inline Link<BattleGUIController> instance;
};

}  // namespace kx
