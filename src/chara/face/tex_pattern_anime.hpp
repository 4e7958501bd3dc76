#pragma once

#include <span>

#include "chara/face/dst_obj_manager.hpp"

namespace kx {

/// Named animations that copy rectangles of source textures onto a model's textures: eyes that blink, a mouth that
/// talks. An index or a name without an animation does nothing, and gives null, false or -1. Steps are game frames.
class TexPatternAnime {
public:
    /// The wait of a frame that never ends.
    static constexpr int kHold = -1;

    /// One copied rectangle, in pixels from the top left.
    struct PatternData {
        std::string srcTexName, dstTexName;
        int type = -1;
        int sx = 0, sy = 0, sw = 0, sh = 0;
        int dx = 0, dy = 0, dw = 0, dh = 0;
        /// 0 makes the next pattern part of the same frame.
        int wait = 0;
        Color color = engine::kClear;
        /// The top left and bottom right corners in the source and in the destination, 0 to 1 from the bottom left.
        Vec2 tmin, tmax, pmin, pmax;
        Ref<engine::Texture> srcTex;
        Ref<DstObjManager::DstObj> dstObj;
        Ref<engine::Material> renderMat;

        void SetDestination(const Ref<DstObjManager::DstObj>& dst);
        void CalcTexCoord();
        void Unbind();
        bool CanDraw() const { return dstObj && dstObj->IsValid() && renderMat && srcTex; }
        void Draw() const;
        /// Refills the destination with its base texture, once between two ResetFlag.
        void DrawDefaultTexture() const;
        void ResetFlag() const;
    };

    struct AnimeData {
        bool enable = false;
        bool need_draw = true;
        /// Of its name.
        uint32_t crc = 0;
        /// The first pattern of the current frame. Drawing finds how long the frame lasts and how many patterns it has.
        int currentIndex = 0;
        int currentWait = kHold;
        int patternStep = 1;
        /// The time spent in the frame.
        float count = 0.0f;
        std::vector<PatternData> patterns;

        void Regist(std::vector<PatternData> list) { patterns = std::move(list), currentIndex = 0; }
        void Copy(AnimeData& dst) const;
        void Unbind();
        void Enable() { enable = true; }
        void Disable() { enable = false, Reset(); }
        /// Back to the first pattern.
        void Reset();
        void Step(float step);
        void Draw();
        void DrawDefaultTexture() const;
    };

    std::vector<AnimeData> animations;
    /// Something changed since the last draw.
    bool need_draw = true;

    void RegistAnimData(std::vector<AnimeData> list) { animations = std::move(list); }
    /// The copies are unbound and off.
    void Copy(TexPatternAnime& dst) const;

    /// Gives each pattern the first of the renderers' main textures that has its destination's name.
    void Bind(std::span<const Link<engine::Renderer>> renderers);
    void Unbind();

    void Step(float step);
    void Draw();
    void DrawDefaultTexture();

    int SearchGroupName(std::string_view name) const;
    AnimeData* GetAnimData(int index) { return engine::HasIndex(animations, index) ? &animations[index] : nullptr; }
    void Enable(int index);
    /// Also puts it back to its start.
    void Disable(int index);
    void DisableAll();
    void Reset(int index);
    bool Check(int index) const { return engine::HasIndex(animations, index) && animations[index].enable; }

    AnimeData* GetAnimData(std::string_view name) { return GetAnimData(SearchGroupName(name)); }
    void Enable(std::string_view name) { Enable(SearchGroupName(name)); }
    void Disable(std::string_view name) { Disable(SearchGroupName(name)); }
    void Reset(std::string_view name) { Reset(SearchGroupName(name)); }
};

}  // namespace kx
