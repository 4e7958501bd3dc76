#pragma once

#include "engine/core/delegate.hpp"
#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

/// The three parts of a trigger's key.
struct DrawTrg {
    enum class Type { CharStatus, Num };
    enum class TypeCharStatus { CharacterTab, Num };
    enum class StatusParam { All, Num };
};

using DrawCallback = engine::Delegate<void(int)>;

/// Lets a screen have every window redraw that shows some state. A key outside the table throws RangeError.
class DrawTriggerManager : public engine::Component {
public:
    /// The first one made, while it lives.
    static Link<DrawTriggerManager> Get() { return instance; }

    void AddDelegate(DrawCallback callback, DrawTrg::Type type, int middleIndex, int smallIndex);
    void RemoveDelegate(DrawCallback callback, DrawTrg::Type type, int middleIndex, int smallIndex);
    void RemoveAllDelegate(DrawTrg::Type type, int middleIndex, int smallIndex);

    /// Runs the callbacks in the next frame step, once however often it is asked.
    void CallEvent(DrawTrg::Type type, int middleIndex, int smallIndex);
    void CallEventImmediate(DrawTrg::Type type, int middleIndex, int smallIndex);

private:
    struct Slot {
        DrawCallback callMethod;
        bool requested = false;
    };
    template <class T, class Index>
    using Table = std::array<T, static_cast<size_t>(Index::Num)>;

    static constexpr int optValue = 0;

    void OnCreate() override;
    void OnUpdate() override;

    Slot& SlotOf(DrawTrg::Type type, int middleIndex, int smallIndex);

    static inline Link<DrawTriggerManager> instance;
    Table<Table<Table<Slot, DrawTrg::StatusParam>, DrawTrg::TypeCharStatus>, DrawTrg::Type> m_slots;
};

}  // namespace kx
