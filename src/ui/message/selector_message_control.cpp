#include "ui/message/selector_message_control.hpp"

#include "app/field/kx_draw.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "engine/render/camera.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/debug.hpp"
#include "text/message.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx {
namespace {

Link<MessageWindowControl> WindowControl() {
    const auto manager = MessageWindowManager::Instance();
    return manager ? manager->Controller() : nullptr;
}

// Where the main camera's picture holds the controlled character and the one he talks to in the running talk: the box
// round each body, in pixels from the lower left. None for a body of which a corner lies behind the camera.
std::vector<engine::Rect> SpeakersOnScreen() {
    std::vector<engine::Rect> boxes;
    const Link<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return boxes;
    kxCScene& scene = mloop::GetMainScene();
    for (const int id : {scene.GetControlCharaID(), kx_draw::TalkPartner(scene)}) {
        const Ref<CCharacter2> chara = id >= 0 && id < CScene::CharaNum ? scene.GetCharacter(id) : nullptr;
        const auto body = chara && chara->stageCharacter ? chara->stageCharacter->DrawnBounds() : std::nullopt;
        if (!body) continue;
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        bool before = true;
        for (int corner = 0; corner < 8 && before; ++corner) {
            const Vec3 world((corner & 1 ? body->max() : body->min()).x, (corner & 2 ? body->max() : body->min()).y,
                             (corner & 4 ? body->max() : body->min()).z);
            const Vec3 point = camera->WorldToScreenPoint(world);
            before = point.z > 0.0f;
            low = glm::min(low, Vec2(point));
            high = glm::max(high, Vec2(point));
        }
        if (before) boxes.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
    }
    return boxes;
}

}  // namespace

SelectorMessageControl::SelectorMessageControl(SelectorType type, MessageControlHandle before)
    : _beforeCtrl(std::move(before)) {
    Debug::Assert(_beforeCtrl);
    set_Type(type);
}

void SelectorMessageControl::set_Type(SelectorType type) {
    if (type == _type) return;
    if (_type != SelectorType::Invalid || type != SelectorType::Button2) {
        Debug::Assert(false);
        return;
    }
    _type = type;
    const auto window = GetMessageWindow();
    if (!window) return;
    window->set_WindowStyle(MessageWindow::Style::MessageWithSelect2);
    // The message engine cleared the count for the choice's own text, which is never shown: the question on show
    // stays whole while it is answered, so that the buttons come.
    window->set_DrawCount(MessageWindow::DRAW_COUNT_MAX);
    // A talk's question stands over the two who speak, whom its view films in the middle of the picture: its answers
    // leave them in sight.
    window->KeepSelectorsClearOf(SpeakersOnScreen);
}

Link<MessageWindow> SelectorMessageControl::GetMessageWindow() const {
    const auto control = WindowControl();
    Debug::Assert(control && control->WindowControl());
    return control ? control->WindowControl() : nullptr;
}

void SelectorMessageControl::set_Owner(Link<CMessage> owner) {
    if (owner == Owner()) return;
    BasicMessageControl::set_Owner(owner);
    if (const auto control = WindowControl()) control->Selector = owner;
}

bool SelectorMessageControl::IsOpened() const {
    const auto control = WindowControl();
    return control && control->IsOpened();
}

void SelectorMessageControl::Close() {
    const auto pad = FieldGUIManager::GUIPad();
    if (pad && pad->isTalkCancelBlock) pad->SetCenterEnableAtTalkCancelBlock(true, true);
    const auto owner = Owner();
    if (!owner) return;
    // The owner's handle keeps this control alive until the call ends, though the owner lets go of it.
    const MessageControlHandle self = owner->Control();
    owner->SetControl(_beforeCtrl);
    set_Owner(nullptr);
}

bool SelectorMessageControl::IsDispFrame() const {
    const auto control = WindowControl();
    return control && control->IsDispFrame();
}

float SelectorMessageControl::GetTextWidth(std::u16string_view text) const {
    const auto control = WindowControl();
    return control ? control->GetTextWidth(text) : 0.0f;
}

bool SelectorMessageControl::IsCenteringLabel() const {
    const auto control = WindowControl();
    return control && control->IsCenteringLabel();
}

}  // namespace kx
