/*
 * Checks text wrapping by itself, then labels and sprites in a loaded scene, by their measured
 * sizes, their generated quads and the pixels of a drawn frame. The wrapping cases give each
 * character a width of 1, so a line's width is its character count. The Widgets fixture shows an
 * example screen and keeps its label and frame; Painted draws a frame and returns the box round
 * the matching pixels in layout units, which the cases compare with what the label says it
 * measures. The label's scale of 28 turns its relative sizes into those units.
 */
#include "engine/host/screen.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/ui_draw_list.hpp"
#include "engine/ui/ui_geometry.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_localize_params.hpp"
#include "engine/ui/ui_tools.hpp"
#include "ui/framework/ui_tiled_and_sliced_sprite.hpp"
#include "ui/ui_fixture.hpp"

namespace kx::test {
namespace {

using namespace engine;

// In the first case "Attack▶Tussock Hopper" is exactly 21 wide and would fit, but the "A" would
// then stand alone, so the break moves back to the space before "Hopper". In "one a two b" the
// line "one a" fits in 7, yet "a" goes down to join "two b", which fills the 7 exactly.
TEST(TextLayout, KeepsAWordOfOneLetterWithTheWordBesideIt) {
    const struct {
        std::u16string_view text;
        float width;
        std::u16string_view wrapped;
    } cases[] = {
        // The letter that tells two monsters of a kind apart goes down with the name, and "a" with its noun.
        {u"Attack\u25b6Tussock Hopper A", 21, u"Attack\u25b6Tussock\nHopper A"},
        {u"Brumo attacks a Barrow Crow", 16, u"Brumo attacks\na Barrow Crow"},
        {u"big crow [ff0000]B[=]", 8, u"big\ncrow [ff0000]B[=]"},
        {u"one a two b", 7, u"one\na two b"},
        // Where no earlier space can take the break, the letter stays.
        {u"A swings", 6, u"A\nswings"},
        {u"crow A", 4, u"crow\nA"},
        // Words of two letters, and a figure, are not held back.
        {u"Crow is on", 9, u"Crow is\non"},
        {u"Crow of 2", 7, u"Crow of\n2"},
    };
    for (const auto& [text, width, wrapped] : cases) {
        EXPECT_EQ(ToUtf8(text_layout::Wrap(text, width, true, [](char32_t) { return 1.0f; })), ToUtf8(wrapped))
            << ToUtf8(text);
    }
}

// All at a width of 5. Spaces at a break vanish, and a space before a written line break adds no
// second one. A word that is too long is cut. "[red]" is no colour code, so it counts as five
// characters and pushes the "x" down. A full stop may not begin a line, so it takes the character
// before it along.
TEST(TextLayout, WrapsAtSpacesAndBetweenKanjiAndGivesCodesNoWidth) {
    const struct {
        std::u16string_view text, wrapped;
    } cases[] = {
        {u"ab cd ef", u"ab cd\nef"},
        {u"abcde   f", u"abcde\nf"},
        {u"abcdefg", u"abcde\nfg"},
        {u"abcde \nf", u"abcde\nf"},
        {u"[Ff0000]ab[=] cd", u"[Ff0000]ab[=] cd"},
        {u"[red] x", u"[red]\nx"},
        {u"あいうえお。か", u"あいうえ\nお。か"},
        {u"a\n\nb", u"a\n\nb"},
    };
    for (const auto& [text, wrapped] : cases) {
        EXPECT_EQ(ToUtf8(text_layout::Wrap(text, 5, true, [](char32_t) { return 1.0f; })), ToUtf8(wrapped));
    }
}

class Widgets : public UiTest {
protected:
    Widgets() {
        Show("Ux/Example/Scripts");
        label = Find<UILabel>("Text");
        // Without an effect the label's pixels are those of its face alone, which the exact colour
        // tests rely on.
        label->effectStyle = UILabel::Effect::None;
        frame = Find<UISprite>("Frame");
    }

