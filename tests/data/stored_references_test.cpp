// Every stored object and scene of the game's data loads with the game's own classes, and whatever its fields name by
// text is there: the operations that buttons, touches and tweens call, the clips that buttons play, the pictures of
// atlases that sprites and buttons show, the common messages that labels show, the system's sound effects that buttons
// play, and the windows that are made from stored UI objects. The engine drops an
// unknown operation, clip or picture without a word, so a misspelt one would show only as a button that does nothing.
#include <gmock/gmock.h>

#include "app/input/touch_receivers.hpp"
#include "app/input/virtual_pad_center_button.hpp"
#include "data/system_effects.hpp"
#include "engine/asset/bundle.hpp"
#include "engine/host/files.hpp"
#include "engine/ui/active_animation.hpp"
#include "engine/ui/ui_buttons.hpp"
#include "engine/ui/ui_checkbox.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_popup_list.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "menu/field/sub_menu_prefabs.hpp"
#include "port/pack_file.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"
#include "support/zip.hpp"
#include "text/lang/lang_func.hpp"
#include "text/table/message_manager.hpp"
#include "title/title_gui_manager.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/radio_button_transition.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_area_item_panel_radio_button_base.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ui_button_long_press.hpp"
#include "ui/framework/ui_image_buttons.hpp"
#include "ui/framework/ui_radio_button.hpp"
#include "ui/framework/ux_resource.hpp"
#include "ui/message/message_window.hpp"

namespace kx {
namespace {

using engine::Component;
using engine::Object;

// Returns bundle paths relative to the data's root. It walks depth first, appending what each
// subfolder yields to the one list, so a bundle in a nested folder comes back with its whole path,
// such as Scenes/FieldUx.stage3d.
std::vector<std::string> BundlesIn(const std::string& folder) {
    std::vector<std::string> found;
    for (const std::string& name : engine::files::List(folder)) {
        // The root is the empty string and must not add a slash: "/Scenes" would spoil the paths
        // that the test compares and that bundles are loaded by.
        const std::string path = folder.empty() ? name : folder + "/" + name;
        // A listed name that does not exist as a file is taken for a folder and searched in turn.
        // Files with another extension fall through both branches and are ignored.
        if (!engine::files::Exists(path)) {
            std::ranges::move(BundlesIn(path), std::back_inserter(found));
        } else if (path.ends_with(".stage3d")) {
            found.push_back(path);
        }
    }
    return found;
}

/// The table of the messages that menus and labels share, as the menus read it.
MessageTable CommonMessages() {
    FileBytePtr pack;
    // The table lies in the pack of the current language. Null comes back when that pack cannot be
    // loaded.
    if (!lang_func::LoadFile2_Lang("menu/cmd4.pac", pack)) return nullptr;
    const FileBytePtr table = file::GetPackFile(pack, "allmenu9.mes");
    return MessageManager::SetBuff(table.PeekBytePtr(table.filesize));
}

/// What one component's fields name, checked against the template that it lies in.
class Checker {
public:
    // Keeps references to the component and to the shared list of faults, so both must outlive the
    // checker. CheckTree makes a fresh one for each component, and nothing is carried from one to
    // the next except the list.
    Checker(std::string where, Component& component, std::vector<std::string>& faults)
        : m_where(std::move(where)), m_component(component), m_faults(faults) {}

    /// -1 plays nothing.
    void SystemEffect(std::string_view field, int number) {
        // Counted once, at the first call, because it reads and parses a sound table. The first
        // call must therefore come while a test engine is running; later tests of the same process
        // reuse the number.
        static const int count = test::SystemEffectCount();
        // Valid numbers run from 0 to count - 1, so a number equal to the count is already a
        // fault.
        if (number != -1 && (number < 0 || number >= count)) {
            Fault(field, fmt::format("the system's {} sound effects have no number {}", count, number));
        }
    }

