/*
 * Recognises swipes by polling the last touch position each frame. At start the box collider is
 * read into orgX to orgHeight, and from these UpdateRectArea works out the screen rectangle, so
 * InitRectArea has to run before it. Step then follows a touch from press to release and hands it
 * to Judge, which sets the result that IsFlick reports. FlickTabArea uses the same path but keeps
 * its box and can swap it.
 */
#include "app/input/flick_area.hpp"

#include "app/input/touch_input_event_base.hpp"
#include "engine/ui/ui_camera.hpp"
#include "port/const_def.hpp"

namespace kx {

void FlickArea::Describe(engine::Class<FlickArea>& c) {
    c.Field("flickArea", &FlickArea::_flickArea);
    c.Field("disableUseFlick", &FlickArea::disableUseFlick);
    c.Field("enableAreaUpdate", &FlickArea::enableAreaUpdate);
}

bool FlickArea::IsFlick(UIFlickDir& dir) const {
    dir = _flickDir;
    return _isFlick;
}

void FlickArea::Clear() {
    _isFlick = false;
    _flickDir = UIFlickDir::None;
}

// Step returns before its own Clear while judging is off, so without this one an old flick would
// go on being reported.
void FlickArea::SetFlickCollider(bool judge) {
    if (std::exchange(enableJudge, judge) != judge) Clear();
}

// The shift lasts until UpdateRectArea next works the rectangle out anew.
void FlickArea::OffsetPosition(float x, float y) {
    _areaRect.x += x;
    _areaRect.y += y;
}

float FlickArea::GetFlickLength() const { return ConstDef::GetScreenWidth() * 0.125f; }
float FlickArea::GetFlickSec() const { return engine::UICamera::flickSec; }

void FlickArea::StartFlickArea() {
    if (!_flickArea) _flickArea = object().Get<engine::BoxCollider>();
    // A newly loaded box has to be mirrored before InitRectArea reads its centre.
    if (UpdateFlickAreaCollider() && IsMirrored()) MirrorFlickArea();
    InitRectArea();
    UpdateRectArea();
}

// Turns centre and size into a corner: centre 10 and width 40 give orgX -10.
void FlickArea::InitRectArea() {
    orgWidth = _flickArea->size.x;
    orgHeight = _flickArea->size.y;
    orgX = _flickArea->center.x - orgWidth * 0.5f;
    orgY = _flickArea->center.y - orgHeight * 0.5f;
}

void FlickArea::UpdateRectArea() {
    using namespace TouchInputEventBase;
    const Vec3 offset = object().localPosition() + (AlchemyFlickMode ? object().position() : Vec3());
    _areaRect =
        ConvertBaseToRealRect(ConvertAxisGUIToStage(Rect{orgX + offset.x, orgY + offset.y, orgWidth, orgHeight}));
}

void FlickArea::OnStart() {
    StartFlickArea();
    _flickArea->Destroy();
}

void FlickArea::OnUpdate() {
    if (EnableInput() && !disableUseFlick) Step(true);
}

void FlickArea::Step(bool mustEndInside) {
    if (!enableJudge) return;
    // Clearing here makes a flick last for one Step.
    Clear();
    const bool newBox = enableColliderUpdate && UpdateFlickAreaCollider();
    if (newBox && IsMirrored()) MirrorFlickArea();
    if (newBox) InitRectArea();
    if (newBox || enableAreaUpdate) UpdateRectArea();

    const Link<GameInputManager> input = GameInputManager::Get();
    if (!input) return;
    const Vec2 position = input->GetLastTouchPos();
    // A touch that slides in from outside also counts, starting at the first position seen inside.
    if (_isWaitPress && input->IsAnywherePress() && CheckContainsPos(position)) {
        _startPos = position;
        _startTime = engine::clock::RealTime();
        _isWaitPress = false;
    } else if (!_isWaitPress && !input->IsAnywherePress()) {
        // Re-armed before the end position is tested, so a release outside doesn't block the next
        // touch.
        _isWaitPress = true;
        if (!mustEndInside || CheckContainsPos(position)) Judge(position);
    }
}

void FlickArea::Judge(Vec2 end) {
    const Vec2 swipe = end - _startPos;
    if (glm::length(swipe) < GetFlickLength() || engine::clock::RealTime() - _startTime > GetFlickSec()) return;
    // Clockwise from straight up, in eighths of a turn that are centred on each direction.
    const float degrees = glm::degrees(std::atan2(swipe.x, swipe.y)) + 22.5f;
    // A swipe straight right is 90 degrees, 112.5 with the offset, and gives 2; straight left is
    // -67.5, wrapped to 292.5, and gives 6. The remainder catches a tiny negative angle that
    // rounds up to 360.
    _flickDir = static_cast<UIFlickDir>(engine::ToInt((degrees < 0.0f ? degrees + 360.0f : degrees) / 45.0f) % 8);
    _isFlick = true;
    // The copy stays alive even if the callback replaces onFlickFunc while it runs.
    if (const auto callback = onFlickFunc) callback(_flickDir);
}

void FlickTabArea::BoxParam::Describe(engine::Class<BoxParam>& c) {
    c.Field("center", &BoxParam::center);
    c.Field("size", &BoxParam::size);
}

void FlickTabArea::Describe(engine::Class<FlickTabArea>& c) {
    c.Base<FlickArea>();
    c.Field("colliderTable", &FlickTabArea::colliderTable);
}

void FlickTabArea::OnStart() { StartFlickArea(); }

void FlickTabArea::set_IsMirror(bool mirror) {
    // Mirroring flips a sign, so repeating it for an unchanged value would undo it.
    if (std::exchange(mirrorFlag, mirror) == mirror) return;
    MirrorFlickArea();
    // Before its start it has no box yet, and will read it then.
    if (!_flickArea) return;
    InitRectArea();
    UpdateRectArea();
}

// Just notes the request; the index is checked when Step applies it.
void FlickTabArea::SetFlickAreaCollider(int index) {
    requestIndex = index;
    enableColliderUpdate = true;
}

void FlickTabArea::MirrorFlickArea() {
    for (const auto& box : object().GetAllInTree<engine::BoxCollider>(engine::Search::InactiveToo))
        box->center.x *= -1.0f;
}

bool FlickTabArea::UpdateFlickAreaCollider() {
    if (requestIndex == currentIndex) return false;
    // The request is used up even if the index is outside the table; the current box then stays.
    const int index = std::exchange(requestIndex, -1);
    enableColliderUpdate = false;
    if (!engine::HasIndex(colliderTable, index)) return false;
    // The table's centre is written unmirrored, so callers mirror it after a true result.
    _flickArea->center = colliderTable[index].center;
    _flickArea->size = colliderTable[index].size;
    currentIndex = index;
    return true;
}

}  // namespace kx
