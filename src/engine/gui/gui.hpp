#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {
class UIAtlas;
class UIFont;
}  // namespace engine

/// The immediate-mode interface of the developers' screens. A `gui::Drawer` draws its controls in `OnGui`, which runs
/// once a frame after the cameras have drawn; a control's rectangle is in screen pixels from the top left. A button
/// answers true in the frame in which a touch that began on it ends on it; a repeat button in every frame in which it
/// is held. Only a touch that went down while the interface stood on the screen reaches it: one that was already down
/// when a pass came up, or went down in the frame of its first picture, is left to what lay there before until it
/// ends. The pass runs undrawn too, so that its controls can be read and pressed without a display.
namespace engine::gui {

class Drawer : public Component {
public:
    Drawer();

    /// Drawers of a higher depth draw first, so that a lower one lies over them.
    int depth = 0;

private:
    friend void RunPass();
    virtual void OnGui() = 0;
};

enum class Kind { Box, Label, Button, RepeatButton, TextField, TextArea };

/// A control as drawn in the last pass, where the matrix has put it.
struct Control {
    Kind kind;
    std::string text;
    Rect rect;
};

void Box(Rect rect, std::string_view text);
/// Fills the rectangle with a flat colour, under what follows. It is no control: it takes no touch, and the last pass
/// does not list it.
void Shade(Rect rect, Color color);
/// Draws a picture of the atlas over the rectangle as a sliced sprite draws it: its border at the atlas's size through
/// the matrix, its middle stretched. It lies over the flat shades and the interface's own controls and under the texts
/// in a typeface; it takes no touch, and the last pass does not list it. An unknown picture draws nothing.
void Sliced(Rect rect, const Link<UIAtlas>& atlas, std::string_view sprite, Color tint = kWhite);
void Label(Rect rect, std::string_view text);
bool Button(Rect rect, std::string_view text);
bool RepeatButton(Rect rect, std::string_view text);
/// Shows the text; the keyboard does not edit it, so it comes back as it was given.
std::string TextField(Rect rect, std::string_view text);
std::string TextArea(Rect rect, std::string_view text);

/// The tint of the following controls; white at the start of each drawer.
Color color();
void set_color(Color color);
/// The transform of the following rectangles, translation and scale; the identity at the start of each drawer.
const Mat4& matrix();
void set_matrix(const Mat4& matrix);
/// In pixels; 0 for the interface's own size. The start of each drawer resets it.
void set_fontSize(int pixels);
/// The typeface of the following texts, at the size set; none for the interface's own pixel font. The start of each
/// drawer resets it. Texts in such a typeface lie over all that the pass draws, and a button's is centred in it.
void set_font(Link<UIFont> font);
/// The face of the following buttons; none for the interface's own. The start of each drawer resets it.
void set_buttonColor(std::optional<Color> face);
/// Pictures of the atlas as the face of the following buttons, sliced over each, the pressed one while a touch holds
/// it; an empty atlas for none. The start of each drawer resets it.
void set_buttonSprites(const Link<UIAtlas>& atlas, std::string normal, std::string pressed);

/// How wide the text is drawn on one line at the font size set, before the matrix: only inside a drawer's pass.
float TextWidth(std::string_view text);

/// The controls of the last pass, in the order in which they were drawn.
const std::vector<Control>& LastPass();
/// The button or repeat button of the last pass with this text; none without one.
std::optional<Rect> FindButton(std::string_view text);

/// Runs the pass of every running drawer. The frame calls it after the cameras, once `Register` has hung it there.
void RunPass();
void Register();

}  // namespace engine::gui
