/*
 * Lays out the controls of all running drawers in one ImGui window over the whole screen, then
 * draws the result through the engine's immediate renderer. RunPass leads each frame: it feeds the
 * first touch in as the mouse, calls the drawers in order of depth, and hands ImGui's output to
 * Draw. Between the two, a control call sends its parts to three places: ImGui's draw list, the
 * sliced pictures and the typeface glyphs, which Draw paints in that order. One State holds these
 * lists, the look that the setters change and the touch being followed, so control calls make
 * sense only inside OnGui. The controls are listed while they are drawn and published when the
 * pass ends.
 */
#include "engine/gui/gui.hpp"

#include <imgui.h>

#include "engine/core/ref.hpp"
#include "engine/core/text.hpp"
#include "engine/host/input.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/immediate.hpp"
#include "engine/scene/frame.hpp"
#include "engine/ui/glyph_sheet.hpp"
#include "engine/ui/ui_atlas.hpp"
#include "engine/ui/ui_font.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace engine::gui {
namespace {

constexpr const char* kShader = "Hidden/DebugGui";
// The smallest time step given to ImGui, which does not accept a step of zero: a frame of 4 ms is
// passed on as about 16.7 ms.
constexpr float kLeastFrame = 1.0f / 60.0f;
constexpr float kFontPixels = 13.0f;  // the interface's own font

// A cell of a sliced picture: its corners in screen pixels from the top left, its texture's from the bottom left.
struct SlicedQuad {
    Ref<Texture> texture;
    // The low corner is the upper left on the screen, and uvLow belongs to it. As texture rows
    // count from the bottom, uvLow.y is the greater of the two v values.
    Vec2 low, high, uvLow, uvHigh;
    Color color;
};

struct State {
    bool made = false;
    std::vector<Link<Drawer>> drawers;
    // A pass fills drawing, and controls keeps the finished list, so a lookup made inside OnGui
    // still sees the pass before.
    std::vector<Control> controls, drawing;
    Color color = kWhite;
    Mat4 matrix{1.0f};
    float fontScale = 1.0f;
    Link<UIFont> typeface;
    std::optional<Color> buttonFace;
    Link<UIAtlas> buttonAtlas;
    std::string buttonSprite, buttonPressedSprite;
    // Numbers the controls of a pass, to keep the ImGui identities of equal labels apart.
    int serial = 0;
    // Starts at -2, because in frame 0 the frame before counts as -1 and must not be taken for one
    // that had a pass.
    int lastPass = -2;              // the frame of the last pass
    std::optional<int> touchTaken;  // the touch that went down while the interface was on the screen
    Ref<Texture> font;
    Ref<Material> material, glyphMaterial;
    UIGeometry glyphs;  // the pass's texts in a typeface, in screen pixels from the top left
    std::vector<SlicedQuad> sliced;
    // One material for each texture, made when a picture of it is first drawn, so that the
    // pictures of one atlas share it.
    std::map<const Texture*, Ref<Material>> slicedMaterials;
};

State& state() { return Immortal<State>(); }

ImU32 ToIm(Color c) { return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a}); }

void MakeContext() {
    State& s = state();
    if (std::exchange(s.made, true)) return;
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // With a file name here, ImGui would write its window settings and log to the working folder.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Asking for the pixels makes ImGui build its font atlas, which NewFrame needs even when
    // nothing is drawn. The pixels themselves are used only in Draw.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0.0f, 0.0f};
    style.WindowBorderSize = 0.0f;
}

