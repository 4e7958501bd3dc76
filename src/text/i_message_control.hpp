#pragma once

#include <string>
#include <string_view>

#include "engine/core/link.hpp"
#include "engine/core/math.hpp"

namespace kx {

class CMessage;

namespace MessageControlDefs {

enum class DrawType {
    Immediate,  // a whole page at once
    Talk,       // one character after another
};

}  // namespace MessageControlDefs

/// Where a message engine shows its text: a window, a balloon, a label or nowhere. Positions and sizes are in
/// touch-screen units, with the origin at the centre of the screen and y upwards.
class IMessageControl {
public:
    virtual ~IMessageControl() = default;

    /// The page on show, from 0. The engine follows when the control moves on by itself.
    virtual int NowPage() const = 0;
    virtual void set_NowPage(int page) = 0;
    /// How many characters of the page are shown.
    virtual int DrawCount() const = 0;
    virtual void set_DrawCount(int count) = 0;
    virtual engine::Link<CMessage> Owner() const = 0;
    virtual void set_Owner(engine::Link<CMessage> owner) = 0;

    virtual bool IsOpened() const = 0;
    virtual void Close() = 0;
    virtual void Reset() = 0;
    virtual void SetDrawType(MessageControlDefs::DrawType type) = 0;
    virtual void SetPos(engine::Vec3 position) = 0;
    virtual void SetScale(engine::Vec3 scale) = 0;
    virtual engine::Vec3 GetSize() const = 0;
    virtual void SetLabelPosOfs(engine::Vec2 offset) = 0;
    virtual void SetDispFrame(bool shown) = 0;
    virtual bool IsDispFrame() const = 0;
    /// In the units of the engine's automatic line-feed width.
    virtual float GetTextWidth(std::u16string_view text) const = 0;

    /// Queues one more page of an open message; false refuses it.
    virtual bool AddPage(std::u16string_view text) = 0;
    virtual void GoNextPage() = 0;
    virtual int GetPageNum() const = 0;
    virtual bool IsDrawFinished() const = 0;
    virtual std::u16string GetText() const = 0;

    /// Whether aliases, colour tags and space tags are rewritten.
    virtual bool UseReplaceTag() const = 0;
    virtual bool UseBranchTag() const = 0;
    /// Whether the speaker's name is cut from the text, to be shown apart.
    virtual bool HasNameTab() const = 0;
    virtual void SetCenteringLabel(bool on) = 0;
    virtual bool IsCenteringLabel() const = 0;
};

/// An engine's hold on a control. Made from a `Ref` it shares the control; made from a `Link` (a component) it does
/// not. An empty handle, or one whose component is gone, acts as a control that shows nothing.
class MessageControlHandle {
public:
    MessageControlHandle() = default;
    template <std::derived_from<IMessageControl> T>
    MessageControlHandle(engine::Ref<T> control) : m_shared(std::move(control)) {}
    template <std::derived_from<IMessageControl> T>
    MessageControlHandle(const engine::Link<T>& control) : m_linked(control) {}

    IMessageControl* get() const { return m_shared ? m_shared.get() : m_linked.get(); }
    explicit operator bool() const { return get() != nullptr; }
    IMessageControl* operator->() const;

    /// The control as a T, or null if it is none.
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(get());
    }

private:
    engine::Ref<IMessageControl> m_shared;
    engine::Link<IMessageControl> m_linked;
};

}  // namespace kx
