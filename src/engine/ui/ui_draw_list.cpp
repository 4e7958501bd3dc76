/*
 * Keeps a cached mesh for each running widget and rebuilds the batches only when something differs
 * from the last frame. Draw refreshes the widgets, then the clips, and sorts and batches
 * everything again if either changed or a member left. The batcher then draws, with new batches or
 * the old ones.
 */
#include "engine/ui/ui_draw_list.hpp"

#include "engine/ui/glyph_sheet.hpp"
#include "engine/ui/ui_panel.hpp"

namespace engine {
namespace {

constexpr float kZStepsPerUnit = 256.0f;  // coarser than the rounding that a half turn leaves in z

auto DrawOrder(const UIWidget& widget) {
    // Z is negated so that a lower z sorts later: z = 0 gives 0 and z = -1 gives 256. Depth
    // decides within one z step, and the serial keeps ties in a stable order.
    return std::tuple(RoundToInt(-widget.object().position().z * kZStepsPerUnit), widget.depth, widget.serial());
}

}  // namespace

void UIDrawList::Add(UIWidget& widget) {
    // This forces a first fill, whose result triggers the rebuild, so no membership flag is needed
    // here.
    widget.m_changed = true;
    m_entries.push_back({&widget});
}

void UIDrawList::Remove(const UIWidget& widget) {
    const auto found = std::ranges::find(m_entries, &widget, &Entry::widget);
    if (found == m_entries.end()) return;
    // The order of entries is free because Rebuild sorts them, so the last one can fill the gap.
    std::swap(*found, m_entries.back());
    m_entries.pop_back();
    m_membersChanged = true;
}

void UIDrawList::Add(const UIPanel& panel) {
    m_panels.push_back(&panel);
    m_membersChanged = true;
}

void UIDrawList::Remove(const UIPanel& panel) {
    std::erase(m_panels, &panel);
    m_membersChanged = true;
}

void UIDrawList::Draw() {
    const unsigned generation = GlyphSheet::Generation();
    bool changed = RefreshWidgets();
    if (generation != GlyphSheet::Generation())
        RefreshWidgets();  // the labels before the fresh start lost their glyphs
    changed |= RefreshClips();
    // The exchange stands first so that the flag is cleared even when other changes already call
    // for a rebuild.
    if (std::exchange(m_membersChanged, false) || changed) Rebuild();
    m_batcher.Draw();
}

bool UIDrawList::RefreshWidgets() {
    bool changed = false;
    for (Entry& entry : m_entries) changed |= Refresh(entry);
    return changed;
}

bool UIDrawList::Refresh(Entry& entry) {
    UIWidget& widget = *entry.widget;
    const Object& object = widget.object();
    const Placement placement{object.worldVersion(), widget.depth, object.layer, widget.material.get()};
    // A widget that only moved, or changed depth, layer or material, keeps its quads: Rebuild
    // applies the matrix and order to them.
    const bool moved = std::exchange(entry.placement, placement) != placement;

    const Shape shape{widget.color, widget.pivot, object.localScale(), widget.visible};
    if (!widget.SourceChanged() && !widget.m_changed && shape == entry.shape) return moved;
    widget.m_changed = false;
    entry.shape = shape;
    entry.geometry.Clear();
    // A hidden or fully transparent widget ends with empty geometry and still reports a change, so
    // that Rebuild drops it.
    if (widget.visible && widget.alpha() > 0.0f) {
        widget.OnFill(entry.geometry);
        const Rect rect = widget.localRect();
        // Shifts the quads from a top left origin to the pivot: for a centred 100 by 40 rectangle,
        // (0, 0) becomes (-50, 20).
        for (Vec3& vert : entry.geometry.verts) vert += Vec3(rect.x, rect.yMax(), 0.0f);
    }
    return true;
}

bool UIDrawList::RefreshClips() {
    bool changed = false;
    m_clips.resize(m_panels.size());
    for (size_t i = 0; i < m_panels.size(); ++i) {
        const auto clip = m_panels[i]->worldClip();
        changed |= std::exchange(m_clips[i], clip) != clip;
    }
    return changed;
}

void UIDrawList::Rebuild() {
    std::vector<std::pair<std::tuple<int, int, int>, const Entry*>> order;
    for (const Entry& entry : m_entries) {
        if (!entry.geometry.verts.empty()) order.emplace_back(DrawOrder(*entry.widget), &entry);
    }
    std::ranges::sort(order);
    for (const auto& [key, entry] : order) {
        const UIWidget& widget = *entry->widget;
        const Object& object = widget.object();
        m_batcher.Add({widget.mainTexture(), widget.material, object.layer}, entry->geometry, object.worldMatrix(),
                      UIPanel::ClipOf(object));
    }
    m_batcher.Finish();
}

}  // namespace engine