/// The touch that began first stands for the mouse, if it went down while the last frame's picture showed the
/// interface. A finger already down when the interface came up was aimed at what lay there before: the interface sees
/// no mouse until it lifts, so that a question that opens under a tap is not answered by it.
void FeedInput() {
    State& s = state();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(screen::Width()), static_cast<float>(screen::Height())};
    io.DeltaTime = std::max(clock::RealDeltaTime(), kLeastFrame);
    // Must be read before lastPass is overwritten. With passes in frames 10 and 11, none in 12 and
    // one in 13, lastPass is 11 and not 12, so frame 13 counts as a first picture and forgets any
    // touch taken earlier.
    const bool shownBefore = s.lastPass == clock::FrameCount() - 1;
    s.lastPass = clock::FrameCount();
    if (!shownBefore) s.touchTaken.reset();
    const auto touches = input::Touches();
    const input::Touch* touch = touches.empty() ? nullptr : &touches.front();
    if (touch && touch->phase == input::TouchPhase::Began && shownBefore) s.touchTaken = touch->id;
    // An empty touchTaken equals no id, so a touch that was never taken ends here as well as a
    // frame without touches.
    if (!touch || s.touchTaken != touch->id) {
        // ImGui's own way of saying that there is no mouse, so that nothing is hovered.
        io.MousePos = {-FLT_MAX, -FLT_MAX};
        io.MouseDown[0] = false;
        return;
    }
    // Touches count y from the bottom and ImGui from the top: on a screen 1080 high, a touch at y
    // 1000 becomes 80.
    io.MousePos = {touch->position.x, io.DisplaySize.y - touch->position.y};
    // The frame of the release still carries the position with the button up, which lets ImGui see
    // the release over the control. The touch is forgotten only after that.
    io.MouseDown[0] = touch->phase != input::TouchPhase::Ended;
    if (touch->phase == input::TouchPhase::Ended) s.touchTaken.reset();
}

// Transforms two opposite corners and orders them again, so a mirroring scale still gives a
// positive size. With scale 2 and an x shift of 10, a rectangle from 5 to 25 comes out from 20 to
// 60, 40 wide. A rotation would not survive this.
Rect Placed(Rect rect) {
    const Mat4& m = state().matrix;
    const Vec4 low = m * Vec4(rect.x, rect.y, 0.0f, 1.0f);
    const Vec4 high = m * Vec4(rect.xMax(), rect.yMax(), 0.0f, 1.0f);
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

// Lists the control and moves ImGui's cursor to it. It has to come before the ImGui item, which
// appears at the cursor, and its result is already in screen pixels, so it must not go through
// Placed again.
Rect Record(Kind kind, Rect rect, std::string_view text) {
    const Rect placed = Placed(rect);
    state().drawing.push_back({kind, std::string(text), placed});
    ImGui::SetCursorScreenPos({placed.x, placed.y});
    return placed;
}

// A button's face, a little lighter under the pointer and darker while held.
void PushButtonFace(Color face) {
    // A channel may pass 1 here, as 0.9 times 1.2 gives 1.08; ToIm's conversion clamps it. Alpha
    // stays as it was.
    const auto shaded = [&](float by) { return Color{face.r * by, face.g * by, face.b * by, face.a}; };
    ImGui::PushStyleColor(ImGuiCol_Button, ToIm(face));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ToIm(shaded(1.2f)));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, ToIm(shaded(0.8f)));
}

// Opens the look of one control; each call needs its PopLook. The pushed number is part of the
// ImGui identity, by which a held button is known from frame to frame, so a button keeps its hold
// only while the same number of looks is pushed before it.
void PushLook() {
    State& s = state();
    ImGui::PushID(s.serial++);
    ImGui::PushStyleColor(ImGuiCol_Text, ToIm(s.color));
    if (s.buttonFace) PushButtonFace(*s.buttonFace);
    ImGui::SetWindowFontScale(s.fontScale * std::abs(s.matrix[1][1]));
}

void PopLook() {
    // Takes back the text colour and, with a button face, its three colours. The face must
    // therefore not change between PushLook and PopLook.
    ImGui::PopStyleColor(state().buttonFace ? 4 : 1);
    ImGui::PopID();
}

