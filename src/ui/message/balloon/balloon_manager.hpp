#pragma once

#include <array>

#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

class TalkBalloonWindow;

/// The pool of balloon windows: 8 sets of a copy of each of the 4 templates, made as children of its object when it is
/// created, and the test of which balloons are on the 640 x 960 screen.
class BalloonManager : public engine::Component {
public:
    static constexpr int BALLOON_MAX = 8;
    static constexpr int TEMPLATE_NUM = 4;
    // The templates: talk balloon active and normal, other balloon normal and active.
    static constexpr int TalkActive = 0, TalkNormal = 1, OtherNormal = 2, OtherActive = 3;

    struct TargetSet {
        std::array<Link<engine::Object>, TEMPLATE_NUM> target;
    };

    static void Describe(engine::Class<BalloonManager>& c);

    /// Null without one.
    static engine::Link<BalloonManager> Get() { return instance; }

    /// Touchable balloons on screen that a tap anywhere may press.
    int GetBalloonInScreenNum() const;
    /// Templates and copies that are active in the scene.
    int GetTotalBalloonNum() const;
    /// A window of the set is on screen, and its slot reacts to a tap anywhere.
    bool IsBalloonInScreenAnyTouch(int index) const;
    Link<TalkBalloonWindow> Window(int set, int kind) const;

    std::array<Link<engine::Object>, TEMPLATE_NUM> target;
    std::array<TargetSet, BALLOON_MAX> targetSet;
    /// The screen in the manager's space; the high edges lie outside.
    engine::Rect inScreen{-320.0f, -480.0f, 640.0f, 960.0f};

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool IsInScreen(const engine::Object* window) const;
    bool IsTouchable(const engine::Object* window) const;

    bool lastInScr = false;
    static inline engine::Link<BalloonManager> instance;
};

}  // namespace kx