    /// -1 shows no message.
    void Message(std::string_view field, int number) {
        // Built at the first label checked and kept for the rest of the process, since loading the
        // pack again for each label would be slow. Negative numbers skip the lookup.
        static const MessageTable common = CommonMessages();
        if (number >= 0 && !CMsgString::Find(common, number)) Fault(field, fmt::format("no common message {}", number));
    }

    /// InvokeByName: with no delay the whole object of the target hears the call, else the target alone.
    void Call(std::string_view field, const Component* target, std::string_view operation, float delay) {
        // A field left unset calls nothing, so a missing operation or a missing target is accepted
        // here and is not a fault.
        if (operation.empty() || !target) return;
        // The delay decides how widely to look. With 0, an operation of another component on the
        // target's object is enough; with 0.5, the target's own class must have it, and the same
        // sibling would no longer do.
        if (delay == 0.0f ? Answers(target->object(), operation) : Answers(*target, operation)) return;
        Fault(field, fmt::format("\"{}\" has no operation {}", target->object().name, operation));
    }
    void Call(std::string_view field, const ButtonInvokeInf& call) {
        // The 1.0 is not a time that anything waits. Any delay other than 0 makes the general
        // check look at the target alone.
        Call(field, call.target.get(), call.invoke, 1.0f);  // it is always a delayed call of the target
    }
    void Call(std::string_view field, const InvokeParam& call) {
        Call(field, call.activeScript.get(), call.methodToInvoke, call.delay);
    }
    void Call(std::string_view field, const TouchParam& call) {
        Call(field, call.scriptWithMethodToInvoke.get(), call.methodToInvoke, call.delay);
    }
    /// A message sent to an object.
    void Send(std::string_view field, const Object* receiver, std::string_view operation) {
        // Unlike a call, a message has no target component: whichever component of the receiver
        // knows the operation may answer. An unset operation or receiver passes.
        if (operation.empty() || !receiver || Answers(*receiver, operation)) return;
        Fault(field, fmt::format("\"{}\" has no operation {}", receiver->name, operation));
    }

    /// The empty name is the default clip.
    void Clip(std::string_view field, engine::Animation* animation, std::string_view clip) {
        // A button without a target plays the Animation found in its own object's tree. Inactive
        // objects are searched too, because a template may be stored with parts switched off.
        if (!animation)
            animation = m_component.object().GetInTree<engine::Animation>(engine::Search::InactiveToo).get();
        if (!animation) return Fault(field, "there is no Animation to play it");
        // The name to look up is settled after the Animation is known, because the default clip is
        // a field of that Animation. If both names are empty, nothing is asked for and nothing is
        // reported.
        const std::string_view name = clip.empty() ? std::string_view(animation->defaultClip) : clip;
        if (!name.empty() && !animation->State(name)) Fault(field, fmt::format("no clip \"{}\"", name));
    }

    /// A sprite without an atlas gets one at run time.
    void Picture(std::string_view field, engine::UISprite* sprite, std::string_view picture) {
        // Fields that name no sprite of their own fall back to the one in the component's tree.
        // The check then needs a picture name, a sprite and an atlas; if one is missing there is
        // nothing to compare, and the field passes.
        if (!sprite) sprite = m_component.object().GetInTree<engine::UISprite>(engine::Search::InactiveToo).get();
        if (picture.empty() || !sprite || !sprite->atlas || sprite->atlas->GetSprite(picture)) return;
        Fault(field, fmt::format("the atlas has no picture \"{}\"", picture));
    }

    /// The path of a stored UI object, under Ux/ unless it says so itself.
    void Window(std::string_view field, std::string_view path) {
        if (path.empty()) return;
        // Only the file's presence is tested, and the window is not loaded here. "Common/Lost_Btn"
        // becomes "Ux/Common/Lost_Btn.stage3d", which is also the text that the fault shows.
        const std::string file = UxResource::ReplacePath(path) + ".stage3d";
        if (!engine::files::Exists(file)) Fault(field, fmt::format("there is no {}", file));
    }

private:
    static bool Answers(const Component& target, std::string_view operation) {
        // The lookup gives something empty for an operation that the class does not have. The
        // names must match exactly: OnClik does not find OnClick.
        return !target.classInfo().FindOperation(operation).empty();
    }
    static bool Answers(const Object& receiver, std::string_view operation) {
        return std::ranges::any_of(receiver.GetAll<Component>(),
                                   [&](const auto& each) { return Answers(*each, operation); });
    }