    /// The box, in the layout, round the pixels of the next frame that pass a test.
    template <class Test>
    Bounds Painted(std::string_view shot, Test matches) {
        test.Screenshot(shot);
        const auto pixels = screen::ReadPixels();
        // Starts inside out, so the first match sets both corners; with no match low stays above
        // high.
        Vec3 low(1e9f, 1e9f, 0), high(-1e9f, -1e9f, 0);
        for (int i = 0; i < Count(pixels) / 4; ++i) {
            // Alpha is replaced by 255, so a test compares colour only.
            if (!matches(Pixel{pixels[4 * i], pixels[4 * i + 1], pixels[4 * i + 2], 255})) continue;
            // The inverse of UiTest::At, for rows 640 pixels wide from the top: index 0 is (-320,
            // 480), and index 640 * 480 + 320 is (0, 0).
            const Vec3 point(i % 640 - 320, 480 - i / 640, 0);
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        return Bounds::FromMinMax(low, high);
    }

    Link<UILabel> label;
    Link<UISprite> frame;
};

TEST_F(Widgets, FiveScriptsAreDrawnAsTheyMeasure) {
    const Vec2 measured = label->relativeSize() * 28.0f;  // before anything was drawn
    test.Screenshot("five_scripts");
    // Hidden for the second picture, so that its bright pixels are not taken for ink.
    frame->visible = false;
    const Bounds ink = Painted("five_scripts_plain", [](Pixel pixel) { return std::max(pixel.r, pixel.g) > 150; });
    EXPECT_LE(measured.x, 540);
    // Eleven lines of 28 units, each 1.3 high, make 400.4; from a top at 350 the ink should end
    // near -50.
    EXPECT_NEAR(measured.y, 11 * 28 * 1.3, 0.01);
    EXPECT_NEAR(ink.min().x, -270, 4);
    EXPECT_NEAR(ink.max().x, -270 + measured.x, 6);
    EXPECT_NEAR(ink.max().y, 350, 8);
    EXPECT_NEAR(ink.min().y, 350 - measured.y, 8);
}

TEST_F(Widgets, AColourCodeHasNoWidthAndColoursOnlyItsText) {
    label->set_text("[ff4444]A[=]B");
    EXPECT_EQ(label->relativeSize(), label->PrintedSize(u"AB"));
    // Where the A ends and the B begins: the label's left edge is at -270. Red must stay on one
    // side and white on the other.
    const float middle = -270 + label->PrintedSize(u"A").x * 28;
    // An exact match leaves out the blended pixels at the edges of the letters; ff4444 is 255, 68,
    // 68.
    const Bounds red = Painted("colour_code", [](Pixel pixel) { return pixel == Pixel{255, 68, 68, 255}; });
    const Bounds white = Painted("colour_code", [](Pixel pixel) { return pixel == Pixel{255, 255, 255, 255}; });
    EXPECT_GT(red.size.x, 8);
    EXPECT_LE(red.max().x, middle);
    EXPECT_GT(white.size.x, 8);
    EXPECT_GE(white.min().x, middle);
}

// An outlined label drawn as it fades in or out: the dark copies behind it overlap under its face, and whatever of
// them shows through the face greys it. At every opacity they darken the face by no more than a fifth of the
// backdrop's light, and once the label is whole its outline is as dark as ever.
TEST_F(Widgets, AnOutlinedLabelFadesWithoutGreyingItsFace) {
    label->set_text("Ab");
    label->effectStyle = UILabel::Effect::Outline;
    for (const float opacity : {0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f}) {
        label->color = Color{1.0f, 1.0f, 1.0f, opacity};
        UIGeometry geometry;
        label->OnFill(geometry);
        // Four dark copies come first and the face last, all with the same number of vertices, so
        // copy * each is the first vertex of a copy.
        const size_t copies = 5, each = geometry.cols.size() / copies;
        ASSERT_GT(each, 0u);
        ASSERT_EQ(geometry.cols.size(), each * copies);
        float through = 1.0f;  // what the four copies leave of the backdrop where they all overlap
        for (size_t copy = 0; copy + 1 < copies; ++copy) through *= 1.0f - geometry.cols[copy * each].a;
        EXPECT_NEAR(geometry.cols[(copies - 1) * each].a, opacity, 1e-6f);
        // At opacity 0.5 the face lets half of the backdrop through, and 0.3 must remain, so the
        // four copies together may not pass less than 0.6: about 0.12 of alpha each. At full
        // opacity the face covers them, and each may have its 0.75.
        EXPECT_GE((1.0f - opacity) * through, (1.0f - opacity) - 0.2f) << opacity;
        if (opacity == 1.0f) EXPECT_NEAR(geometry.cols[0].a, 0.75f, 1e-6f);
    }
}

TEST_F(Widgets, BadTextAndSpritesDrawHarmlessly) {
    label->font->substitution = u'■';
    // A character from the private use area, which the font is not expected to have, must measure
    // as the substitute does.
    EXPECT_EQ(label->PrintedSize(u"\uE123"), label->PrintedSize(u"■"));
    UILabel::ReplaceFunc() += [](const std::u16string& text) { return ReplaceAll(text, u"\n", u"|"); };
    // The written backslash and n become a line break before the replace function sees the text,
    // or there would be no "|". The colour code that is cut off at the end is dropped.
    label->set_text("a\\nb[ff4");
    EXPECT_EQ(label->processedText(), u"a|b");
    // Bytes that are not UTF-8, a bracket that is no colour code, and a surrogate encoded as
    // UTF-8.
    label->set_text("\xff\xfe[zz]\xed\xa0\x80");
    frame->spriteName = "no such picture";
    test.Step();
    EXPECT_EQ(UIDrawList::Get().drawCallCount(), 1);
}

TEST_F(Widgets, TextSurvivesAFullGlyphSheet) {
    const auto other = label->object().Instantiate(root)->Get<UILabel>();
    label->set_text("[ff4444]A");
    // Eight batches of 200 different kanji, each drawn by a step so that its glyphs are really
    // needed. The label's text is not set again, so its A has to outlast all 1600.
    for (char16_t first = 0x4E00; first < 0x4E00 + 1600; first += 200) {
        std::u16string kanji(200, u' ');
        std::iota(kanji.begin(), kanji.end(), first);
        other->set_text(kanji);
        test.Step();
    }
    other->visible = false;
    // The kanji are not red, so the box is that of the A alone, and its height tells whether the
    // glyph is still whole.
    EXPECT_NEAR(Painted("full_sheet", [](Pixel pixel) { return pixel == Pixel{255, 68, 68, 255}; }).size.y, 20, 3);
}

TEST_F(Widgets, ALabelShrinksToFitAndGrowsBack) {
    struct Params : UILocalizeParams {
        const Param* currentParam() const override { return &param; }
        Param param;
    };
    root->Add<Params>();
    label->set_lineWidth(100);
    // Four characters at 28 would be 112 wide, so they shrink to 100 / 4 = 25. Seven would need
    // about 14, but the scale stops at 20. The order matters: the last text follows the small ones
    // and must come back to the full 28.
    for (const auto& [text, scale] : {std::pair{u"海海海海", 25}, {u"海海海海海海海", 20}, {u"", 20}, {u"海", 28}}) {
        label->set_text(text);
        EXPECT_EQ(label->object().localScale(), Vec3(scale, scale, 1));
    }
}

TEST_F(Widgets, ALabelWithARoomDrawsAWiderTextSmallerOnOneLine) {
    frame->visible = false;
    label->fitWidth = 200;
    const auto ink = [&](std::string_view shot) {
        return Painted(shot, [](Pixel pixel) { return std::max(pixel.r, pixel.g) > 150; });
    };
    label->set_text("WWWWWWWW WWWWWWWW");
    const Bounds wide = ink("fit_wide");
    // Unlike the line width above, fitWidth leaves the object's scale alone and makes the relative
    // size smaller instead, so relative size times 28 is the room of 200.
    EXPECT_EQ(label->object().localScale(), Vec3(28, 28, 1));
    EXPECT_NEAR(label->relativeSize().x * 28, 200, 0.5);
    EXPECT_NEAR(wide.min().x, -270, 4);
    EXPECT_LE(wide.max().x, -270 + 200 + 2);
    EXPECT_LT(wide.size.y, 28);  // one line, and smaller than the scale
    label->set_text("WW");
    const Bounds narrow = ink("fit_narrow");
    EXPECT_NEAR(narrow.size.x, label->PrintedSize(u"WW").x * 28, 6);
    EXPECT_GT(narrow.size.y, wide.size.y);
}

TEST_F(Widgets, NearnessThenDepthDecideWhatIsOnTopAndRowsShareDrawCalls) {
    const auto add = [&](Color color, int depth, float z) {
        const auto sprite = ui_tools::AddSprite(*root, frame->atlas, "white");
        // All sprites lie on the same spot, so the one on top hides the others. The negative width
        // turns them over, and they must be drawn all the same.
        sprite->object().SetLocalTransform({0, -440, z}, Quat(), {-40, 40, 1});  // mirrored
        sprite->color = color;
        sprite->depth = depth;
    };
    // More than 30 of the 40 units, so a few pixels at an edge do not count as shown.
    const auto shown = [&](Pixel wanted) { return Painted("order", [=](Pixel p) { return p == wanted; }).size.x > 30; };
    add({1, 0, 0}, 5, 0);
    // Added after the red one but at a lower depth, so the order of adding would give another
    // result than depth does.
    add({0, 1, 0}, 0, 0);
    EXPECT_TRUE(shown({255, 0, 0, 255}));
    // The lowest depth of the three, but nearer in z, which counts first.
    add({0, 0, 1}, -5, -1);
    EXPECT_TRUE(shown({0, 0, 255, 255}));

    Show("Ux/Example/Pack")->set_localPosition({});
    test.Step();
    EXPECT_LE(UIDrawList::Get().drawCallCount(), 5);
}

TEST_F(Widgets, ATiledCentreCutsItsLastTile) {
    const auto tiled = ui_tools::AddChild(*root, "Tiled")->Add<UITiledAndSlicedSprite>();
    tiled->atlas = frame->atlas;
    tiled->spriteName = "window";  // a border of 26 round a centre of 20
    tiled->object().set_localScale({52 + 50, 52 + 20, 1});
    UIGeometry quads;
    tiled->OnFill(quads);
    // The centre is 50 by 20 and a tile 20 by 20, so one row takes tiles of 20, 20 and 10. With
    // eight border cells that makes eleven quads of four vertices.
    ASSERT_EQ(Count(quads.verts), (8 + 3) * 4);
    // The border cells take vertices 0 to 31 and the tiles follow, so 36 begins the second tile
    // and 40 the third. The third is 10 wide of 20 and must use half the picture, not squeeze all
    // of it in.
    EXPECT_NEAR(quads.uvs[40].x - quads.uvs[42].x, (quads.uvs[36].x - quads.uvs[38].x) / 2, 1e-5);

    tiled->pivot = UIWidget::Pivot::Right;
    // Narrower than its two borders, which need 52. In units of the 26 given that is 2, so the
    // cells run from -1, the left edge under a Right pivot, to 1.
    tiled->object().set_localScale({26, 72, 1});
    quads.Clear();
    tiled->OnFill(quads);
    EXPECT_FLOAT_EQ(quads.verts[2].x, -1);
    EXPECT_FLOAT_EQ(quads.verts[28].x, 1);
}

TEST_F(Widgets, ATiledSpriteWithoutATextureStillMakesItsBorderCells) {
    const auto tiled = ui_tools::AddChild(*root, "Tiled")->Add<UITiledAndSlicedSprite>();
    tiled->atlas = frame->atlas;
    tiled->spriteName = "window";
    tiled->object().set_localScale({102, 72, 1});
    const Ref<Texture> texture = std::exchange(tiled->atlas->texture, nullptr);
    UIGeometry quads;
    tiled->OnFill(quads);
    // Put back before the checks, since the frame uses the same atlas and a failing ASSERT leaves
    // the function at once.
    tiled->atlas->texture = texture;
    ASSERT_EQ(Count(quads.verts), 8 * 4);
    for (const Vec2 uv : quads.uvs) EXPECT_EQ(uv, Vec2(0.0f));
    EXPECT_EQ(quads.verts.front(), Vec3(0.0f));
    EXPECT_EQ(quads.verts.back(), Vec3(1.0f, -1.0f, 0.0f));
}

// A window's copy goes onto its parent's layer, but a backdrop that its template puts behind the UI stays there, with
// what hangs on it.
TEST_F(Widgets, ACopyKeepsTheLayerOfAPartThatNamesItsOwn) {
    const int gui = LayerByName("GUI"), backdrop = LayerByName("GUI BG");
    const Link<Object> stored = Object::Create("Stored", nullptr);
    const Link<Object> plain = ui_tools::AddChild(*stored, "Plain");
    const Link<Object> sea = ui_tools::AddChild(*stored, "Sea");
    // Set on Sea alone at this point; Clouds is added afterwards and is expected on the same layer
    // in the copy.
    sea->SetLayerOfTree(backdrop);
    ui_tools::AddChild(*sea, "Clouds");
    ui_tools::AddChild(*plain, "Label");
    root->layer = gui;

    // Given two objects, AddChild copies the second under the first; given a name, as above, it
    // makes an empty child.
    const Link<Object> copy = ui_tools::AddChild(root.get(), stored.get());
    ASSERT_TRUE(copy);
    for (const auto& [path, layer] :
         {std::pair{"Plain", gui}, {"Plain/Label", gui}, {"Sea", backdrop}, {"Sea/Clouds", backdrop}}) {
        EXPECT_EQ(copy->Find(path)->layer, layer) << path;
    }
    EXPECT_EQ(copy->layer, gui);
    stored->Destroy();
}

}  // namespace
}  // namespace kx::test