// In a typeface the text's quads come in units of its size, y up from the top left.
void GlyphsIn(const UIFont& typeface, Rect rect, std::string_view text, float alignX, float alignY) {
    State& s = state();
    const float pixels = kFontPixels * s.fontScale * std::abs(s.matrix[1][1]);
    const std::u16string characters = ToUtf16(text);
    const Vec2 size = typeface.CalculatePrintedSize(characters, false) * pixels;
    // The leftover space is shared out by the alignment, and a text too large starts at the edge:
    // in a width of 100, a centred text of 60 starts 20 in, while one of 140 would start at -20
    // and is held at 0.
    const Vec2 at{rect.x + std::max(0.0f, (rect.width - size.x) * alignX),
                  rect.y + std::max(0.0f, (rect.height - size.y) * alignY)};
    // Print appends to the glyphs of earlier texts, which are in screen pixels already; only those
    // from here on may be converted.
    const std::size_t first = s.glyphs.verts.size();
    typeface.Print(characters, {.color = s.color, .encoding = false}, s.glyphs);
    for (std::size_t i = first; i < s.glyphs.verts.size(); ++i) {
        const Vec3 v = s.glyphs.verts[i];
        s.glyphs.verts[i] = {at.x + v.x * pixels, at.y - v.y * pixels, 0.0f};
    }
}

void TextIn(Rect rect, std::string_view text, float alignX, float alignY = 0.0f) {
    // The interface reads a null start as a text to its terminator.
    if (text.empty()) return;
    // Only this path heeds alignY, and it neither wraps nor clips the text. ImGui's own font,
    // below, wraps at the rectangle's width and starts at its top.
    if (const Link<UIFont>& typeface = state().typeface) return GlyphsIn(*typeface, rect, text, alignX, alignY);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const ImVec2 size = ImGui::CalcTextSize(text.data(), text.data() + text.size(), false, rect.width);
    const ImVec2 at{rect.x + std::max(0.0f, (rect.width - size.x) * alignX), rect.y};
    list.PushClipRect({rect.x, rect.y}, {rect.xMax(), rect.yMax()}, true);
    // The null font and zero size stand for the window's current ones, which PushLook has scaled,
    // so this agrees with the size measured above.
    list.AddText(nullptr, 0.0f, at, ToIm(state().color), text.data(), text.data() + text.size(), rect.width);
    list.PopClipRect();
}

void AddSliced(Rect placed, const Link<UIAtlas>& atlas, std::string_view name, Color tint) {
    const UIAtlas::Sprite* sprite = atlas ? atlas->GetSprite(name) : nullptr;
    // An empty texture would make the divisions below divide by zero.
    if (!sprite || !atlas->texture || atlas->texture->width() == 0 || atlas->texture->height() == 0) return;
    const Rect &outer = sprite->outer, &inner = sprite->inner;
    const Vec2 texture(atlas->texture->width(), atlas->texture->height());
    const Vec2 scale = glm::abs(Vec2(state().matrix[0][0], state().matrix[1][1])) * atlas->pixelSize;
    // The border keeps its size unless the rectangle is too small for it.
    const Vec2 first =
        glm::min(Vec2(inner.x - outer.x, inner.y - outer.y) * scale, Vec2(placed.width, placed.height) * 0.5f);
    // Each border may take at most half of the rectangle. In a width of 20, borders of 12 are cut
    // to 10 each, which leaves the middle column empty, and the loop skips it.
    const Vec2 last = glm::min(Vec2(outer.xMax() - inner.xMax(), outer.yMax() - inner.yMax()) * scale,
                               Vec2(placed.width, placed.height) * 0.5f);
    const float xs[] = {placed.x, placed.x + first.x, placed.xMax() - last.x, placed.xMax()};
    const float ys[] = {placed.y, placed.y + first.y, placed.yMax() - last.y, placed.yMax()};
    // The cuts in the sprite, in texture pixels from the top left. They match xs and ys index by
    // index, so each cell stretches its own part of the picture.
    const float us[] = {outer.x, inner.x, inner.xMax(), outer.xMax()};
    const float vs[] = {outer.y, inner.y, inner.yMax(), outer.yMax()};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            state().sliced.push_back({atlas->texture,
                                      {xs[column], ys[row]},
                                      {xs[column + 1], ys[row + 1]},
                                      {us[column] / texture.x, 1.0f - vs[row] / texture.y},
                                      {us[column + 1] / texture.x, 1.0f - vs[row + 1] / texture.y},
                                      tint});
        }
    }
}

