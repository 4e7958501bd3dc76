#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.hpp"

namespace kx {

/// Asks, in the platform's own dialog, whether to end the application. Touch input is blocked meanwhile.
class QuitDialogFlow : public engine::Component {
public:
    enum class Status { None = 0, StartUp = 1, Wait = 2, Open = 3, Command = 4, Close = 5, Term = 6, End = 7 };

    // The kinds of answer.
    static constexpr int TYPE_Positive = 1, TYPE_Negative = 2, TYPE_Cancel = 3;

    static void Describe(engine::Class<QuitDialogFlow>& c);
    /// The first one that was created, while it lives.
    static engine::Link<QuitDialogFlow> Get() { return instance; }

    /// 0, or 1 when the flow is not waiting and nothing happens.
    int OpenQuitDialog();
    /// Taken up at the end of the frame's step.
    void SetNextStatus(Status status) { nextStatus = status; }
    void ProcessDialogInput(int type);
    int DoDialog();

    // The dialog's messages, with its id.
    void OnPositive(std::string_view id) { Answer(id, TYPE_Positive); }
    void OnNegative(std::string_view id) { Answer(id, TYPE_Negative); }
    void OnCancel(std::string_view id) { Answer(id, TYPE_Cancel); }

    void Log(std::string_view text) { logBuf += text; }
    void ClearLog() { logBuf.clear(); }

    Status currentStatus = Status::StartUp;
    /// 0 before an answer; then 1 positive, -1 negative, -2 cancelled.
    int dialogAnswer = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Open();
    void Close();
    static void Answer(std::string_view id, int type);

    static inline engine::Link<QuitDialogFlow> instance;

    Status nextStatus = Status::None;
    int langCodeIndex = 6;
    int awakeNum = 0;
    std::string logBuf;
};

}  // namespace kx
