#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/link.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class UILabel;
}

namespace kx {

/// The text typed on the code keyboard, with its length limit and what the done key calls.
class AlphabetInputData {
public:
    using SubmitDelegate = std::function<void()>;

    const std::string& defaultText() const { return _defaultText; }
    void set_defaultText(std::string text) { _defaultText = std::move(text); }
    int maxChars() const { return _maxChars; }
    /// 0 is no limit; below 0 is taken as 0.
    void set_maxChars(int count) { _maxChars = std::max(count, 0); }
    const std::string& text() const { return _text; }
    /// Cut to the limit, when there is one.
    void set_text(std::string text);
    /// The text and the caret after it.
    std::string displayText() const { return _text + caratChar; }
    const SubmitDelegate& onSubmit() const { return _onSubmit; }
    void set_onSubmit(SubmitDelegate submit) { _onSubmit = std::move(submit); }

    void BackSpaceText();
    void ClearText() { set_text({}); }

    std::string caratChar = "|";  // empty while the blinking caret is off

private:
    std::string _defaultText;
    int _maxChars = 0;
    std::string _text;
    SubmitDelegate _onSubmit;
};

/// The entry of a present code: 16 capitals and digits, shown as four groups of four with a blinking caret, and
/// committed once complete. Codes are ASCII, so a character is a byte.
class CodeInput {
public:
    static constexpr float CursorBlinkDuration = 0.8f;  // seconds of the engine clock
    static constexpr int CodeTextLength = 16;
    static constexpr int LabelTextLength = 4;
    static constexpr int FrameNum = 4;

    /// Takes the data's caret unless one is set already.
    void SetInput(engine::Ref<AlphabetInputData> input);
    void SetLabel(engine::Link<engine::UILabel> label01, engine::Link<engine::UILabel> label02,
                  engine::Link<engine::UILabel> label03, engine::Link<engine::UILabel> label04);

    /// Without data it does nothing.
    void Open();
    void Close() { IsOpen = false; }
    bool IsFillCode() const;
    /// Clears the commit when the code is not complete.
    bool IsCommit();
    /// Commits the text when the code is complete.
    void PressSubmitKey(const std::string& inputString);
    std::string GetCodeText() const { return _codeText.value_or(""); }
    std::string GetNowText() const { return _input ? _input->text() : std::string(); }
    /// Once a frame while open: the four labels, and the caret.
    void UpdateLabel();
    void ResetCommitedCode();
    void ResetDisplayCode();

    bool IsOpen = false;

private:
    bool LabelsBound() const { return _label01 && _label02 && _label03 && _label04; }

    engine::Ref<AlphabetInputData> _input;
    engine::Link<engine::UILabel> _label01, _label02, _label03, _label04;
    std::optional<std::string> _codeText;
    std::optional<std::string> _caratChar;
    float _blinkStartTime = 0.0f;
    bool _isCommit = false;
    bool _showCursor = false;
};

}  // namespace kx
