/*
 * Checks how interface labels get their text: by message number or directly through
 * LabelMsgDictionary, and with inline icons through DescriptionMsg. Most cases share a fixture
 * that has the common messages loaded; the one about labels made before the messages builds its
 * own engine. Texts are set first and read back from the label, sometimes after a step or a draw
 * that the dictionary needs to bring them there.
 */
#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "engine/asset/bundle.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "support/test_engine.hpp"
#include "text/desc/description_msg.hpp"
#include "text/font/icon_font_manager.hpp"
#include "text/font/text_utility.hpp"
#include "text/font/touch_gui_localization.hpp"
#include "text/label/label_msg_dictionary.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"

namespace kx {
namespace {

using engine::Object;

// The members' order matters: the engine is made first, as the window needs it, and goes last. The
// constructor's body runs after them all, so the messages are loaded with the "text" set already
// mounted.
class Labels : public testing::Test {
protected:
    Labels() { kx_menu::KXCommandLoad(nullptr, 0, 0, 0); }

    engine::UILabel& NewLabel(std::string name) {
        const auto label = Object::Create(std::move(name), window)->Add<engine::UILabel>();
        label->object().set_localScale({20.0f, 20.0f, 1.0f});
        return *label;
    }

    test::TestEngine test{"text"};
    engine::Link<Object> window = Object::Create("Window");
    LabelMsgDictionary dictionary;
};

TEST_F(Labels, ShowTheFirstPageOfTheirMessage) {
    engine::UILabel& label = NewLabel("Answer");
    label.messageId = 60400;
    // Adding a label twice gives the same entry, not a second one.
    EXPECT_EQ(dictionary.AddLabel(label), dictionary.AddLabel(label));
    dictionary.SetTextAuto();
    EXPECT_EQ(label.text(), u"Yes");

    // An unknown number leaves the text that is there.
    dictionary.SetText(label, 1);  // no such message
    EXPECT_EQ(label.text(), u"Yes");
    // Only the first page shows, without its colour tag and without the last line break before the
    // page tag. The automatic pass that follows must not put the message of the label's number
    // back.
    dictionary.SetText(label, u"<red>a\n\n<page>b");
    dictionary.SetTextAuto();
    EXPECT_EQ(label.text(), u"a\n");
    dictionary.SetUseReplaceTag(label, true);
    dictionary.SetText(label, u"<red>a");
    EXPECT_EQ(label.text(), u"[ff4444]a");

    // The labels go with their window while the dictionary still knows them; both calls must get
    // over that.
    window->DestroyNow();
    dictionary.SetTextAuto();
    dictionary.DrawMessage();
}

// A field started straight on a map makes its interface before it loads the common messages: a button's number,
// shown then, reads its text once they are there, and a text given to a label since is kept.
TEST(LabelsBeforeTheMessages, ShowTheirNumbersOnceTheMessagesAreLoaded) {
    // Not the fixture, whose constructor would load the messages too early for this case.
    test::TestEngine test{"text"};
    const auto window = Object::Create("Window");
    const auto newLabel = [&](std::string name) {
        const auto label = Object::Create(std::move(name), window)->Add<engine::UILabel>();
        label->object().set_localScale({20.0f, 20.0f, 1.0f});
        return label;
    };
    const auto ok = newLabel("OK"), given = newLabel("Given");
    ok->messageId = given->messageId = 60400;
    LabelMsgDictionary dictionary;
    dictionary.AddLabel(*ok);
    dictionary.AddLabel(*given);
    dictionary.SetTextAuto();
    // With no messages loaded the number finds no text, and the label stays empty instead of
    // failing.
    dictionary.StepMessage();
    EXPECT_EQ(ok->text(), u"");
    // Replaces the pending number, so the step after loading must pass this label over.
    dictionary.SetText(*given, u"Push");

    kx_menu::KXCommandLoad(nullptr, 0, 0, 0);
    dictionary.StepMessage();
    EXPECT_EQ(ok->text(), u"Yes");
    EXPECT_EQ(given->text(), u"Push");
    dictionary.SetText(*ok, 60401);
    EXPECT_EQ(ok->text(), u"No");
}

TEST_F(Labels, GoldShowsBesideAnAmountOnTheSpriteOfTheSameNumber) {
    const auto addIcon = [&](std::string name) {
        const auto tween = Object::Create(std::move(name), window);
        tween->Add<engine::TweenPosition>();
        return Object::Create("Sprite", tween)->Add<engine::UISprite>();
    };
    // Price2 belongs with GUnit02 by its number; GUnit01 is there to show that a neighbour's
    // sprite is left alone.
    const auto other = addIcon("GUnit01"), own = addIcon("GUnit02");
    engine::UILabel& label = NewLabel("Price2");
    dictionary.AddLabel(label);
    // A bare amount before the tag brings up the coin. With "1200 x" the same sprite turns to
    // "_air", which also shows that the coin of the first round does not linger.
    for (const auto& [text, sprite] : {std::pair{u"1200<gold>", "_localize_Gcoin"}, {u"1200 x<gold>", "_air"}}) {
        dictionary.SetText(label, text);
        dictionary.DrawMessage();
        EXPECT_EQ(own->spriteName, sprite);
    }
    EXPECT_EQ(label.text(), u"1200 x");
    EXPECT_EQ(other->spriteName, "");
}

TEST_F(Labels, TheLanguagesFontAndAFreeIconComeFromTheirBundles) {
    const auto resources = engine::Bundle::Load("Resources.stage3d");
    resources->mainObject()->Instantiate();
    // Must come before the font is loaded, as the language decides which font that is: here the
    // one with KOR in its name.
    lang_func::SetLanguageCode(LANG_KOR, false);
    TouchGUILocalization::LoadAsyncFont();
    IconFontManager::Load();
    // Both loads are asynchronous. No game is booted here to update the asset manager, so the wait
    // does it each frame; the rest of the case needs the font, hence an ASSERT.
    ASSERT_TRUE(test.StepUntil([] {
        App::assetManager().Update();
        return TouchGUILocalization::IsFontLoadEnd() && IconFontManager::IsLoadEnd();
    }));

    engine::UILabel& label = NewLabel("Text");
    label.pivot = engine::UILabel::Pivot::Left;
    label.font = window->Add<engine::UIFont>();
    TouchGUILocalization::ReplaceFont(label.font);
    EXPECT_EQ(label.font->resolved().object().name, "FontX32_KOR_Font");

    const auto mes = DescriptionMsg::AddLabel(label);
    mes->Make(u"12<coin> left");
    mes->Draw();
    // Drawn twice on purpose: the window must still have two children, the label and one icon, not
    // an icon for each draw.
    mes->Draw();
    // Two blanks stand in for the tag and keep room for the icon; the third is the text's own.
    EXPECT_EQ(label.text(), u"12   left");
    ASSERT_EQ(window->childCount(), 2);
    const auto sprite = window->child(1)->GetInTree<engine::UISprite>();
    EXPECT_EQ(sprite->spriteName, "_localize_Scoin");
    // The sprite is placed by its centre: after a "12" that is 20 wide, an icon 16 wide would sit
    // at 28.
    EXPECT_FLOAT_EQ(window->child(1)->localPosition().x,
                    TextUtility::GetTextWidth(label, u"12") + sprite->object().localScale().x / 2.0f);

    mes->CloseMesWin();
    // The icon is gone after a frame, which leaves the label alone in the window.
    test.Step();
    EXPECT_EQ(window->childCount(), 1);
}

TEST_F(Labels, TheEndOfAWrappedTextIsFound) {
    const auto font = engine::Bundle::Load("Ux/FontX32_JPN_Font.stage3d");
    engine::UILabel& label = NewLabel("Text");
    label.font = font->mainObject()->Get<engine::UIFont>();
    const float one = TextUtility::GetTextWidth(label, u'm');
    EXPECT_EQ(TextUtility::GetRelativeDispPos(label, u"m"), engine::Vec2(one, 0.0f));
    // Room for three and a half letters: the fourth "m" wraps, so the text ends one letter along
    // and one line down.
    label.set_lineWidth(engine::ToInt(one * 3.5f));
    EXPECT_EQ(TextUtility::GetRelativeDispPos(label, u"mmmm"),
              engine::Vec2(one, TextUtility::GetTextHeight(label, u'm')));
}

TEST_F(Labels, ADescriptionIsComposedAgainForEachCall) {
    using enum DescriptionMsg::AlchemyPot_CantCreateReason;
    engine::UILabel& label = NewLabel("Description");
    const auto mes = DescriptionMsg::AddLabel(label);
    DescriptionMsg::AlchemyPot(*mes, MissingMaterial);
    EXPECT_EQ(label.text(), u"Its use shows once you own one.\n[FF0000]Red: the bag is short of it.[=]");
    // The same message object is used again: the second reason must replace the first, not follow
    // it.
    DescriptionMsg::AlchemyPot(*mes, DontFit);
    EXPECT_EQ(label.text(), u"Its use shows once you own one.\n[FFB300]Too many things for this pot.[=]");
}

}  // namespace
}  // namespace kx
