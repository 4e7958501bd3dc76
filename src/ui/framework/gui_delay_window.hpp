#pragma once

#include "ui/framework/gui_window.hpp"

namespace kx {

class StateFlowBase;

/// A window that its owner drives: Load, wait for IsLoaded, CreateStart, MoveWindow(true), and in the end one of the
/// ways of destroying it. Tween 0 of the tag is the slide, with factor 1 as shown.
class GUIDelayWindow : public GUIWindow {
public:
    static constexpr float DelayNextFrame = 1.0f / 60.0f;
    static constexpr int ListIndexMoveTween = 0;

    static void Describe(engine::Class<GUIDelayWindow>& c);

    /// Takes one use of the template, unless it has one or the template is loaded already. The use is given back when
    /// the instance goes, so call this again before each new instance.
    void Load();
    void Unload();
    /// Only when loaded and not yet created.
    void CreateStart();

    /// At once for a delay of 0.
    virtual void DestroyWindow(float delay);
    void DestroyImmediateWindow();

    void MoveWindow(bool sw) override;
    virtual void MoveWindowAndFinished(bool sw, engine::Object* callTarget, std::string_view callMethod);
    virtual void MoveWindowImmediate(bool sw);
    /// Slides out, destroys and makes the calls of `finishedInvoke`; slides asked for meanwhile are ignored. Without an
    /// active panel as the parent, or with a slide that cannot run, it only destroys, at once.
    virtual void MoveWindowAndDestroy();
    virtual float GetMoveWindowFactor();
    /// Tells `stateFlowBase` when the slide has ended.
    virtual void MoveWindowAndDisablePanel(bool sw);
    virtual void TweenMoveBackFinished();
    void TweenFinished() override;

    bool IsActiveParentUIPanel() const;
    void FinishedInvoke() { InvokeEach(finishedInvoke); }

    /// Whether the window has made another instance, or asked for one, since it made this one.
    bool HasMovedOnFrom(const engine::Object& instance) const;

    std::vector<InvokeParam> finishedInvoke;
    Link<StateFlowBase> stateFlowBase;

protected:
    engine::Routine Start() override;
    void OnDestroyInner() override;

    /// Sets the receiver of a tween of the tag and plays it. Throws RangeError for an index outside the list.
    void PlayTagTween(int index, bool forward, engine::Object* receiver, std::string_view method);

    bool isCallLoad = false;

private:
    engine::UITweener& MoveTween() const { return *engine::At(windowPrefabTag->tweenList, ListIndexMoveTween); }

    bool m_awaitsInstance = false;
    bool m_destroying = false;  ///< sliding out to be destroyed
};

}  // namespace kx