void DrawSliced(float width, float height) {
    State& s = state();
    for (const SlicedQuad& quad : s.sliced) {
        // The reference points into the map, so a material made below is kept there for later
        // frames.
        Ref<Material>& material = s.slicedMaterials[quad.texture.get()];
        if (!material) {
            material = Material::Create(kShader);
            material->set_mainTexture(quad.texture);
        }
        immediate::SetMaterial(material);
        immediate::Begin(immediate::Mode::Triangles);
        const Vec2 corners[] = {quad.low, {quad.high.x, quad.low.y}, quad.high, {quad.low.x, quad.high.y}};
        const Vec2 uvs[] = {quad.uvLow, {quad.uvHigh.x, quad.uvLow.y}, quad.uvHigh, {quad.uvLow.x, quad.uvHigh.y}};
        // Two triangles that share the diagonal from the low corner to the high one.
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            immediate::Color(quad.color);
            immediate::TexCoord(uvs[corner]);
            // Draw has loaded a projection from 0 to 1 with y up, so pixels from the top are
            // divided by the screen size and turned over.
            immediate::Vertex({corners[corner].x / width, 1.0f - corners[corner].y / height, 0.0f});
        }
        immediate::End();
    }
}

// Each quad's corners come top right, bottom right, bottom left, top left.
void DrawGlyphs(float width, float height) {
    State& s = state();
    if (s.glyphs.verts.empty()) return;
    if (!s.glyphMaterial) s.glyphMaterial = Material::Create(kShader);
    // Set in every pass that has glyphs, so that the material follows the sheet if its texture is
    // exchanged.
    s.glyphMaterial->set_mainTexture(GlyphSheet::Shared().texture());
    immediate::SetMaterial(s.glyphMaterial);
    immediate::Begin(immediate::Mode::Triangles);
    for (std::size_t quad = 0; quad + 3 < s.glyphs.verts.size(); quad += 4) {
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
            const std::size_t i = quad + corner;
            immediate::Color(s.glyphs.cols[i]);
            immediate::TexCoord(s.glyphs.uvs[i]);
            immediate::Vertex({s.glyphs.verts[i].x / width, 1.0f - s.glyphs.verts[i].y / height, 0.0f});
        }
    }
    immediate::End();
}

void Draw(const ImDrawData& data) {
    State& s = state();
    // The font texture is made at the first drawing, so a run without rasterising never needs it.
    if (!s.material) {
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        Image image(width, height);
        // The atlas runs from the top down, an image from the bottom up.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 4;
                image.At(x, height - 1 - y) = {p[0], p[1], p[2], p[3]};
            }
        }
        s.font = MakeRef<Texture>(std::move(image));
        s.material = Material::Create(kShader);
        s.material->set_mainTexture(s.font);
    }
    const float width = data.DisplaySize.x, height = data.DisplaySize.y;
    if (width <= 0.0f || height <= 0.0f) return;
    immediate::SetMaterial(s.material);
    immediate::PushMatrix();
    immediate::LoadOrtho();
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        immediate::Begin(immediate::Mode::Triangles);
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback) continue;
            for (unsigned i = 0; i < cmd.ElemCount; ++i) {
                // Indices count from the command's own vertex offset, not from the start of the
                // list.
                const ImDrawVert& v = list.VtxBuffer[static_cast<int>(
                    cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)])];
                const ImVec4 c = ImGui::ColorConvertU32ToFloat4(v.col);
                immediate::Color({c.x, c.y, c.z, c.w});
                // Turned over to match the font image, whose rows were stored from the bottom up
                // above.
                immediate::TexCoord({v.uv.x, 1.0f - v.uv.y});
                immediate::Vertex({v.pos.x / width, 1.0f - v.pos.y / height, 0.0f});
            }
        }
        immediate::End();
    }
    // These come after ImGui's lists whatever the order of the calls in OnGui, and the glyphs
    // last, so that a button's text lies over its picture. Both rely on the projection loaded
    // above.
    DrawSliced(width, height);
    DrawGlyphs(width, height);
    immediate::PopMatrix();
}

}  // namespace

