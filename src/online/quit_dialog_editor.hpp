#pragma once

#include <map>
#include <string>

#include "engine/gui/gui.hpp"
#include "engine/scene/object.hpp"

namespace kx {

/// The quit question drawn in the game's own window with the immediate-mode interface, for a machine whose platform
/// has no dialog at the device's scale (the desktop): at the screens' scale, in their letters, window and buttons once
/// they are loaded, and in their windows' colours before. It answers as that dialog does: its target gets "OnPositive",
/// "OnNegative" or "OnCancel" with the dialog's id in decimal. Escape, pressed and released while it is open, cancels
/// it.
class QuitDialogEditor : public engine::gui::Drawer {
public:
    enum class InputType { Cancel = 0, Positive = 1, Negative = 2, Num = 3 };
    enum InputBit { Cancel = 1, Positive = 2, Negative = 4 };

    /// How a text of the dialog is drawn, in the pixels of a 640 x 960 screen.
    struct Style {
        int fontSize = 0;
        engine::Color color = engine::kWhite;
    };

    static void Describe(engine::Class<QuitDialogEditor>& c);

    /// Makes the one instance, on an object that outlives scene changes, when there is none.
    static void Create();
    static void Destroy();
    /// Opens the dialog and returns its id.
    static int OpenQuitDialog();
    static void CloseQuitDialog(int id);
    static void SetLabel(std::string title, std::string msg, std::string pos, std::string neg);
    static void SetTargetObject(engine::Object* obj);
    /// One pass of the dialog while it is open: the answer chosen in the last pass, the dialog, the Escape key.
    static void Draw();

    static inline engine::Link<QuitDialogEditor> quitDialogInstance;
    static inline std::string labelTitle, labelMessage, labelPositive, labelNegative;
    static inline engine::Link<engine::Object> sendObject;
    static inline bool openDialog = false;
    static inline int recordID = -1;
    static inline int buttonCnt = 0;
    static inline bool inputEnable = false;
    static inline int BitType = 0;
    static inline Style labelStyleState{0, engine::kWhite};
    static inline Style titleStyle{56, engine::kWhite};
    static inline Style msgStyle{36, engine::kWhite};
    static inline Style btnStyle{40, engine::kWhite};

    int uniqueIDCount = 0;
    /// The open dialogs by id, with the real time at which each opened.
    std::map<int, float> dialogMap;

private:
    void OnGui() override;
    void OnDestroy() override;

    static void ControlInput();
    static void DrawDialog();
    static void ContrlCancelInput();
    static void Answer(InputType type);

    // Only a press of Escape made while the dialog is open cancels it, not the release of the press that opened it.
    static inline bool escapePressedWhileOpen = false;
};

}  // namespace kx
