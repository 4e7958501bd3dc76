#pragma once

#include <span>

#include "engine/core/delegate.hpp"
#include "text/basic_message_control.hpp"
#include "ui/message/message_window.hpp"

namespace kx {

/// Shows a message object in the message window: queues its pages there, opens and closes the window with a
/// transition, feeds a page at each touch, records which button answered, and plays the page and close sounds. There is
/// one, held by the MessageWindowManager and shared by every message object that uses the window; it keeps links to
/// the message objects, never owns them.
class MessageWindowControl : public engine::Component, public BasicMessageControl {
public:
    enum class Status { Idling, OpenStart, OpenWait, End, Restart };
    enum class OpenType { None, Normal, Balloon, Fixed };
    enum class Transition { None, FixedOpen, FixedClose, BringInScale, DismissScale };
    using CloseDelegate = engine::Delegate<void()>;

    static constexpr float MIN_SCALE = 0.2f;  ///< what a balloon grows from and shrinks to
    static constexpr int INVALID_SELECT_BUTTON = -1;
    static constexpr bool AUTO_CLOSE_DEFAULT_VALUE = false;
    static constexpr MessageControlDefs::DrawType DefaultDrawType = MessageControlDefs::DrawType::Immediate;

    static void Describe(engine::Class<MessageWindowControl>& c);

    /// The message on show has reached its close tag.
    static inline bool CloseTag = false;
    /// The button that answered the last question, numbered left to right as they stand; -1 for none.
    static inline int LastSelectButton = INVALID_SELECT_BUTTON;

    /// Feeds every page and closes the open message without a sound or an answer. Nothing while idle.
    static void ForceExit();
    /// Switches the touches of the manager's window on or off from outside.
    static void SetEnableInput(bool on);

    // The message control.

    int DrawCount() const override;
    void set_DrawCount(int count) override;
    bool IsOpened() const override { return NowStatus != Status::Idling; }
    void Close() override;
    void Reset() override;
    void SetDrawType(MessageControlDefs::DrawType type) override { mDrawType = type; }
    void SetPos(engine::Vec3 position) override;
    void SetScale(engine::Vec3 scale) override;
    engine::Vec3 GetSize() const override { return {MessageWindow::FRAME_SIZE, 0.0f}; }
    void SetLabelPosOfs(engine::Vec2 offset) override;
    void SetDispFrame(bool shown) override;
    bool IsDispFrame() const override;
    float GetTextWidth(std::u16string_view text) const override;
    bool AddPage(std::u16string_view text) override;
    void GoNextPage() override;
    int GetPageNum() const override { return pageNum; }
    bool IsDrawFinished() const override { return isDrawFinished; }
    std::u16string GetText() const override;
    bool UseReplaceTag() const override { return true; }
    bool UseBranchTag() const override { return true; }
    bool HasNameTab() const override { return true; }
    void SetCenteringLabel(bool on) override;
    bool IsCenteringLabel() const override;

    // Opening.

    /// Opens in place. `owner` must be given.
    void Open(std::span<const std::u16string> pages, MessageWindow::Style style, engine::Link<CMessage> owner);
    /// Opens as a talk balloon, which grows round its anchor.
    void BalloonOpen(std::span<const std::u16string> pages, MessageWindow::Style style, engine::Link<CMessage> owner);
    void AddMessage(std::u16string_view page);
    void AddMessage(std::span<const std::u16string> pages);
    int GetBufferMessageNum() const;
    /// Shows the next queued page in the next frame, after the message has ended.
    void Restart();

    /// The input that ended the wait: Window after a forced close; None while a wait tag holds the page back.
    MessageWindow::InputStyle GetInputStyle() const;
    OpenType GetOpenType() const { return openType; }
    MessageWindow::Style WindowStyle() const;
    void set_WindowStyle(MessageWindow::Style style);
    /// Null until the manager has bound it.
    engine::Link<MessageWindow> WindowControl() const { return targetMessageWindow; }

    /// Only for a balloon.
    void SetBalloonStartPos(engine::Vec3 position);
    void SetBalloonEndPos(engine::Vec3 position);
    /// Run once by the next Close.
    void SetCloseDelegate(CloseDelegate callback) { closeMethod = std::move(callback); }
    void SetPlaySendPageSe(bool on) { isPlaySendPageSe = on; }
    void SetPlayCloseSe(bool on) { isPlayCloseSe = on; }
    void ForceDispSendPageCursor();
    /// Null or empty hides the tab.
    void SetNameTabText(MaybeTextView name);
    void UpdateLastSelectButton();

    bool IsWindowOpened() const { return isOpened; }
    bool IsWindowClosed() const { return isClosed && enableReferenceIsClosed; }
    void FinishIsWindowClosed() { enableReferenceIsClosed = false; }
    void ResetPage() { NowPageReset(); }
    void EndSelectorControl();
    void SetNowDrawFontCnt(int count);

    Status NowStatus = Status::Idling;
    /// Closes the owner's message by itself after the last page.
    bool AutoClose = AUTO_CLOSE_DEFAULT_VALUE;
    MessageControlDefs::DrawType mDrawType = DefaultDrawType;
    /// A choice that closes together with this window.
    engine::Link<CMessage> Selector;
    bool ShakeFlag() const { return shakeflag; }
    int SaveDrawFontCnt_MWC() const { return savedrawfontcnt_mwc; }
    bool Wait_sTag_MWC() const { return wait_stag_mwc; }
    bool Wait_mTag_MWC() const { return wait_mtag_mwc; }
    bool Wait_lTag_MWC() const { return wait_ltag_mwc; }

    engine::Link<MessageWindow> targetMessageWindow;

private:
    void OnCreate() override;
    void OnStart() override { NowStatus = Status::Idling; }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void OpenCore(std::span<const std::u16string> pages, MessageWindow::Style style, OpenType type,
                  Transition transition, engine::Link<CMessage> owner);
    /// What a page shows at first: up to the wait tag, or by the draw type.
    int OpenDrawCount() const;
    bool HasWaitTag() const { return wait_stag_mwc || wait_mtag_mwc || wait_ltag_mwc; }
    bool Input();
    void CheckGoNextPage();
    void CloseCore(Transition transition);
    void FinishClose();
    void ExecForceExit();
    void CloseSelector();
    void ShowPadCentre(bool on);
    void NowPageReset();

    void StartTransition(Transition transition);
    void TransitionUpdate();
    void EndTransition();
    void SetPosAndScale(engine::Vec3 position, float scale);

    float duration = 0.2f;  // seconds of a scale transition
    int pageNum = 0;
    float ratio = 0.0f;
    float startScale = 1.0f, targetScale = 1.0f;
    engine::Vec3 startPos{}, targetPos{};
    bool isDrawFinished = false;
    bool isForceExitRequest = false, isForceExitEnd = false;
    bool isPlaySendPageSe = false;
    bool isPlayCloseSe = true;
    CloseDelegate closeMethod;
    bool shakeflag = false;
    int savedrawfontcnt_mwc = 0;
    bool wait_stag_mwc = false, wait_mtag_mwc = false, wait_ltag_mwc = false;
    Transition nowTransition = Transition::None;
    OpenType openType = OpenType::None;
    bool isOpened = false;
    bool isClosed = false, enableReferenceIsClosed = false;

    static inline bool isInstanceCreated = false;
};

}  // namespace kx
