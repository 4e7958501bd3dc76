/*
 * Runs the name-entry keyboard: it ties each button to a method by name, types characters into
 * mcNameRegist, and redraws the slots, cursor and keys after every change. OnCreate picks the
 * keyboard from the language, Init builds the state for a hero or a team, and Open resets the
 * press before the owner starts polling PressBtn. Key presses look their character up in the table
 * of meSelectTab and end in RefreshName, while tab presses change meSelectTab and then refresh the
 * strip and captions. An accepted decide press locks the input until Close, SetEnable(false) or
 * destruction releases it.
 */
#include "ui/message/i_name_input_window.hpp"

#include "engine/ui/ui_camera.hpp"
#include "text/lang/lang_func.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/message/name_check.hpp"
#include "ui/message/name_tables.hpp"

namespace kx {
namespace {

using namespace name_tables;
using eSelectTab = iNameInputWindow::eSelectTab;
using Press = iNameInputWindow::eNameInputPressBtn;

/// The three buttons of each alphabet tab, 1 to 4, on the tab strip.
constexpr int kTabButtons[4][3] = {{3, 6, 9}, {0, 7, 10}, {1, 4, 11}, {2, 5, 8}};

// One row of name slots. firstLabel counts in the text list of the chosen label set, firstCursor
// in the position list of the name tag, which both sets share: the odd set's cursor places start
// at 18, after the 18 of the even set. A short name sits in the middle of the even row: 4 slots
// from 7 take 7 to 10, and 8 slots from 5 take 5 to 12.
struct Slots {
    int length;
    bool oddSet;
    int firstLabel, firstCursor;
};
/// By keyboard (kana, alphabet) and mode (hero, team).
constexpr Slots kSlots[2][2] = {{{4, false, 7, 7}, {9, true, 0, 18}}, {{8, false, 5, 5}, {18, false, 0, 0}}};

// Gives null for an index outside the list, so a stored object with fewer parts loses a feature
// and does not throw. Callers test the result before use.
template <class T>
Link<T> Entry(const std::vector<Link<T>>& list, int index) {
    return engine::HasIndex(list, index) ? list[index] : nullptr;
}

/// 1 to 4 for an alphabet tab, 0 for a kana one.
int AlphabetTabOf(eSelectTab tab) {
    // Both cases of a letter tab give the same number, so going from big to small letters does not
    // count as a change of tab in PlayTabTween.
    switch (tab) {
        case eSelectTab::ALP_BIG:
        case eSelectTab::ALP_SMALL: return 1;
        case eSelectTab::ALP_BIG_DIAC:
        case eSelectTab::ALP_SMALL_DIAC: return 2;
        case eSelectTab::ALP_NUM: return 3;
        case eSelectTab::ALP_MARK: return 4;
        default: return 0;
    }
}

void Bind(UIButtonInvoke* button, engine::Component* target, std::string_view method) {
    UIButtonInvoke::SetInvokeParameter(button, target, method, 0.0f);
}

// Registers one operation per key at compile time, with the number padded to two digits: key 7 is
// "PressBtn07". BindButtons formats the same names at run time, so the two patterns must stay
// alike.
template <int... N>
void DescribeKeys(engine::Class<iNameInputWindow>& c, std::integer_sequence<int, N...>) {
    (c.Operation(fmt::format("PressBtn{:02}", N), [](iNameInputWindow& window) { window.PressKey(N); }), ...);
}

void PlayTween(const PrefabTagBase& tag, int index, bool forward) {
    if (const auto tween = Entry(tag.tweenList, index)) tween->Play(forward);
}

}  // namespace

// Buttons find their methods through these strings, so each name that BindButtons passes has to be
// registered here with the same spelling. The alphabet tabs go through lambdas because PressAlpTab
// needs the tab number.
void iNameInputWindow::Describe(engine::Class<iNameInputWindow>& c) {
    c.Base<ShopDelayWindow>();
    c.Operation("PressDesideBtn", &iNameInputWindow::PressDesideBtn);
    c.Operation("PressBackBtn", &iNameInputWindow::PressBackBtn);
    c.Operation("PressSmallBtn", &iNameInputWindow::PressSmallBtn);
    c.Operation("PressDakutenBtn", &iNameInputWindow::PressDakutenBtn);
    c.Operation("PressHandakutenBtn", &iNameInputWindow::PressHandakutenBtn);
    c.Operation("PressHiraBtn", &iNameInputWindow::PressHiraBtn);
    c.Operation("PressKataBtn", &iNameInputWindow::PressKataBtn);
    c.Operation("PressBigSmallBtn", &iNameInputWindow::PressBigSmallBtn);
    c.Operation("PressAlpTab01Btn", [](iNameInputWindow& window) { window.PressAlpTab(1); });
    c.Operation("PressAlpTab02Btn", [](iNameInputWindow& window) { window.PressAlpTab(2); });
    c.Operation("PressAlpTab03Btn", [](iNameInputWindow& window) { window.PressAlpTab(3); });
    c.Operation("PressAlpTab04Btn", [](iNameInputWindow& window) { window.PressAlpTab(4); });
    DescribeKeys(c, std::make_integer_sequence<int, KEY_NUM>());
}

// The language is read once here. Init and the tag lookups use the stored mode, so they don't
// follow a later change of language by themselves.
void iNameInputWindow::OnCreate() {
    ShopDelayWindow::OnCreate();
    const eKX_LANG_CODE language = lang_func::GetLanguageCode();
    meInputLangMode =
        language == LANG_JPN || language == LANG_NIPPON ? eInputLangMode::JAPANESE : eInputLangMode::ALPHABET;
}

PrefabChildTag* iNameInputWindow::Child(int index) const {
    return windowPrefabTag ? Entry(windowPrefabTag->prefabChildList, index).get() : nullptr;
}

// Looks only inside the keyboard of the current input mode, and gives null when the window's tag,
// the keyboard or the strip is absent.
PrefabChildTag* iNameInputWindow::TabStrip() const {
    const bool kana = meInputLangMode == eInputLangMode::JAPANESE;
    const PrefabChildTag* keyboard = Child(kana ? Child_japanese : Child_alphabet);
    return keyboard ? Entry(keyboard->prefabChildList, kana ? KanaTabStrip : AlphabetTabStrip).get() : nullptr;
}

PrefabChildTag* iNameInputWindow::KeyArea() const {
    const bool kana = meInputLangMode == eInputLangMode::JAPANESE;
    const PrefabChildTag* keyboard = Child(kana ? Child_japanese : Child_alphabet);
    return keyboard ? Entry(keyboard->prefabChildList, kana ? KanaKeys : AlphabetKeys).get() : nullptr;
}

// A character's place in its table is the number of the key that types it. SetKeyCaptions and
// PressKey both read through here, which keeps what a key shows and what it types the same.
std::u16string_view iNameInputWindow::Table(eSelectTab tab) const {
    switch (tab) {
        case eSelectTab::HIRAGANA: return HIRA_TABLE;
        case eSelectTab::KATAKANA: return KATA_TABLE;
        case eSelectTab::ALP_BIG: return ALP_BIG_TABLE;
        case eSelectTab::ALP_BIG_DIAC: return ALP_BIG_DIAC_TABLE;
        case eSelectTab::ALP_NUM: return ALP_NUM_TABLE;
        case eSelectTab::ALP_MARK: return ALP_MARK_TABLE;
        case eSelectTab::ALP_SMALL: return ALP_SMALL_TABLE;
        case eSelectTab::ALP_SMALL_DIAC: return ALP_SMALL_DIAC_TABLE;
    }
    // Reached only by a value outside the enum. With an empty table every key is hidden.
    return {};
}

void iNameInputWindow::Init(eMode mode) {
    const bool kana = meInputLangMode == eInputLangMode::JAPANESE;
    mcNameRegist = {};
    meMode = mode;
    // Gives 4 for a hero and 9 for a team in kana, 8 and 18 on the alphabet keyboard. These agree
    // with the lengths in kSlots, so a change to one needs a change to the other.
    mcNameRegist.mnMaxLength = (mode == eMode::MonsterTeam ? MONSTEAM_NAME_MAX : PLAYER_NAME_MAX) * (kana ? 1 : 2);
    mcNameRegist.Clear();
    // The name and its limit are already reset at this point, even with no stored object.
    // Everything below needs the tag, and BindButtons dereferences it without a test.
    if (!windowPrefabTag) return;

    const auto decide = Entry(windowPrefabTag->setInvokeList, Invoke_btn_03red);
    mpObjDesideBtn = decide ? &decide->object() : nullptr;
    const PrefabChildTag* name = Child(Child_NameInput);
    mpObjCursor = name ? Entry(name->otherGameObjectList, Cursor) : nullptr;
    // The hero is named after the title's own question; a team's name has nothing else that says what it names
    // once its owner's question is read.
    if (const auto prompt = name ? Entry(name->otherGameObjectList, TeamPrompt) : nullptr)
        prompt->set_active(mode == eMode::MonsterTeam);
    PrefabChildTag* keyboard = Child(kana ? Child_japanese : Child_alphabet);
    if (PrefabChildTag* other = Child(kana ? Child_alphabet : Child_japanese)) other->object().set_active(false);
    if (keyboard) keyboard->object().set_active(true);
    const auto back = keyboard ? Entry(keyboard->setInvokeList, 0) : nullptr;
    mpObjBackBtn = back ? &back->object() : nullptr;

    // The label set and both start indexes must be in place before RefreshName runs at the end,
    // since it writes the slots and moves the cursor by them.
    const Slots& slots = kSlots[kana ? 0 : 1][mode == eMode::MonsterTeam ? 1 : 0];
    const auto even = name ? Entry(name->prefabChildList, Child_Label_Set_Even) : nullptr;
    const auto odd = name ? Entry(name->prefabChildList, Child_Label_Set_Odd) : nullptr;
    if (even) even->object().set_active(!slots.oddSet);
    if (odd) odd->object().set_active(slots.oddSet);
    mpTagLabelSet = slots.oddSet ? odd : even;
    mnLabelStartIndex = slots.firstLabel;
    mnCursorStartPosIndex = slots.firstCursor;

    if (kana) {
        meSelectTab = eSelectTab::HIRAGANA;
    } else {
        if (const auto change = Entry(windowPrefabTag->tweenSpecialPlayList, TweenSpecial_ChangeAlphabet))
            change->PlayForwardImmediate();
        meAlpBigSmallMode = eAlpBigSmallMode::BIG;
        meSelectTab = eSelectTab::ALP_BIG;
        // A kana value stands for no earlier alphabet tab: AlphabetTabOf turns it into 0, so the
        // first PlayTabTween has no old tab to release.
        meSelectTabOld = eSelectTab::HIRAGANA;
        SetAlphabetCaptions();
        if (const PrefabChildTag* strip = TabStrip()) {
            for (int tab = 1; tab <= 4; ++tab) {
                // The end of a tab's tween is its unselected look and the start its selected one,
                // so tab 1 is put at the start and tabs 2 to 4 at the end. PlayTabTween keeps to
                // the same directions.
                if (const auto tween = Entry(strip->tweenList, tab - 1)) tween->PlayImmediate(tab != 1);
            }
        }
        EnableTab(1, false);
    }
    BindButtons();
    SetKeyCaptions();
    RefreshName();
}

// Needs windowPrefabTag to be set, which Init has checked. It binds only the keyboard of the
// current mode, so a change of mode needs another Init.
void iNameInputWindow::BindButtons() {
    const bool kana = meInputLangMode == eInputLangMode::JAPANESE;
    Bind(Entry(windowPrefabTag->setInvokeList, Invoke_btn_03red).get(), this, "PressDesideBtn");
    if (const PrefabChildTag* keyboard = Child(kana ? Child_japanese : Child_alphabet)) {
        // The order in each array is the order of the buttons in that keyboard's invoke list. Back
        // comes first in both, and Init relies on that when it takes entry 0 as the back button.
        constexpr std::string_view kKana[] = {"PressBackBtn", "PressSmallBtn", "PressDakutenBtn", "PressHandakutenBtn"};
        constexpr std::string_view kAlphabet[] = {"PressBackBtn", "PressBigSmallBtn"};
        const std::span<const std::string_view> methods =
            kana ? std::span<const std::string_view>(kKana) : std::span<const std::string_view>(kAlphabet);
        for (int i = 0; i < engine::Count(methods); ++i)
            Bind(Entry(keyboard->setInvokeList, i).get(), this, methods[i]);
    }
    if (const PrefabChildTag* strip = TabStrip()) {
        if (kana) {
            // Entry 1 of the strip is the hiragana button and entry 0 the katakana one, as in
            // PlayTabTween.
            Bind(Entry(strip->setInvokeList, 1).get(), this, "PressHiraBtn");
            Bind(Entry(strip->setInvokeList, 0).get(), this, "PressKataBtn");
        } else {
            for (int tab = 1; tab <= 4; ++tab) {
                // A tab has three buttons on the strip and all of them call one method: for tab 2,
                // buttons 0, 7 and 10 call "PressAlpTab02Btn".
                for (const int button : kTabButtons[tab - 1])
                    Bind(Entry(strip->setInvokeList, button).get(), this, fmt::format("PressAlpTab{:02}Btn", tab));
            }
        }
    }
    if (const PrefabChildTag* keys = KeyArea()) {
        // Only KEY_NUM names are registered, so a key area with more buttons than that needs a
        // larger KEY_NUM.
        for (int key = 0; key < engine::Count(keys->setInvokeList); ++key)
            Bind(keys->setInvokeList[key].get(), this, fmt::format("PressBtn{:02}", key));
    }
}

void iNameInputWindow::SetKeyCaptions() {
    const PrefabChildTag* keys = KeyArea();
    if (!keys) return;
    const std::u16string_view table = Table(meSelectTab);
    for (int key = 0; key < engine::Count(keys->setInvokeList); ++key) {
        const auto invoke = keys->setInvokeList[key];
        if (!invoke) continue;
        // Keys past the end of the table are hidden: with a table of 40 characters, keys 0 to 39
        // show and the rest go. They come back when a tab with a longer table is chosen.
        const bool listed = key < engine::Count(table);
        if (const auto label = Entry(keys->textList, key); label && listed) label->set_text(table.substr(key, 1));
        invoke->object().set_active(listed);
    }
}

// Rewrites every slot from the padded name, so deleted characters turn back into padding. Ending
// in SetButtonState keeps the decide and back buttons in step with the name for all callers.
void iNameInputWindow::RefreshName() {
    const std::u16string shown = mcNameRegist.GetStrAndAsterisk(2);
    if (mpTagLabelSet) {
        for (int j = 0; j < engine::Count(shown); ++j) {
            if (const auto label = Entry(mpTagLabelSet->textList, mnLabelStartIndex + j))
                label->set_text(std::u16string_view(shown).substr(j, 1));
        }
    }
    const PrefabChildTag* name = Child(Child_NameInput);
    const int length = mcNameRegist.GetInputNum(meInputLangMode);
    // The cursor stands on the next free slot, but a full name has none, so it steps back onto the
    // last. For a hero in kana, 3 characters give 7 + 3 = 10, and 4 give 7 + 4 - 1 = 10 again.
    const int position = mnCursorStartPosIndex + length - (mcNameRegist.IsInputMax() ? 1 : 0);
    const auto place = name ? Entry(name->positionList, position) : nullptr;
    if (place && mpObjCursor) mpObjCursor->set_localPosition(place->localPosition());
    SetButtonState();
}

void iNameInputWindow::SetButtonState() {
    const bool any = !mcNameRegist.IsInputNone();
    if (mpObjDesideBtn) EnableObject(*mpObjDesideBtn, any);
    if (mpObjBackBtn) EnableObject(*mpObjBackBtn, any);
}

// The press is cleared first, so an owner that polls PressBtn can't read one left from the last
// time the window was open.
bool iNameInputWindow::Open(int move_no) {
    pressBtn = Press::None;
    const bool opened = ShopDelayWindow::Open(move_no);
    PlayTabTween(true);
    return opened;
}

bool iNameInputWindow::Close(int move_no) {
    pressBtn = Press::None;
    // When the base class refuses to close, the input lock stays held, though the press has
    // already been reset.
    if (!ShopDelayWindow::Close(move_no)) return false;
    ReleaseInput();
    return true;
}

// Enabling does not take the lock again. Only the next accepted decide press does.
void iNameInputWindow::SetEnable(bool enable) {
    ShopDelayWindow::SetEnable(enable);
    if (!enable) ReleaseInput();
}

void iNameInputWindow::OnDestroyInner() {
    ReleaseInput();
    ShopDelayWindow::OnDestroyInner();
}

// The flag is cleared as it is read, so closing, disabling and destroying one after another unlock
// only once.
void iNameInputWindow::ReleaseInput() {
    // Only the lock that a decide press took; another owner's is not this window's to release.
    if (std::exchange(m_holdsInput, false)) engine::UICamera::UnlockInput(LOCK_NAME);
}

bool iNameInputWindow::IsCheckProhibitWord(eWordCheckType type) const {
    switch (type) {
        case eWordCheckType::NOT_INPUT: return name_check::IsBlank(mcNameRegist);
        case eWordCheckType::KINSHI: return name_check::IsProhibited(mcNameRegist, meInputLangMode);
    }
    return false;
}

// Presses.

void iNameInputWindow::PressKey(int key) {
    // Typing leaves pressBtn as it was, so an owner doesn't see key presses through PressBtn.
    const std::u16string_view table = Table(meSelectTab);
    // A key past the tab's table has no character, and types nothing.
    const std::u16string_view character = Entry(table, key);
    if (character.empty()) return;
    switch (meSelectTab) {
        case eSelectTab::HIRAGANA:
            // The katakana with the same key number goes along with the hiragana, so the two kana
            // tables must list their characters in the same order.
            mcNameRegist.AddStr(character, key, eCharaType::DEFAULT_HIRA, Entry(KATA_TABLE, key));
            break;
        case eSelectTab::KATAKANA: mcNameRegist.AddStr(character, key, eCharaType::DEFAULT_KATA, character); break;
        default: mcNameRegist.AddStr(character, key, eCharaType::NONE, {}); break;
    }
    RefreshName();
}

void iNameInputWindow::PressBackBtn() {
    pressBtn = Press::BackBtn;
    mcNameRegist.DeleteStr();
    RefreshName();
}

// Shared by the small, voiced and half-voiced buttons. The press is recorded even for an empty
// name, which has no last character to change.
void iNameInputWindow::ChangeForm(eNameInputPressBtn button, eCharaType form) {
    pressBtn = button;
    if (mcNameRegist.IsInputNone()) return;
    mcNameRegist.ToggleLastForm(form);
    RefreshName();
}

void iNameInputWindow::PressDesideBtn() {
    pressBtn = Press::DesideBtn;
    if (!IsCheckProhibitWord(eWordCheckType::NOT_INPUT)) {
        // The lock is taken only if this window doesn't hold it yet, so repeated decide presses
        // still need just one unlock. The press stays at DesideBtn for the owner to read, and the
        // owner makes the check for prohibited words.
        if (!std::exchange(m_holdsInput, true)) engine::UICamera::LockInput(LOCK_NAME);
        return;
    }
    // A blank name never reaches the owner as a decision: the press is withdrawn, no lock is
    // taken, and the slots start again empty.
    pressBtn = Press::None;
    mcNameRegist.Clear();
    RefreshName();
}

// The tab has to change before the two calls after it, as both read meSelectTab.
void iNameInputWindow::SelectKana(eNameInputPressBtn button, eSelectTab tab) {
    pressBtn = button;
    meSelectTab = tab;
    PlayTabTween(true);
    SetKeyCaptions();
}

void iNameInputWindow::PressAlpTab(int tab) {
    if (meInputLangMode != eInputLangMode::ALPHABET || tab < 1 || tab > 4) return;
    const bool small = meAlpBigSmallMode == eAlpBigSmallMode::SMALL;
    constexpr eSelectTab kBig[] = {eSelectTab::ALP_BIG, eSelectTab::ALP_BIG_DIAC, eSelectTab::ALP_NUM,
                                   eSelectTab::ALP_MARK};
    constexpr eSelectTab kSmall[] = {eSelectTab::ALP_SMALL, eSelectTab::ALP_SMALL_DIAC, eSelectTab::ALP_NUM,
                                     eSelectTab::ALP_MARK};
    // Keeps the tab being left, so that PlayTabTween can release its buttons. It must be saved
    // before meSelectTab is overwritten.
    meSelectTabOld = meSelectTab;
    // Only tabs 1 and 2 depend on the case: tab 2 in small mode gives ALP_SMALL_DIAC, while tab 3
    // gives ALP_NUM in either mode.
    meSelectTab = (small ? kSmall : kBig)[tab - 1];
    PlayTabTween(true);
    SetKeyCaptions();
}

void iNameInputWindow::PressBigSmallBtn() {
    if (meInputLangMode != eInputLangMode::ALPHABET) return;
    pressBtn = Press::BigSmallBtn;
    const bool toSmall = meAlpBigSmallMode == eAlpBigSmallMode::BIG;
    meAlpBigSmallMode = toSmall ? eAlpBigSmallMode::SMALL : eAlpBigSmallMode::BIG;
    // On the number and sign tabs only the mode flips and the keys stay the same. The new case
    // shows once tab 1 or 2 is pressed. The strip needs no tween, because the tab number does not
    // change.
    switch (meSelectTab) {
        case eSelectTab::ALP_BIG: meSelectTab = eSelectTab::ALP_SMALL; break;
        case eSelectTab::ALP_SMALL: meSelectTab = eSelectTab::ALP_BIG; break;
        case eSelectTab::ALP_BIG_DIAC: meSelectTab = eSelectTab::ALP_SMALL_DIAC; break;
        case eSelectTab::ALP_SMALL_DIAC: meSelectTab = eSelectTab::ALP_BIG_DIAC; break;
        default: break;
    }
    SetAlphabetCaptions();
    SetKeyCaptions();
}

void iNameInputWindow::SetAlphabetCaptions() {
    const bool small = meAlpBigSmallMode == eAlpBigSmallMode::SMALL;
    const bool korean = lang_func::GetLanguageCode() == LANG_KOR;
    // The switch offers the other case.
    std::u16string switchCaption(small ? ALP_BIG_TABLE.substr(0, 1) : ALP_SMALL_TABLE.substr(0, 1));
    // Korean takes the caption from the common messages in place of the letter itself, and a
    // missing message leaves it empty.
    if (korean) switchCaption = MessageManager::GetCommonMsgBody(small ? WORD_BIG_A : WORD_SMALL_A).value_or(u"");
    if (const PrefabChildTag* keyboard = Child(Child_alphabet)) {
        if (const auto label = Entry(keyboard->textList, BigSmallCaption)) label->set_text(switchCaption);
    }
    if (const PrefabChildTag* strip = TabStrip()) {
        // Unlike the switch, the first two tabs show the case now in use: in small mode they read
        // "a" and "à" while the switch offers the big letter.
        if (const auto letters = Entry(strip->textList, 0)) letters->set_text(small ? u"a" : u"A");
        if (const auto marked = Entry(strip->textList, 1)) marked->set_text(small ? u"à" : u"À");
    }
}

// Switches all three buttons of a tab together. A tab number of 0, which AlphabetTabOf gives for
// kana, does nothing.
void iNameInputWindow::EnableTab(int tab, bool enable) {
    const PrefabChildTag* strip = TabStrip();
    if (!strip || tab < 1 || tab > 4) return;
    for (const int button : kTabButtons[tab - 1]) {
        if (const auto invoke = Entry(strip->setInvokeList, button)) EnableObject(invoke->object(), enable);
    }
}

void iNameInputWindow::PlayTabTween(bool forward) {
    const PrefabChildTag* strip = TabStrip();
    if (!strip) return;
    // The old tab is released only when its number differs from the new one. Going from ALP_BIG to
    // ALP_NUM with forward true plays tween 0 forward and enables tab 1, then plays tween 2
    // backward and disables tab 3. Pressing the tab already on show releases nothing, so it stays
    // disabled.
    if (const int old = AlphabetTabOf(meSelectTabOld); old > 0 && old != AlphabetTabOf(meSelectTab)) {
        PlayTween(*strip, old - 1, forward);
        EnableTab(old, true);
    }
    switch (meSelectTab) {
        case eSelectTab::HIRAGANA:
        case eSelectTab::KATAKANA: {
            const bool hira = meSelectTab == eSelectTab::HIRAGANA;
            // The two kana tweens run in opposite directions, and the button of the kana on show
            // is disabled while the other is enabled. For hiragana with forward true, tween 0
            // plays backward and tween 1 forward.
            PlayTween(*strip, 0, hira ? !forward : forward);
            PlayTween(*strip, 1, hira ? forward : !forward);
            if (const auto hiraButton = Entry(strip->setInvokeList, 1)) EnableObject(hiraButton->object(), !hira);
            if (const auto kataButton = Entry(strip->setInvokeList, 0)) EnableObject(kataButton->object(), hira);
            break;
        }
        default:
            // Tabs count from 1 and the tween list from 0, hence the step down. The direction is
            // the reverse of the one that releases an old tab.
            PlayTween(*strip, AlphabetTabOf(meSelectTab) - 1, !forward);
            EnableTab(AlphabetTabOf(meSelectTab), false);
            break;
    }
}

}  // namespace kx
