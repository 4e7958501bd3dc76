#pragma once

#include <vector>

#include "engine/ui/ui_batcher.hpp"
#include "engine/ui/ui_widget.hpp"

namespace engine {

class UIPanel;

/// All running widgets. Once a frame it looks for changes, builds the meshes again if there were any, and hands
/// them to the cameras.
class UIDrawList {
public:
    static UIDrawList& Get() { return Immortal<UIDrawList>(); }

    void Add(UIWidget& widget);
    void Remove(const UIWidget& widget);
    void Add(const UIPanel& panel);
    void Remove(const UIPanel& panel);

    const std::vector<const UIPanel*>& panels() const { return m_panels; }
    int drawCallCount() const { return m_batcher.drawCallCount(); }

    void Draw();

private:
    /// What a widget's quads depend on, beyond what its class watches itself.
    struct Shape {
        Color color;
        UIWidget::Pivot pivot{};
        Vec3 scale;
        bool visible = false;

        bool operator==(const Shape&) const = default;
    };

    /// What decides where and in which order they are drawn.
    struct Placement {
        unsigned worldVersion = 0;
        int depth = 0, layer = 0;
        const Material* material = nullptr;

        bool operator==(const Placement&) const = default;
    };

    struct Entry {
        UIWidget* widget = nullptr;
        Shape shape = {};
        Placement placement = {};
        UIGeometry geometry = {};  // with the pivot at the origin
    };

    bool Refresh(Entry& entry);
    bool RefreshWidgets();
    bool RefreshClips();
    void Rebuild();

    std::vector<Entry> m_entries;
    std::vector<const UIPanel*> m_panels;
    std::vector<std::optional<Rect>> m_clips;  // of m_panels, as last drawn
    UIBatcher m_batcher;
    bool m_membersChanged = false;
};

}  // namespace engine
