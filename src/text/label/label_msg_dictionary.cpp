/*
 * Ties labels to message engines that write into them through a UILabelMessageControl. A label has
 * to pass through AddLabel before SetText can show anything in it. The label's messageId records
 * what was last shown, a number or -1 for a free text, and SetTextAuto and ShowWhenLoaded read it
 * back. StepMessage first repeats the numbers that came too early, then steps every engine.
 */
#include "text/label/label_msg_dictionary.hpp"

#include "engine/ui/ui_label.hpp"
#include "port/debug.hpp"
#include "script/script_assert_exception.hpp"
#include "text/label/ui_label_message_control.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/message.hpp"
#include "text/table/message_manager.hpp"

namespace kx {
namespace {

using engine::UILabel;

// Takes a number or a text as the message. The number is stored before the message is made, so it
// stays on the label even if the script fails. A ScriptAssertException ends here as a warning;
// other exceptions pass through.
void Show(CMessage* mes, UILabel& label, int messageId, const auto& message) {
    if (!mes) return;
    label.messageId = messageId;
    try {
        mes->MakeMesWin(message);
    } catch (const ScriptAssertException& error) {
        Debug::LogWarning(error.what());
    }
}

}  // namespace

engine::Ref<CMessage> LabelMsgDictionary::AddLabel(UILabel& label) {
    // Binding twice returns the first engine with its settings untouched, which keeps one entry
    // per label.
    if (auto bound = Find(label)) return bound;
    const auto control = engine::MakeRef<UILabelMessageControl>(&label);
    control->SetUseReplaceTag(false);
    const auto mes = kx_mes::CreateCMes(MessageManager::GetCommonMsg(), control);
    // The width is read once, at binding; a later change of the label's line width does not reach
    // the engine from here.
    mes->SetAutoLinefeedW(label.lineWidth());
    mes->SetAutoLinefeedGyouMax(1);
    // The entry shares ownership of the engine but only links to the label. It outlives a
    // destroyed label until Remove or Clear, which is why readers of the link test it first.
    _dictionary.push_back({&label, mes});
    return mes;
}

// The pointer leads into the vector, so use it before anything is added or removed.
LabelMsgDictionary::Binding* LabelMsgDictionary::FindBinding(const UILabel& label) {
    const auto binding = std::ranges::find_if(_dictionary, [&](const Binding& b) { return b.label == &label; });
    return binding == _dictionary.end() ? nullptr : &*binding;
}

engine::Ref<CMessage> LabelMsgDictionary::Find(const UILabel& label) const {
    const auto binding = std::ranges::find_if(_dictionary, [&](const Binding& b) { return b.label == &label; });
    return binding == _dictionary.end() ? nullptr : binding->mes;
}

void LabelMsgDictionary::Remove(const UILabel& label) {
    std::erase_if(_dictionary, [&](const Binding& b) { return b.label == &label; });
}

engine::Ref<CMessage> LabelMsgDictionary::GetMessage(const UILabel& label) const {
    auto mes = Find(label);
    Debug::AssertMsg(mes, "label not found: {0}", label.object().name);
    return mes;
}

std::vector<engine::Link<UILabel>> LabelMsgDictionary::EnumLabels() const {
    std::vector<engine::Link<UILabel>> labels;
    for (const Binding& binding : _dictionary) {
        if (binding.label) labels.push_back(binding.label);
    }
    return labels;
}

void LabelMsgDictionary::SetText(UILabel& label, int messageId) {
    const auto mes = GetMessage(label);
    if (!mes) return;
    // An engine bound before the common messages were loaded reads them from the first number shown after.
    if (!mes->GetBuff()) mes->SetBuff(MessageManager::GetCommonMsg());
    if (!mes->GetBuff()) {
        // The flag on the binding tells which label waits; the one on the dictionary lets
        // ShowWhenLoaded return early on ordinary steps.
        if (Binding* const binding = FindBinding(label)) binding->waitsForMessages = _waitsForMessages = true;
    }
    // Called even without a buffer, because Show stores the number that ShowWhenLoaded needs
    // later.
    Show(mes.get(), label, messageId, messageId);
}

void LabelMsgDictionary::SetText(UILabel& label, MaybeTextView text) {
    // With -1 stored, neither SetTextAuto nor ShowWhenLoaded replaces this text with an older
    // number.
    Show(GetMessage(label).get(), label, -1, text);
    // A message of no characters lays out no page, so the label would go on showing its last text.
    if (text && text->empty()) label.set_text(u"");
}

void LabelMsgDictionary::SetTextAuto(UILabel& label) {
    if (label.messageId >= 0) SetText(label, label.messageId);
}

void LabelMsgDictionary::SetTextAuto() {
    for (const auto& label : EnumLabels()) SetTextAuto(*label);
}

void LabelMsgDictionary::SetUseReplaceTag(const UILabel& label, bool on) {
    const auto mes = GetMessage(label);
    if (auto* const control = mes ? mes->Control().As<UILabelMessageControl>() : nullptr) control->SetUseReplaceTag(on);
}

void LabelMsgDictionary::ShowWhenLoaded() {
    if (!_waitsForMessages || !MessageManager::GetCommonMsg()) return;
    // Cleared before the loop, so that a flag raised again by SetText inside it is kept.
    _waitsForMessages = false;
    // The index and the copied link stay usable if the vector grows while a message is being
    // shown; an iterator would not.
    for (std::size_t i = 0; i < _dictionary.size(); ++i) {
        if (!std::exchange(_dictionary[i].waitsForMessages, false)) continue;
        // Unless a text of its own has been given to it since.
        if (const auto label = _dictionary[i].label; label && label->messageId >= 0) SetText(*label, label->messageId);
    }
}

void LabelMsgDictionary::StepMessage() {
    ShowWhenLoaded();
    for (const Binding& binding : _dictionary) binding.mes->Step();
}

void LabelMsgDictionary::DrawMessage() {
    for (const Binding& binding : _dictionary) binding.mes->Draw();
}

}  // namespace kx