    // Builds one line from the bundle, the object's path, the class, the field and the reason, as
    // in: Ux/Faults.stage3d: "Panel/Leaves" UISprite.spriteName: the atlas has no picture
    // "leaves". The second test compares the ends of these lines, so a change of wording here must
    // be made there too.
    void Fault(std::string_view field, std::string_view what) {
        m_faults.push_back(fmt::format("{}: \"{}\" {}.{}: {}", m_where, m_component.object().path(),
                                       m_component.classInfo().name(), field, what));
    }

    // The path of the bundle, which opens each fault, since the same object path can occur in
    // several bundles.
    std::string m_where;
    // Not const, because the searches for an Animation or a sprite hand out pointers that can be
    // written through.
    Component& m_component;
    std::vector<std::string>& m_faults;
};

// Null when the component is of another class. A derived class matches its base as well, which is
// how an iBackBtnWindow gets the checks of GUIWindow.
template <class T>
T* As(Component& component) {
    return dynamic_cast<T*>(&component);
}

// Checks the operations that a component calls by name. The tests of the class are separate ifs
// and not a chain of else, because one component can match several of them through its base
// classes and each adds its own fields. A new class with such fields needs a block here, or its
// names go unchecked.
void CheckCalls(Component& component, Checker& check) {
    if (const auto* button = As<UIButtonInvoke>(component)) {
        check.Call("methodToInvoke", button->scriptWithMethodToInvoke.get(), button->methodToInvoke, button->delay);
    }
    if (const auto* window = As<GUIWindow>(component)) {
        for (const ButtonInvokeInf& call : window->invokeInf) check.Call("invokeInf", call);
        for (const InvokeParam& call : window->endInvoke) check.Call("endInvoke", call);
    }
    if (const auto* window = As<GUIDelayWindow>(component)) {
        for (const InvokeParam& call : window->finishedInvoke) check.Call("finishedInvoke", call);
    }
    if (const auto* touch = As<AnyTouchInput>(component)) {
        for (const TouchParam& call : touch->touchParam) check.Call("touchParam", call);
    }
    if (const auto* pad = As<VirtualPadCenterButton>(component)) {
        check.Call("pressTrueInf", pad->pressTrueInf);
        check.Call("pressFalseInf", pad->pressFalseInf);
        check.Call("clickInf", pad->clickInf);
    }
    if (const auto* button = As<UIButtonLongPress>(component)) {
        check.Call("methodToInvoke", button->scriptWithMethodToInvoke.get(), button->methodToInvoke, button->delay);
        // The two counting calls have no delay field to pass. The 1.0 demands the operation of the
        // named component itself, not of its neighbours on the object.
        check.Call("countUpInvoke", button->countUpMono.get(), button->countUpInvoke, 1.0f);
        check.Call("countStopInvoke", button->countStopMono.get(), button->countStopInvoke, 1.0f);
    }
    if (const auto* panel = As<UIAreaItemPanelRadioButtonBase>(component)) {
        // With a delay of 0 these four accept an operation of any component on the target's
        // object.
        check.Call("activeMethodToInvoke", panel->activeScriptWithMethodToInvoke.get(), panel->activeMethodToInvoke, 0);
        check.Call("selectMethodToInvoke", panel->selectScriptWithMethodToInvoke.get(), panel->selectMethodToInvoke, 0);
        check.Call("twiceTapMethodToInvoke", panel->twiceTapScriptWithMethodToInvoke.get(),
                   panel->twiceTapMethodToInvoke, 0);
        check.Call("releaseMethodToInvoke", panel->releaseScriptWithMethodToInvoke.get(), panel->releaseMethodToInvoke,
                   0);
    }
    if (const auto* tween = As<engine::UITweener>(component)) {
        // Finished tweens and the boxes and lists below name an object as receiver and not a
        // component, so they go through Send.
        check.Send("callWhenFinished", tween->eventReceiver.get(), tween->callWhenFinished);
    }
    if (const auto* group = As<TweenPlayGroup>(component)) {
        check.Send("callWhenFinished", group->eventReceiver.get(), group->callWhenFinished);
    }
    if (const auto* box = As<engine::UICheckbox>(component)) {
        check.Send("functionName", box->eventReceiver.get(), box->functionName);
    }
    if (const auto* list = As<engine::UIPopupList>(component)) {
        check.Send("functionName", list->eventReceiver.get(), list->functionName);
    }
}

// Checks the clips that components play. The button's message at the end of a clip is checked here
// as well, because its receiver depends on the Animation that the button plays.
void CheckClips(Component& component, Checker& check) {
    if (const auto* button = As<engine::UIButtonPlayAnimation>(component)) {
        check.Clip("clipName", button->target.get(), button->clipName);
        const Object* receiver = button->eventReceiver.get();
        // Without a receiver of its own, the button's message goes to the object of the Animation
        // it targets. If neither is set the receiver stays null, which Send accepts.
        if (!receiver && button->target) receiver = &button->target->object();
        check.Send("callWhenFinished", receiver, button->callWhenFinished);
    }
    if (const auto* button = As<UIRadioButtonPlayAnimation>(component)) {
        check.Clip("clipName", button->target.get(), button->clipName);
    }
    if (auto* animation = As<engine::Animation>(component); animation && !animation->defaultClip.empty()) {
        // The Animation is passed itself, so the default clip is looked for in its own clips and
        // not in those of another Animation in the tree.
        check.Clip("defaultClip", animation, animation->defaultClip);
    }
}

// Checks the fields that hold numbers instead of names. Both are indexes into data shared by the
// whole game, so the component's surroundings do not matter here.
void CheckTextsAndSounds(Component& component, Checker& check) {
    if (const auto* label = As<engine::UILabel>(component)) check.Message("messageId", label->messageId);
    if (const auto* sound = As<engine::UIButtonSound>(component)) check.SystemEffect("seId", sound->seId);
    if (const auto* button = As<UIRepeatButton>(component)) check.SystemEffect("countSe", button->countSe);
    if (const auto* button = As<UIButtonLongPress>(component)) check.SystemEffect("countSe", button->countSe);
}

// Checks picture names against the atlas of the sprite that will show them. For the buttons that
// is the target's atlas; a null target makes Picture search the button's own tree.
void CheckPictures(Component& component, Checker& check) {
    if (auto* sprite = As<engine::UISprite>(component)) check.Picture("spriteName", sprite, sprite->spriteName);
    if (const auto* button = As<engine::UIImageButton>(component)) {
        // Only the first entry has to be spelled as a pair: it fixes the type of the list, and the
        // braces after it convert to that type. The pictures are held by address, so no strings
        // are copied.
        for (const auto& [field, picture] : {std::pair("normalSprite", &button->normalSprite),
                                             {"hoverSprite", &button->hoverSprite},
                                             {"pressedSprite", &button->pressedSprite}}) {
            check.Picture(field, button->target.get(), *picture);
        }
    }
    if (const auto* button = As<UIImageStateButton>(component)) {
        check.Picture("normalSprite", button->target.get(), button->normalSprite);
        check.Picture("pressedSprite", button->target.get(), button->pressedSprite);
    }
    if (const auto* button = As<UIToggleImageButton>(component)) {
        for (const auto& [field, picture] : {std::pair("normalSprite", &button->normalSprite),
                                             {"hoverSprite", &button->hoverSprite},
                                             {"pressedSprite", &button->pressedSprite},
                                             {"toggleNormalSprite", &button->toggleNormalSprite},
                                             {"toggleHoverSprite", &button->toggleHoverSprite},
                                             {"togglePressedSprite", &button->togglePressedSprite}}) {
            check.Picture(field, button->target.get(), *picture);
        }
    }
    if (const auto* button = As<UIRadioButton>(component)) {
        for (const auto& [field, picture] : {std::pair("trueSprite", &button->trueSprite),
                                             {"falseSprite", &button->falseSprite},
                                             {"disabledSprite", &button->disabledSprite}}) {
            check.Picture(field, button->target.get(), *picture);
        }
    }
}

// Checks the fields that hold paths of stored windows. An empty path means that no window is named
// and passes.
void CheckWindows(Component& component, Checker& check) {
    if (const auto* window = As<GUIWindow>(component))
        check.Window("windowPrefabFilename", window->windowPrefabFilename);
    if (const auto* window = As<MessageWindow>(component)) {
        check.Window("select2ButtonFilename", window->select2ButtonFilename);
        check.Window("select3ButtonFilename", window->select3ButtonFilename);
        check.Window("subWindowFilename", window->subWindowFilename);
        check.Window("sendingCurFilename", window->sendingCurFilename);
    }
    if (const auto* table = As<SubMenuPrefabs>(component)) {
// Turns an entry of the sub menu list into a check of the field whose name is the entry followed
// by PrefabPath, and gives the fault the same name. An entry added to KX_SUB_MENU_ENTRIES is thus
// checked without a change here. The semicolon belongs to the macro, since the list is used
// without one.
#define KX_CHECK_SUB_MENU(entry) check.Window(#entry "PrefabPath", table->entry##PrefabPath);
        KX_SUB_MENU_ENTRIES(KX_CHECK_SUB_MENU)
#undef KX_CHECK_SUB_MENU
    }
    if (const auto* title = As<TitlePrefabs>(component)) check.Window("titleUIPath", title->titleUIPath);
}

// Runs the five groups of checks on each component of each object under the root. Faults are
// appended in the order of the tree, and the second test relies on that order.
void CheckTree(const std::string& where, Object& root, std::vector<std::string>& faults) {
    for (const auto& object : root.Tree()) {
        for (const auto& component : object->GetAll<Component>()) {
            Checker check(where, *component, faults);
            CheckCalls(*component, check);
            CheckClips(*component, check);
            CheckPictures(*component, check);
            CheckTextsAndSounds(*component, check);
            CheckWindows(*component, check);
        }
    }
}

/// The faults of one bundle; it is unloaded afterwards. `templates` counts the stored objects and scenes looked at.
void CheckBundle(const std::string& path, std::vector<std::string>& faults, int& templates) {
    const auto bundle = engine::Bundle::Load(path);
    // Errors are collected before the null check, so a bundle that fails to load still leaves its
    // reason among the faults. Returning first would lose it, or let it be blamed on the next
    // bundle.
    std::ranges::move(engine::TakeErrors(), std::back_inserter(faults));
    if (!bundle) return;
    for (const auto& stored : bundle->All<engine::StoredObject>()) {
        CheckTree(path, *stored->root(), faults);
        ++templates;
    }
    for (const auto& scene : bundle->All<engine::StoredScene>()) {
        // A scene may have several roots. Each is checked as a tree of its own, yet the scene
        // counts as one template.
        for (const auto& root : scene->Roots()) CheckTree(path, *root, faults);
        ++templates;
    }
    // Unloading has to wait until both loops are done, because the trees they walk come from this
    // bundle. It also keeps the run from holding all the game's bundles at once.
    bundle->Unload(true);
}

TEST(StoredData, EveryStoredObjectLoadsAndNamesOnlyWhatIsThere) {
    test::TestEngine test;
    const std::vector<std::string> bundles = BundlesIn("");
    // Guards against a search that finds nothing: with an empty list the loop below would not run,
    // and the test would pass without having checked a thing. A known bundle in a subfolder also
    // proves that the search descends.
    ASSERT_THAT(bundles, testing::Contains("Scenes/FieldUx.stage3d"));

    std::vector<std::string> faults;
    int templates = 0;
    for (const std::string& path : bundles) CheckBundle(path, faults, templates);
    EXPECT_THAT(faults, testing::IsEmpty());
    // Bundles that load but hold nothing would give no faults either, so a least number of
    // templates is asked for.
    EXPECT_GT(templates, 100) << "of " << bundles.size() << " bundles";
}

// The test of the game's data passes when no fault is found, which a check that never fires would
// satisfy too. Here a made-up bundle holds names that are wrong on purpose beside right ones, so
// both a silent check and an overeager one are caught.
TEST(StoredData, EachKindOfNameIsCheckedAndAGoodOnePasses) {
    test::TestEngine test;
    // Leaf, Good, Back and the effect 41 must pass. Good and Bad point at each other, so the fault
    // of Bad names Good, the target that lacks the operation. Play has an Animation without clips
    // and a button without a target, which also exercises the search in the button's own tree.
    const std::string_view object = R"({"name": "Panel", "children": [
        {"name": "Atlas", "components": [{"class": "UIAtlas", "sprites": [{"name": "leaf"}]}]},
        {"name": "Leaf", "components": [{"class": "UISprite", "atlas": "../Atlas", "spriteName": "leaf"}]},
        {"name": "Leaves", "components": [{"class": "UISprite", "atlas": "../Atlas", "spriteName": "leaves"}]},
        {"name": "Good", "components": [{"class": "UIButtonInvoke", "scriptWithMethodToInvoke": "../Bad",
                                          "methodToInvoke": "OnClick"}]},
        {"name": "Bad", "components": [{"class": "UIButtonInvoke", "scriptWithMethodToInvoke": "../Good",
                                         "methodToInvoke": "OnClik"}]},
        {"name": "Play", "components": [{"class": "Animation"},
                                         {"class": "UIButtonPlayAnimation", "clipName": "press"}]},
        {"name": "Back", "components": [{"class": "iBackBtnWindow", "windowPrefabFilename": "Common/Back_Btn"}]},
        {"name": "Lost", "components": [{"class": "iBackBtnWindow", "windowPrefabFilename": "Common/Lost_Btn"}]},
        {"name": "Words", "components": [{"class": "UILabel", "messageId": 999999}]},
        {"name": "Beep", "components": [{"class": "UIButtonSound", "seId": 41}, {"class": "UIButtonSound", "seId": 9999}]}
    ]})";
    // A bundle is a zip whose manifest lists the stored objects and the file of each. The name
    // under Ux/ is the one CheckBundle loads below.
    test.WriteFile("Ux/Faults.stage3d", test::MakeZip({{"manifest.json", R"({"main": "Panel", "objects": [
                                      {"name": "Panel", "type": "object", "file": "panel.json"}]})"},
                                                       {"panel.json", std::string(object)}}));

    std::vector<std::string> faults;
    int templates = 0;
    CheckBundle("Ux/Faults.stage3d", faults, templates);
    using testing::EndsWith;
    // ElementsAre asks for exactly these six faults in the order of the children, so an extra
    // fault from a good child fails the test as well. The last one is matched by a pattern because
    // its text contains the number of effects, which comes from the game's data.
    EXPECT_THAT(faults, testing::ElementsAre(
                            EndsWith("\"Panel/Leaves\" UISprite.spriteName: the atlas has no picture \"leaves\""),
                            EndsWith("\"Panel/Bad\" UIButtonInvoke.methodToInvoke: \"Good\" has no operation OnClik"),
                            EndsWith("\"Panel/Play\" UIButtonPlayAnimation.clipName: no clip \"press\""),
                            EndsWith("\"Panel/Lost\" iBackBtnWindow.windowPrefabFilename: there is no "
                                     "Ux/Common/Lost_Btn.stage3d"),
                            EndsWith("\"Panel/Words\" UILabel.messageId: no common message 999999"),
                            testing::ContainsRegex("\"Panel/Beep\" UIButtonSound.seId: .* have no number 9999$")));
}

}  // namespace
}  // namespace kx
