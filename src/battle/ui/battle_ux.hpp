#pragma once

#include "app/ux_root.hpp"
#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace kx {

/// The root of the battle's screens. Once the message window can be used it becomes the application's interface
/// root; a newer root replaces an older one.
class BattleUx : public engine::Component, public IUxRoot {
public:
    static void Describe(engine::Class<BattleUx>& c);

    /// A battle interface root exists.
    static bool IsValid();
    bool IsAlready() const override;
    /// Gives the message window back and destroys the root's object.
    void Destroy() override;

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(WaitForScreens()); }
    void OnDestroy() override;
    engine::Routine WaitForScreens();

    static inline Link<BattleUx> _instance;
};

}  // namespace kx
