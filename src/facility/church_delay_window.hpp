#pragma once

#include "ui/framework/gui_delay_window.hpp"

namespace kx {

/// The sliding window of the church's screens: the facility window's twin without its dimming. Its owner opens and
/// closes it, and calls Destroy once IsMove is false.
class ChurchDelayWindow : public GUIDelayWindow {
public:
    static void Describe(engine::Class<ChurchDelayWindow>& c);

    /// `move_no` is the tween of the tag to play. Both do nothing and give false when the window is already so.
    virtual bool Open(int move_no = 0);
    virtual bool Close(int move_no = 0);
    using GUIDelayWindow::MoveWindowAndFinished;
    /// Plays tween `tweenIndex` of the tag, telling `receiver`'s `method` when it ends.
    virtual void MoveWindowAndFinished(bool forward, engine::Object* receiver, std::string_view method, int tweenIndex);
    void MoveFinishCallback() { moveFlg = false; }

    /// From the start of a slide to its end.
    bool IsMove() const { return moveFlg; }
    /// From the start of the opening slide to the start of the closing one.
    bool IsOpen() const { return openFlg; }

    /// Marks the window not created at once; its instance goes a frame later.
    void Destroy() { GUIDelayWindow::TweenFinished(); }

    using GUIDelayWindow::Load;
    /// Whether the template is loaded. It never waits, as loads take frames.
    bool Load(bool wait);

protected:
    bool openFlg = false;
    bool moveFlg = false;
};

}  // namespace kx
