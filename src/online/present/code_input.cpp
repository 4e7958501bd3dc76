/*
 * Runs the entry of a code from typed text to committed code. The text lives in the shared input
 * data, which cuts it to the limit; Open sets that limit and starts the blink, and UpdateLabel
 * spreads text and caret over four labels. PressSubmitKey keeps a separate copy of the code, so
 * clearing the display and clearing the committed code are two steps.
 */
#include "online/present/code_input.hpp"

#include "engine/core/clock.hpp"
#include "engine/ui/ui_label.hpp"

namespace kx {

void AlphabetInputData::set_text(std::string text) {
    _text = std::move(text);
    if (_maxChars >= 1 && std::ssize(_text) > _maxChars) _text.resize(_maxChars);
}

void AlphabetInputData::BackSpaceText() {
    if (!_text.empty()) set_text(_text.substr(0, _text.size() - 1));
}

void CodeInput::SetInput(engine::Ref<AlphabetInputData> input) {
    // The visible caret is remembered here because UpdateLabel empties the data's own one in the
    // dark half of the blink.
    _input = std::move(input);
    if (_input && !_caratChar) _caratChar = _input->caratChar;
}

void CodeInput::SetLabel(engine::Link<engine::UILabel> label01, engine::Link<engine::UILabel> label02,
                         engine::Link<engine::UILabel> label03, engine::Link<engine::UILabel> label04) {
    _label01 = std::move(label01);
    _label02 = std::move(label02);
    _label03 = std::move(label03);
    _label04 = std::move(label04);
}

void CodeInput::Open() {
    if (!_input) return;
    _input->set_maxChars(CodeTextLength);
    _blinkStartTime = engine::clock::Time();
    _showCursor = true;
    _isCommit = false;
    IsOpen = true;
}

bool CodeInput::IsFillCode() const { return _input && std::ssize(_input->text()) == CodeTextLength; }

bool CodeInput::IsCommit() {
    // A character deleted after submitting withdraws the commit, though GetCodeText still returns
    // the stored code until ResetCommitedCode.
    if (!IsFillCode()) _isCommit = false;
    return _isCommit;
}

void CodeInput::PressSubmitKey(const std::string& inputString) {
    if (!IsFillCode()) return;
    _codeText = inputString;
    _isCommit = true;
}

void CodeInput::UpdateLabel() {
    if (!IsOpen || !_input || !LabelsBound()) return;
    std::string shown = _input->displayText();
    // Padding to at least 17 characters keeps each substr below in range and blanks the unused
    // places: "ABCDE" with its caret gives "ABCD", "E|  " and two blank labels.
    shown.resize(std::max<std::size_t>(shown.size(), CodeTextLength + 1), ' ');
    // The fourth label takes a fifth place, for the caret after a complete code.
    _label01->set_text(std::string_view(shown).substr(0, LabelTextLength));
    _label02->set_text(std::string_view(shown).substr(4, LabelTextLength));
    _label03->set_text(std::string_view(shown).substr(8, LabelTextLength));
    _label04->set_text(std::string_view(shown).substr(12, LabelTextLength + 1));
    // At most one toggle happens per call, however long the frame took, and the new caret shows
    // from the next call on.
    if (engine::clock::Time() - _blinkStartTime >= CursorBlinkDuration) {
        _showCursor = !_showCursor;
        _blinkStartTime = engine::clock::Time();
    }
    _input->caratChar = _showCursor ? _caratChar.value_or("|") : "";
}

void CodeInput::ResetCommitedCode() {
    _codeText.reset();
    _isCommit = false;
}

void CodeInput::ResetDisplayCode() {
    if (!_input || !LabelsBound()) return;
    _input->set_defaultText({});
    _input->set_text({});
    for (const auto* label : {&_label01, &_label02, &_label03, &_label04}) (*label)->set_text(std::string_view());
    _isCommit = false;
}

}  // namespace kx
