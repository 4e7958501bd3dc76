#pragma once

#include <array>
#include <span>
#include <string_view>

#include "alchemy/alchemy_window_base.hpp"

namespace engine {
class Animation;
}

namespace kx {

/// Plays a piece's clips by number. Without an animation component every call does nothing and nothing plays.
class AlchemyPotAnimationPlayer {
public:
    Link<engine::Animation>& Anim() { return anim; }
    std::span<const std::string_view> AnimationName() const { return animationName; }
    void set_AnimationName(std::span<const std::string_view> names) { animationName = names; }

    /// Loops the clip, or plays it once.
    void Play(int number, bool loop);
    bool IsPlay(int number) const;
    void Stop(int number);

private:
    std::string_view Clip(int number) const;

    Link<engine::Animation> anim;
    std::span<const std::string_view> animationName;
};

/// A 3D piece of the pot scene: it keeps the transform that it was stored with.
class AlchemyPotPiece : public AlchemyWindowBase {
public:
    static void Describe(engine::Class<AlchemyPotPiece>& c);
    AlchemyPotAnimationPlayer& AnimPlayer() { return animPlayer; }

protected:
    void PreCreate() override;
    void Dispose() override;
    /// Takes the animation component of the first child tag's object.
    void BindChildAnimation(std::span<const std::string_view> names);

    AlchemyPotAnimationPlayer animPlayer;
};

/// The pot model; its first marker is where the item icon shows.
class AlchemyPot : public AlchemyPotPiece {
public:
    enum AnimId { Start = 0, Default = 0, Rap, FastRap, Open, Close, Rattle, FastRattle, Panic, OpenWithItem, Num };
    static constexpr std::array<std::string_view, Num> ANIM_NAME = {"静止",         "コトコト", "コトコト(速)",
                                                                    "ふた開け",     "ふた閉じ", "ガタガタ",
                                                                    "ガタガタ(速)", "パニック", "ふた開け(アイテム出)"};

    static void Describe(engine::Class<AlchemyPot>& c);
    void Init() override { BindChildAnimation(ANIM_NAME); }
    /// The world position of the icon's marker; the pot's own position without one.
    void GetIconPos(Vec3& position) const;
};

/// The pot scene's camera, with its zoom onto the pot and back.
class AlchemyPot3dCamera : public AlchemyPotPiece {
public:
    enum AnimId { Start = 0, ZoomIn = 0, ZoomOut, Num };
    static constexpr std::array<std::string_view, Num> ANIM_NAME = {"Renkin_Camera", "Renkin_Camera_reverse"};

    /// The pot's windows are laid out for a screen two wide by three high, which black belts keep on a wider one.
    /// On a taller phone the messages stand lower on the picture: the camera looks up by this many degrees, so that
    /// the pot at rest shows whole between the messages above it and the top windows below it. 0 at the layout's
    /// shape or wider, kTallLookUp at nine by sixteen, and no more than kMostTallness times that on taller ones.
    static float LookUpFor(float aspect);
    static constexpr float kLayoutAspect = 2.0f / 3.0f, kTallAspect = 9.0f / 16.0f;
    static constexpr float kTallLookUp = 2.0f, kMostTallness = 1.5f;

    static void Describe(engine::Class<AlchemyPot3dCamera>& c);
    void Init() override;
    void SetActive(bool active) { SetActivity(active); }
    void SetCameraDepth(float depth);
    float GetCameraDepth() const;
};

/// The steam when the lid flies open. Hidden until a mix shows it.
class AlchemyPotEffectOpenSteam : public AlchemyPotPiece {
public:
    enum AnimId { Open = 0, Num };
    static constexpr std::array<std::string_view, Num> ANIM_NAME = {"ふた開け２"};

    static void Describe(engine::Class<AlchemyPotEffectOpenSteam>& c);
    void Init() override;
};

/// The steam while the pot rattles. Hidden until a mix shows it.
class AlchemyPotEffectRapSteam : public AlchemyPotPiece {
public:
    enum AnimId { Rap = 0, Num };
    static constexpr std::array<std::string_view, Num> ANIM_NAME = {"コトコト"};

    static void Describe(engine::Class<AlchemyPotEffectRapSteam>& c);
    void Init() override;
};

/// Marks the root of the pot scene's pieces in the stored object; it does nothing.
class AlchemyPotHierarchy : public engine::Component {
public:
    static void Describe(engine::Class<AlchemyPotHierarchy>& /*c*/) {}
};

class AlchemyPotBackGround : public AlchemyPotPiece {
public:
    static void Describe(engine::Class<AlchemyPotBackGround>& c);
};

/// The icon of the item that comes out of the pot. Hidden until a mix shows it.
class AlchemyPotItem : public AlchemyPotPiece {
public:
    static constexpr float kIconScale = 2.5f;  // times the sprite's size in its atlas

    static void Describe(engine::Class<AlchemyPotItem>& c);
    void UpdatePosition(float x, float y, float z);
    /// The item's icon, at 2.5 times its size in the atlas.
    void ChangeSprite(int item_no);

protected:
    void PostCreate() override;
};

}  // namespace kx