// A drawer enters itself when it is made and needs no step to leave: RunPass drops the links that
// have become empty.
Drawer::Drawer() { state().drawers.emplace_back(this); }

void Box(Rect rect, std::string_view text) {
    const Rect placed = Record(Kind::Box, rect, text);
    PushLook();
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddRectFilled({placed.x, placed.y}, {placed.xMax(), placed.yMax()}, IM_COL32(0, 0, 0, 160), 3.0f);
    list.AddRect({placed.x, placed.y}, {placed.xMax(), placed.yMax()}, IM_COL32(255, 255, 255, 96), 3.0f);
    TextIn(placed, text, 0.5f);
    PopLook();
}

void Shade(Rect rect, Color color) {
    const Rect placed = Placed(rect);
    ImGui::GetWindowDrawList()->AddRectFilled({placed.x, placed.y}, {placed.xMax(), placed.yMax()}, ToIm(color));
}

void Label(Rect rect, std::string_view text) {
    const Rect placed = Record(Kind::Label, rect, text);
    PushLook();
    TextIn(placed, text, 0.0f);
    PopLook();
}

void Sliced(Rect rect, const Link<UIAtlas>& atlas, std::string_view sprite, Color tint) {
    // Only queued here, and tinted by the argument alone: the colour set for controls does not
    // apply.
    AddSliced(Placed(rect), atlas, sprite, tint);
}

bool Button(Rect rect, std::string_view text) {
    const State& s = state();
    const Rect placed = Record(Kind::Button, rect, text);
    PushLook();
    // In a typeface the button draws no label of its own; its pictures, under the typeface's texts, need one.
    const std::string label = s.typeface ? "##" + std::string(text) : std::string(text);
    // Pictures need a typeface as well as an atlas, since texts in ImGui's own font are drawn
    // before the pictures and would be hidden by them.
    const bool pictured = s.typeface && s.buttonAtlas && s.buttonAtlas->GetSprite(s.buttonSprite);
    // The invisible button takes touches just as the plain one does but draws no face. What
    // follows "##" in a label is not shown, yet still counts towards the identity.
    const bool pressed = pictured ? ImGui::InvisibleButton(label.c_str(), {placed.width, placed.height})
                                  : ImGui::Button(label.c_str(), {placed.width, placed.height});
    if (pictured) {
        // Asks about the last ImGui item, so it must follow the button directly. Without a pressed
        // picture, the normal one stays while the button is held.
        const bool held = ImGui::IsItemActive() && s.buttonAtlas->GetSprite(s.buttonPressedSprite);
        AddSliced(placed, s.buttonAtlas, held ? s.buttonPressedSprite : s.buttonSprite, kWhite);
    }
    if (s.typeface) TextIn(placed, text, 0.5f, 0.5f);
    PopLook();
    return pressed;
}

bool RepeatButton(Rect rect, std::string_view text) {
    const Rect placed = Record(Kind::RepeatButton, rect, text);
    PushLook();
    const std::string label = state().typeface ? "##" + std::string(text) : std::string(text);
    ImGui::Button(label.c_str(), {placed.width, placed.height});
    // The text adds no ImGui item, so the question below still concerns the button.
    if (state().typeface) TextIn(placed, text, 0.5f, 0.5f);
    const bool held = ImGui::IsItemActive() && ImGui::GetIO().MouseDown[0];
    PopLook();
    return held;
}

std::string TextField(Rect rect, std::string_view text) {
    // Box makes the entry in the list with an empty text and draws no centred one; the entry is
    // then given its real kind and text. This holds only while Box's entry is the last.
    Box(rect, {});
    state().drawing.back().kind = Kind::TextField;
    state().drawing.back().text = std::string(text);
    PushLook();
    TextIn(Placed(rect), text, 0.0f);
    PopLook();
    return std::string(text);
}

