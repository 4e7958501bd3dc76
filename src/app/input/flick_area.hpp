#pragma once

#include <functional>

#include "app/input/game_input_manager.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_touch.hpp"

namespace kx {

using engine::UIFlickDir;

/// Recognises a quick swipe that begins and ends in a rectangle. It reads GameInputManager instead of catching touches,
/// so the buttons under it still work. The rectangle comes from its object's box collider, which it then destroys.
class FlickArea : public NoColliderInput {
public:
    /// The alchemy pot's screens place their areas by another rule.
    static inline bool AlchemyFlickMode = false;

    static void Describe(engine::Class<FlickArea>& c);

    /// Whether a flick ended in this frame, and its direction.
    bool IsFlick(UIFlickDir& dir) const;
    void Clear();
    /// Forgets a touch that is under way.
    void ClearInputStatus() { _isWaitPress = true; }
    void SetOnFlickDelegate(std::function<void(UIFlickDir)> callback) { onFlickFunc = std::move(callback); }
    /// For an area that moves.
    void SetFlickAreaUpdate(bool everyFrame) { enableAreaUpdate = everyFrame; }
    /// Switches judging on or off.
    void SetFlickCollider(bool judge);

    /// In real pixels.
    Rect AreaRect() const { return _areaRect; }
    void OffsetPosition(float x, float y);

    void StartFlickArea();
    /// Reads the box.
    void InitRectArea();
    /// Works the rectangle out from what was read and from where the object is.
    void UpdateRectArea();

    virtual bool CheckContainsPos(Vec2 position) const { return _areaRect.Contains(position); }
    /// The shortest flick in pixels, and the longest in real seconds.
    virtual float GetFlickLength() const;
    virtual float GetFlickSec() const;
    virtual bool IsMirrored() const { return false; }
    virtual void MirrorFlickArea() {}
    /// True when the box was changed.
    virtual bool UpdateFlickAreaCollider() { return false; }

    bool disableUseFlick = false;

protected:
    void Step(bool mustEndInside);

    Link<engine::BoxCollider> _flickArea;
    bool enableColliderUpdate = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Judge(Vec2 end);

    bool _isWaitPress = true;
    bool _isFlick = false;
    UIFlickDir _flickDir = UIFlickDir::None;
    Vec2 _startPos;
    float _startTime = 0.0f;
    Rect _areaRect;
    std::function<void(UIFlickDir)> onFlickFunc;
    // The box in the object's own units.
    float orgX = 0.0f, orgY = 0.0f, orgWidth = 0.0f, orgHeight = 0.0f;
    bool enableAreaUpdate = false;
    bool enableJudge = true;
};

/// The flick tab's area: any short, slow swipe that begins in it counts. It keeps its box, which comes from a table.
class FlickTabArea : public FlickArea {
public:
    struct BoxParam {
        static void Describe(engine::Class<BoxParam>& c);

        Vec3 center, size;
    };

    static constexpr int kClosedBox = 0, kOpenBox = 1;
    static constexpr float tabAreaFlickLength = 5.0f;
    static constexpr float tabAreaFlickSec = 9999.0f;

    static void Describe(engine::Class<FlickTabArea>& c);

    bool IsMirror() const { return mirrorFlag; }
    void set_IsMirror(bool mirror);
    /// Takes that box of the table in the next frame.
    void SetFlickAreaCollider(int index);

    float GetFlickLength() const override { return tabAreaFlickLength; }
    float GetFlickSec() const override { return tabAreaFlickSec; }
    bool IsMirrored() const override { return mirrorFlag; }
    void MirrorFlickArea() override;
    bool UpdateFlickAreaCollider() override;

private:
    void OnStart() override;
    void OnUpdate() override { Step(false); }

    std::vector<BoxParam> colliderTable;
    bool mirrorFlag = false;
    int requestIndex = kClosedBox;
    int currentIndex = -1;
};

}  // namespace kx
