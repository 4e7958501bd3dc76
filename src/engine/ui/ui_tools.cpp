#include "engine/ui/ui_tools.hpp"

namespace engine::ui_tools {

Link<Object> AddChild(Object& parent, std::string name) {
    const Link<Object> child = Object::Create(std::move(name), &parent);
    child->layer = parent.layer;
    return child;
}

namespace {

void MoveLayer(Object& object, int from, int to) {
    if (object.layer == from) object.layer = to;
    for (Object* child : object.childSpan()) MoveLayer(*child, from, to);
}

}  // namespace

Link<Object> AddChild(Object* parent, const Object* prefab, bool resetTransform) {
    if (!prefab) return nullptr;
    return prefab->Instantiate(parent, [&](Object& copy) {
        if (parent) MoveLayer(copy, copy.layer, parent->layer);
        if (resetTransform) copy.ResetLocalTransform();
    });
}

Link<UISprite> AddSprite(Object& parent, Link<UIAtlas> atlas, std::string_view spriteName) {
    const UIAtlas::Sprite* entry = atlas ? atlas->GetSprite(spriteName) : nullptr;
    const Link<Object> child = AddChild(parent, "Sprite");
    const Link<UISprite> sprite =
        entry && entry->inner != entry->outer ? Link<UISprite>(child->Add<UISlicedSprite>()) : child->Add<UISprite>();
    sprite->atlas = atlas;
    sprite->spriteName = spriteName;
    sprite->UISprite::MakePixelPerfect();
    return sprite;
}

void SetPixelPerfectSprite(UISprite* sprite, std::string_view spriteName) {
    if (!sprite) return;
    // A sprite laid out at another size than its picture's (a round button drawn smaller than the picture) keeps that
    // share of it, so that a button's pressed and normal looks, pictures of one size, do not leave it at the picture's
    // own size. A picture of another size is shown at its own: the blank filler stretched over a button's box gives way
    // to a glow of that box's size, which the filler's share would blow up over the whole screen.
    const UIAtlas::Sprite* before = dynamic_cast<UISlicedSprite*>(sprite) ? nullptr : sprite->sprite();
    const Vec2 drawn = glm::abs(Vec2(sprite->object().localScale()));
    const Vec2 own = before ? Vec2(before->outer.width, before->outer.height) * sprite->atlas->pixelSize : Vec2(0.0f);
    sprite->spriteName = spriteName;
    sprite->MakePixelPerfect();
    const UIAtlas::Sprite* after = sprite->sprite();
    if (own.x <= 0.0f || own.y <= 0.0f || drawn == own || !after) return;
    if (Vec2(after->outer.width, after->outer.height) * sprite->atlas->pixelSize != own) return;
    Object& object = sprite->object();
    const Vec3 scale = object.localScale();
    object.set_localScale({Vec2(scale) * drawn / own, scale.z});
}

Bounds CalculateRelativeWidgetBounds(const Object& root) {
    const Mat4 toRoot = root.inverseWorldMatrix();
    std::optional<Bounds> all;
    for (const auto& widget : root.GetAllInTree<UIWidget>()) {
        const Rect rect = widget->localRect();
        const Bounds own = Bounds{{rect.center(), 0.0f}, {rect.width, rect.height, 0.0f}}.Transformed(
            toRoot * widget->object().worldMatrix());
        all = all ? Bounds::FromMinMax(glm::min(all->min(), own.min()), glm::max(all->max(), own.max())) : own;
    }
    return all.value_or(Bounds{});
}

}  // namespace engine::ui_tools