std::string TextArea(Rect rect, std::string_view text) {
    std::string shown = TextField(rect, text);
    state().drawing.back().kind = Kind::TextArea;
    return shown;
}

Color color() { return state().color; }
void set_color(Color c) { state().color = c; }
const Mat4& matrix() { return state().matrix; }
void set_matrix(const Mat4& m) { state().matrix = m; }
// The size is kept as a factor of the font's own 13 pixels: 26 gives 2, and 0 or less gives 1.
void set_fontSize(int pixels) { state().fontScale = pixels > 0 ? static_cast<float>(pixels) / kFontPixels : 1.0f; }
void set_font(Link<UIFont> font) { state().typeface = std::move(font); }
void set_buttonColor(std::optional<Color> face) { state().buttonFace = face; }
void set_buttonSprites(const Link<UIAtlas>& atlas, std::string normal, std::string pressed) {
    state().buttonAtlas = atlas;
    state().buttonSprite = std::move(normal);
    state().buttonPressedSprite = std::move(pressed);
}

float TextWidth(std::string_view text) {
    if (text.empty()) return 0.0f;
    if (const Link<UIFont>& typeface = state().typeface) {
        // The same measure as in GlyphsIn but without the matrix, so it compares with the width of
        // a rectangle before Placed.
        return typeface->CalculatePrintedSize(ToUtf16(text), false).x * kFontPixels * state().fontScale;
    }
    return ImGui::GetFont()
        ->CalcTextSizeA(kFontPixels * state().fontScale, FLT_MAX, 0.0f, text.data(), text.data() + text.size())
        .x;
}

const std::vector<Control>& LastPass() { return state().controls; }

// Compares with the text as the drawer gave it, without any "##". If several buttons share a text,
// the first one drawn is found.
std::optional<Rect> FindButton(std::string_view text) {
    for (const Control& control : state().controls) {
        if ((control.kind == Kind::Button || control.kind == Kind::RepeatButton) && control.text == text) {
            return control.rect;
        }
    }
    return std::nullopt;
}

void RunPass() {
    State& s = state();
    std::erase_if(s.drawers, [](const Link<Drawer>& d) { return !d; });
    // A list of its own, since OnGui may make a drawer and so grow s.drawers during the loop. A
    // new drawer joins at the next pass.
    std::vector<Link<Drawer>> running;
    for (const Link<Drawer>& d : s.drawers) {
        if (d->running()) running.push_back(d);
    }
    s.drawing.clear();
    s.glyphs.Clear();
    s.sliced.clear();
    if (running.empty()) {
        // Without a running drawer, no button of an earlier pass may still be found. FeedInput is
        // skipped too, which leaves lastPass behind and makes the next pass count as a first
        // picture.
        s.controls.clear();
        return;
    }
    // The stable sort keeps drawers of equal depth in the order in which they were made.
    std::stable_sort(running.begin(), running.end(),
                     [](const Link<Drawer>& a, const Link<Drawer>& b) { return a->depth > b->depth; });

    MakeContext();
    FeedInput();
    ImGui::NewFrame();
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos({0.0f, 0.0f});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("##gui", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoScrollWithMouse);
    s.serial = 0;
    for (const Link<Drawer>& d : running) {
        // The OnGui of an earlier drawer may have destroyed this one.
        if (!d) continue;
        s.color = kWhite;
        s.matrix = Mat4(1.0f);
        s.fontScale = 1.0f;
        s.typeface = nullptr;
        s.buttonFace.reset();
        // Without an atlas the sprite names have no effect, so they may stay.
        s.buttonAtlas = nullptr;
        Guarded("an interface pass", [&] { d->OnGui(); });
    }
    ImGui::End();
    ImGui::Render();
    s.controls = std::move(s.drawing);
    // A vector that was moved from has no promised content, so it is emptied explicitly.
    s.drawing.clear();
    // ImGui has settled presses during the calls above, so without rasterising only the picture is
    // missing.
    if (screen::IsRasterising()) Draw(*ImGui::GetDrawData());
}

void Register() { frame::AddStep(frame::Phase::Render, RunPass); }

}  // namespace engine::gui
