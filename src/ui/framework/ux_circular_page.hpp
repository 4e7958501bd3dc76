#pragma once

#include "engine/ui/tweens.hpp"
#include "port/types.hpp"

namespace kx {

enum class PAGE_MOVE_MODE { BringInForward, BringInBack, DismissForward, DismissBack };

/// One of the panels that a circular list slides in and out.
class UxCircularPage : public engine::Component {
public:
    static constexpr int PAGE_MOVE_MODE_NUM = 4;

    static void Describe(engine::Class<UxCircularPage>& c);
    static int CompareIndices(const UxCircularPage& a, const UxCircularPage& b) { return a.index - b.index; }

    /// False for a value that is no mode.
    bool StartTransition(PAGE_MOVE_MODE moveMode);
    void PlayTween(PAGE_MOVE_MODE moveMode);
    /// Each tween's finish message leads here.
    void TransitionCompleted();

    int index = 0;  ///< its place in the ring
    bool deactivateAllOnDismiss = false;
    bool tweenImmediate = false;
    PAGE_MOVE_MODE lastMoveMode = PAGE_MOVE_MODE::BringInForward;
    std::vector<Link<engine::Object>> pageContext;                              ///< its children at its start
    std::array<Link<engine::TweenPosition>, PAGE_MOVE_MODE_NUM> tweenPageMove;  ///< by PAGE_MOVE_MODE

private:
    void OnStart() override;

    bool isDismissed() const {
        return lastMoveMode == PAGE_MOVE_MODE::DismissForward || lastMoveMode == PAGE_MOVE_MODE::DismissBack;
    }
};

}  // namespace kx
