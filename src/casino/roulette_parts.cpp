/*
 * Gives the roulette access to the parts of its stored table, picks the pictures for the language,
 * loads the coin count and runs the small message window. Parts are looked up by list index
 * through the prefab tags, and a missing tag or entry yields null, which the callers check. The
 * message window has to run OnStart before it can show text, since its label is found and
 * registered there; after that each message fills the label and plays the show tween forward, and
 * Close plays it back.
 */
#include "casino/roulette_parts.hpp"

#include "casino/casino_common.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "port/debug.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {
namespace {

constexpr int kPleaseBet = 63800, kWin = 63816, kLost = 63817;

}  // namespace

// The table's parts.

void Roulette::Describe(engine::Class<Roulette>& c) { c.Field("_prefabTag", &Roulette::_prefabTag); }

Link<PrefabChildTag> Roulette::Child(int index) const {
    return _prefabTag ? engine::EntryOr(_prefabTag->prefabChildList, index) : nullptr;
}
Link<engine::UILabel> Roulette::Label(int index) const {
    return _prefabTag ? engine::EntryOr(_prefabTag->textList, index) : nullptr;
}
Link<engine::UITweener> Roulette::Tween(int index) const {
    return _prefabTag ? engine::EntryOr(_prefabTag->tweenList, index) : nullptr;
}
Link<engine::Object> Roulette::Other(int index) const {
    return _prefabTag ? engine::EntryOr(_prefabTag->otherGameObjectList, index) : nullptr;
}

void Roulette::OnStart() {
    if (!_prefabTag) return;
    const auto bind = [this](const std::vector<Link<engine::UILabel>>& labels) {
        for (const auto& label : labels) {
            if (!label) continue;
            _labelMsgDic.AddLabel(*label);
            _labelMsgDic.SetTextAuto(*label);
        }
    };
    bind(_prefabTag->textList);
    for (const auto& child : _prefabTag->prefabChildList)
        if (child) bind(child->textList);
}

void Roulette::SetLocalizeSet() {
    const auto set = GetTagLocalizeSet();
    if (!set) return;
    // -1 matches no index, so a language without a case hides all the variants. For German, shown
    // is 1: entry 1 is switched on and the other five off. The loop relies on the variants being
    // numbered without gaps from Other_FRE to Other_USA.
    int shown = -1;
    switch (lang_func::GetLanguageCode()) {
        case LANG_FRA: shown = Other_FRE; break;
        case LANG_GER: shown = Other_GER; break;
        case LANG_ITA: shown = Other_ITA; break;
        case LANG_NIPPON:
        case LANG_KAN:
        case LANG_HAN:
        case LANG_KOR: shown = Other_JPN; break;
        case LANG_SPN: shown = Other_SPA; break;
        case LANG_USA: shown = Other_USA; break;
        default: break;  // the Japanese of files without a language number shows none
    }
    for (int index = Other_FRE; index <= Other_USA; ++index)
        if (const auto variant = engine::EntryOr(set->otherGameObjectList, index)) variant->set_active(index == shown);
}

// The coins.

void RouletteMachine::Describe(engine::Class<RouletteMachine>& c) { c.Field("language", &RouletteMachine::language); }

void RouletteMachine::OnCreate() { CasinoCommon::set_Coin(CasinoCommon::GetInitCoinNum()); }

// The message window.

void RouletteMessageWindow::Describe(engine::Class<RouletteMessageWindow>& c) {
    c.Field("_messageWindow", &RouletteMessageWindow::_messageWindow);
}

void RouletteMessageWindow::OnStart() {
    if (_messageWindow) _prefabChildTag = _messageWindow->GetInTree<PrefabChildTag>(engine::Search::InactiveToo);
    Debug::Assert(static_cast<bool>(_prefabChildTag));
    if (const auto label = MessageLabel()) _labelMsgDic.AddLabel(*label);
    // Set last, because IsAlready tells the table that the label is registered and messages may be
    // shown; the table holds back its setup until then.
    _isStartEnd = true;
}

Link<engine::UILabel> RouletteMessageWindow::MessageLabel() const {
    return _prefabChildTag ? engine::EntryOr(_prefabChildTag->textList, Text_Label) : nullptr;
}

void RouletteMessageWindow::PlayShowTween(bool forward) {
    // Records the direction asked for, even when there is no tween to play, so IsShown turns true
    // at the start of the movement and not at its end.
    _shown = forward;
    const auto tween = _prefabChildTag ? engine::EntryOr(_prefabChildTag->tweenList, Tween_MessageWindow) : nullptr;
    if (tween) tween->Play(forward);
}

bool RouletteMessageWindow::IsShown() const { return _shown; }

std::u16string RouletteMessageWindow::text() const {
    const auto label = MessageLabel();
    return label ? label->text() : std::u16string();
}

void RouletteMessageWindow::Show(int msgNo, int value, int number) {
    if (const auto label = MessageLabel()) {
        // A negative argument means "not given", while 0 is a real value: a loss on number 0
        // passes -1 and 0, which leaves slot 0 alone and puts 0 into slot 1. The slots are filled
        // before SetText sets the message that uses them.
        _labelMsgDic.SetUseReplaceTag(*label, value >= 0 || number >= 0);
        if (const auto message = _labelMsgDic.GetMessage(*label)) {
            if (value >= 0) message->SetValue(0, value);
            if (number >= 0) message->SetValue(1, number);
        }
        _labelMsgDic.SetText(*label, msgNo);
    }
    PlayShowTween(true);
}

void RouletteMessageWindow::SetPleaseBetMessage() {
    Show(kPleaseBet);
    SetBehindDarkness(true);
}

void RouletteMessageWindow::SetNotHaveEnoughCoinMessage() {
    if (const auto label = MessageLabel()) {
        const std::u16string text = CasinoCommon::GetNotHaveEnoughCoinText();
        _labelMsgDic.SetText(*label, MaybeTextView(text));
    }
    PlayShowTween(true);
}

// Both results name the number that came up, for the cell that blinks may lie under the window.
void RouletteMessageWindow::SetCongratulationsMessage(int prize) { Show(kWin, prize, _winningNumber); }

void RouletteMessageWindow::SetLostMessage() { Show(kLost, -1, _winningNumber); }

// Serves every message of the window, although the please-bet line is the one that darkens the
// screen.
void RouletteMessageWindow::Close() {
    SetBehindDarkness(false);
    PlayShowTween(false);
}

void RouletteMessageWindow::SetBehindDarkness(bool dark) {
    if (!dark) return _colorChanger.Revert();
    // The window's own widgets, hidden ones included, are gathered first and handed over as the
    // exceptions, so that the message stays bright over the dimmed table.
    const auto own = _messageWindow ? _messageWindow->GetAllInTree<engine::UIWidget>(engine::Search::InactiveToo)
                                    : std::vector<Link<engine::UIWidget>>();
    _colorChanger.ChangeBrightnessAutoSearchExclude(own, ColorChangerSettings::DEFAULT_DARKNESS_RATE(), true);
}

}  // namespace kx
