#pragma once

#include "engine/ui/ui_tweener.hpp"

// Each Begin runs the object's tween of that class, added if need be, from the present value to the given one.
namespace engine {

enum class BlockInputOnPlay {
    None,
    Children,  ///< blocks the controls on and below the tween's object
    All,       ///< holds one of UICamera's locks
};

std::span<const EnumName<BlockInputOnPlay>> EnumNames(BlockInputOnPlay);

/// A tween of one vector of the transform, which may block input while it plays.
class TransformTween : public UITweener {
public:
    static void Describe(Class<TransformTween>& c);

    Vec3 from, to;
    BlockInputOnPlay blockInputOnPlay = BlockInputOnPlay::None;

protected:
    void BeginRun(float seconds, Vec3 start, Vec3 end, BlockInputOnPlay block);
    Vec3 ValueAt(float amount) const { return from * (1.0f - amount) + to * amount; }

private:
    void ChangeEnabled() override;
    void OnDestroy() override;

    void Release(std::string_view reason);
};

class TweenPosition : public TransformTween {
public:
    static Link<TweenPosition> Begin(Object& object, float duration, Vec3 position,
                                     BlockInputOnPlay block = BlockInputOnPlay::None);

private:
    void Apply(float amount) override { object().set_localPosition(ValueAt(amount)); }
};

class TweenScale : public TransformTween {
public:
    TweenScale() { from = to = Vec3(1.0f); }

    static Link<TweenScale> Begin(Object& object, float duration, Vec3 scale,
                                  BlockInputOnPlay block = BlockInputOnPlay::None);

private:
    void Apply(float amount) override { object().set_localScale(ValueAt(amount)); }
};

/// Colours the first widget on or below its object.
class TweenColor : public UITweener {
public:
    static void Describe(Class<TweenColor>& c);
    static Link<TweenColor> Begin(Object& object, float duration, Color color);

    Color from = kWhite, to = kWhite;

    /// The widget's colour; white without one.
    Color color() const;
    void set_color(Color color);

private:
    void Apply(float amount) override { set_color(Lerp(from, to, amount)); }
};

}  // namespace engine
