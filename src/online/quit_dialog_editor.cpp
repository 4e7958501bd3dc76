#include "online/quit_dialog_editor.hpp"

#include <algorithm>

#include "engine/core/clock.hpp"
#include "engine/host/input.hpp"
#include "engine/host/screen.hpp"
#include "engine/ui/ui_atlas.hpp"
#include "port/debug.hpp"
#include "text/font/touch_gui_localization.hpp"
#include "ui/framework/ux_resource.hpp"

namespace kx {
namespace {

using engine::Rect;
namespace gui = engine::gui;

// The dialog's place on a screen of 640 x 960, which is fitted into the real one: the box stands in its middle.
constexpr float kLayoutWidth = 640.0f, kLayoutHeight = 960.0f;
// What the box holds keeps clear of its ornamented frame, as the words of the screens' windows do.
constexpr Rect kBoxRect{33.0f, 330.0f, 574.0f, 300.0f};
constexpr float kInset = 32.0f, kButtonGap = 12.0f;
constexpr float kInsideX = kBoxRect.x + kInset, kInsideWidth = kBoxRect.width - 2.0f * kInset;
constexpr float kButtonWidth = (kInsideWidth - kButtonGap) / 2.0f;
constexpr Rect kTitleRect{kInsideX, 355.0f, kInsideWidth, 76.0f};
constexpr Rect kMessageRect{kInsideX, 445.0f, kInsideWidth, 60.0f};
constexpr Rect kPositiveRect{kInsideX, 530.0f, kButtonWidth, 70.0f};
constexpr Rect kNegativeRect{kInsideX + kButtonWidth + kButtonGap, 530.0f, kButtonWidth, 70.0f};

// The question stands alone: what lies behind is darkened, and the box itself hides it. Once the screens' pictures are
// loaded the box is their window and the buttons theirs; before, flat shades of their colours.
constexpr std::string_view kScreensAtlas = "Ux/normalAtlas";
constexpr std::string_view kWindowSprite = "window", kButtonSprite = "button", kButtonPressedSprite = "button_pressed";
constexpr engine::Color kBehindShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kBoxShade{0.05f, 0.14f, 0.18f, 1.0f};
constexpr engine::Color kFrameShade{0.78f, 0.65f, 0.36f, 1.0f};
constexpr engine::Color kButtonFace{0.15f, 0.38f, 0.43f, 1.0f};
constexpr float kFrameWidth = 3.0f;

constexpr const char* kAnswerMessages[] = {"OnCancel", "OnPositive", "OnNegative"};  // by InputType
constexpr const char* kAnswerLogs[] = {"cancel ", "yes ", "no "};

engine::Link<engine::UIAtlas> ScreensAtlas() {
    if (!UxResource::Instance || !UxResource::Instance->IsLoaded(kScreensAtlas)) return {};
    const auto stored = UxResource::Instance->GetPrefabResource(kScreensAtlas);
    const auto atlas = stored ? stored->Get<engine::UIAtlas>() : nullptr;
    return atlas && atlas->GetSprite(kWindowSprite) && atlas->GetSprite(kButtonSprite) ? atlas : nullptr;
}

void FitLayout() {
    const float width = static_cast<float>(engine::screen::Width());
    const float height = static_cast<float>(engine::screen::Height());
    const float scale = std::min(width / kLayoutWidth, height / kLayoutHeight);
    engine::Mat4 matrix(1.0f);
    matrix[0][0] = matrix[1][1] = scale;
    matrix[3][0] = (width - kLayoutWidth * scale) / 2.0f;
    matrix[3][1] = (height - kLayoutHeight * scale) / 2.0f;
    gui::set_matrix(matrix);
}

// The style's size, made smaller where the text would not fit on one line of its rectangle.
void SetFont(const QuitDialogEditor::Style& style, std::string_view text, float width) {
    gui::set_fontSize(style.fontSize);
    const float needed = gui::TextWidth(text);
    if (needed > width) gui::set_fontSize(std::max(1, static_cast<int>(style.fontSize * width / needed)));
    gui::set_color(style.color);
}

}  // namespace

void QuitDialogEditor::Describe(engine::Class<QuitDialogEditor>& /*c*/) {}

void QuitDialogEditor::Create() {
    if (quitDialogInstance) return;
    const auto holder = engine::Object::Create("QuitDialogEditor");
    holder->survivesLoad = true;
    quitDialogInstance = holder->Add<QuitDialogEditor>();
    quitDialogInstance->depth = -100;  // over every other drawer
    quitDialogInstance->set_enabled(false);
    labelTitle = "Title";
    labelMessage = "Message";
    labelPositive = "Yes";
    labelNegative = "No";
}

void QuitDialogEditor::Destroy() {
    if (const auto instance = std::exchange(quitDialogInstance, nullptr)) instance->object().Destroy();
}

void QuitDialogEditor::OnDestroy() {
    if (quitDialogInstance != this) return;
    quitDialogInstance = nullptr;
    openDialog = false;
}

int QuitDialogEditor::OpenQuitDialog() {
    Create();
    QuitDialogEditor& self = *quitDialogInstance;
    const int id = ++self.uniqueIDCount;
    openDialog = true;
    recordID = id;
    buttonCnt = 0;
    inputEnable = false;
    BitType = 0;
    escapePressedWhileOpen = false;
    self.dialogMap[id] = engine::clock::RealTime();
    self.set_enabled(true);
    return id;
}

void QuitDialogEditor::CloseQuitDialog(int id) {
    if (!quitDialogInstance || quitDialogInstance->dialogMap.erase(id) == 0) return;
    openDialog = false;
    quitDialogInstance->set_enabled(false);
    Debug::Log("Count=", quitDialogInstance->dialogMap.size());
}

void QuitDialogEditor::SetLabel(std::string title, std::string msg, std::string pos, std::string neg) {
    labelTitle = std::move(title);
    labelMessage = std::move(msg);
    labelPositive = std::move(pos);
    labelNegative = std::move(neg);
}

void QuitDialogEditor::SetTargetObject(engine::Object* obj) { sendObject = obj; }

void QuitDialogEditor::OnGui() { Draw(); }

void QuitDialogEditor::Draw() {
    if (!openDialog) return;
    ControlInput();
    if (!openDialog) return;
    DrawDialog();
    ContrlCancelInput();
}

void QuitDialogEditor::ControlInput() {
    if (buttonCnt < 1) return;
    if (BitType & Cancel) return Answer(InputType::Cancel);
    if (BitType & Positive) return Answer(InputType::Positive);
    if (BitType & Negative) return Answer(InputType::Negative);
}

void QuitDialogEditor::DrawDialog() {
    inputEnable = buttonCnt < 1;
    gui::set_matrix(engine::Mat4(1.0f));
    gui::Shade({0.0f, 0.0f, static_cast<float>(engine::screen::Width()), static_cast<float>(engine::screen::Height())},
               kBehindShade);
    FitLayout();
    // In the screens' own letters, once they are loaded, so that the question reads as the game's.
    const auto font = TouchGUILocalization::Font();
    gui::set_font(font);
    gui::set_buttonColor(kButtonFace);
    // The screens' pictures lie under the texts of their letters, not under the interface's own.
    if (const auto atlas = font ? ScreensAtlas() : nullptr) {
        // The picture's lacquer lets a little through; under it, inside its rounded corners, the box is opaque.
        constexpr float kInside = 12.0f;
        gui::Shade({kBoxRect.x + kInside, kBoxRect.y + kInside, kBoxRect.width - 2.0f * kInside,
                    kBoxRect.height - 2.0f * kInside},
                   kBoxShade);
        gui::Sliced(kBoxRect, atlas, kWindowSprite);
        gui::set_buttonSprites(atlas, std::string(kButtonSprite), std::string(kButtonPressedSprite));
    } else {
        gui::Shade(kBoxRect, kFrameShade);
        gui::Shade({kBoxRect.x + kFrameWidth, kBoxRect.y + kFrameWidth, kBoxRect.width - 2.0f * kFrameWidth,
                    kBoxRect.height - 2.0f * kFrameWidth},
                   kBoxShade);
    }
    gui::set_fontSize(labelStyleState.fontSize);
    gui::set_color(labelStyleState.color);
    SetFont(titleStyle, labelTitle, kTitleRect.width);
    gui::Label(kTitleRect, labelTitle);
    SetFont(msgStyle, labelMessage, kMessageRect.width);
    gui::Label(kMessageRect, labelMessage);
    const auto button = [](Rect rect, const std::string& text, int bit) {
        SetFont(btnStyle, text, rect.width);
        if (gui::Button(rect, text) && inputEnable) {
            BitType |= bit;
            ++buttonCnt;
        }
    };
    button(kPositiveRect, labelPositive, Positive);
    button(kNegativeRect, labelNegative, Negative);
}

void QuitDialogEditor::ContrlCancelInput() {
    using engine::input::Key;
    if (engine::input::WasKeyPressed(Key::Escape)) escapePressedWhileOpen = true;
    if (engine::input::WasKeyReleased(Key::Escape) && escapePressedWhileOpen && inputEnable) {
        BitType |= Cancel;
        ++buttonCnt;
    }
}

void QuitDialogEditor::Answer(InputType type) {
    const int id = recordID;
    const auto index = static_cast<size_t>(type);
    Debug::Log(kAnswerLogs[index], id, ":", labelMessage);
    if (const auto target = sendObject) target->Send(kAnswerMessages[index], std::to_string(id));
    if (quitDialogInstance) {
        quitDialogInstance->dialogMap.erase(id);
        quitDialogInstance->set_enabled(false);
    }
    openDialog = false;
}

}  // namespace kx
