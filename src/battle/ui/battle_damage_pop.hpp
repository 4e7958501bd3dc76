#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/link.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "port/mg_picture.hpp"
#include "port/types.hpp"

namespace engine {
class Object;
template <class T>
class Class;
}  // namespace engine

namespace kx {

class mgCDrawPrim;

/// The kind of a popped number. `DMG`, `MPDMG` and `COUNTER` bounce digit by digit; the others rise.
enum class HITSCORE : int { DMG = 0, HEAL = 1, TENSION = 2, MPDMG = 3, MPHEAL = 4, COUNTER = 5 };
/// What a counter counts.
enum class DMGDISP : int { HP = 0, MP = 1 };

/// A pop that stays where it first appeared on the screen, also when the camera or the character moves.
struct KX_SPRITE_BASE {
    Vec4 wpos{0.0f, 0.0f, 0.0f, 1.0f};  // game units
    Vec4 pos{0.0f};                     // 0..1 of the screen, y up
    int step = 0;
    /// How many checks a freshly set record stays hidden for.
    static constexpr int INVISIBLE_COUNT = 1;

    /// False in the first call after a pop starts, true from the second on.
    bool isVisible() { return step++ >= INVISIBLE_COUNT; }
    /// Only in the frame after the first draw attempt: projects `wpos` once, `offset` raising it in 256ths of the
    /// screen's height.
    void updateScreenPos(float offset);
};

/// One popped number.
struct KX_DAMAGE_SPRITE : KX_SPRITE_BASE {
    static constexpr float SCREEN_Y_OFFSET = 48.0f;
    static constexpr int kDigits = 5;

    bool flag = false;
    HITSCORE vis_type = HITSCORE::DMG;
    int8_t use_keta = 0;
    int8_t flush = 0;      // frames of size jitter left
    int8_t anim = 0;       // 0 growing, 1 afterwards
    int8_t scene_cnt = 0;  // the earlier pops on the same character that this one follows
    int32_t val = 0;
    int16_t scene_id = -1;  // kept when freed, until the next reset
    float rate = 0.0f;      // growth and fade; the balloon's opacity
    float scale = 0.0f;
    std::array<float, kDigits> amp_y{};       // bounce phase by digit, units first, radians
    std::array<int8_t, kDigits> disp_flag{};  // 0 hidden, 1 bouncing, 2 landed
};

/// One HP or MP counter running from a value to its new value.
struct KX_HITPOINT_SPRITE : KX_SPRITE_BASE {
    static constexpr float SCREEN_Y_OFFSET = 0.0f;

    bool flag = false;
    int8_t add = 1;
    int32_t scene_id = -1;  // kept when freed, until the next round
    int8_t m_type = 0;      // DMGDISP
    int32_t val = 0;
    int16_t dmg_val = 0;  // subtracted per count
    int16_t end_val = 0;
    int16_t wait = 0;   // drawn frames to stay at the end value
    int16_t delay = 0;  // drawn frames before counting
};

/// The battle's damage numbers and HP counters, drawn over the 3D scene from one picture of the common battle
/// bundle. Without the picture nothing shows, but every pop still runs to its end.
class BattleDamagePop {
public:
    static constexpr int kDamageSlots = 24;
    static constexpr int kHitPointSlots = 4;
    /// The largest number that the five digits show.
    static constexpr int kMaxValue = 99'999;

    /// Makes the scene object from the stored object, which runs the pops each frame; null when the stored object is
    /// missing.
    static Ref<BattleDamagePop> Instantiate(std::string_view stored_object);
    BattleDamagePop();

    void LoadData();
    /// Takes the picture once it has arrived.
    void UpdateData();
    void ReleaseData();
    /// Removes the scene object and drops every pop.
    void Destroy();

    void InitDamageScore();
    /// Frees every number and forgets whom they stood over.
    void ResetDamageScore();
    void InitHitPointScore();
    /// Every hit-point counter has finished.
    bool KXHitPointScoreCheckEnd() const;
    /// A number `vol` of kind `attr` (`HITSCORE`) over the character `chr_id` standing at `pos`. Values above
    /// 99,999 show 99,999; a 25th number at once is not shown.
    void KXDamageScoreSet(Vec3 pos, int chr_id, int vol, int attr);
    /// A counter of kind `type` (`DMGDISP`) that runs from `vol` by `dmg` (positive counts down). A fifth character
    /// gets none.
    void KXHitPointScoreDraw(Vec3 pos, int chr_id, int vol, int dmg, int type);
    /// The damage slots that stood over that scene id since the last reset, in use or not.
    int CountSameDamageTarget(int scene_id) const;
    int getDamageSpCnt() const;

    /// One drawn frame: the picture, the counters' and the numbers' steps, then their drawing.
    void Update();
    void StepHitPoints();
    void StepDamage();
    /// Each builds its primitive list and hands it to the frame's draw list; null when nothing is drawn.
    Ref<mgCDrawPrim> DrawHitPoints();
    Ref<mgCDrawPrim> DrawDamage();

    std::vector<KX_DAMAGE_SPRITE> damage_sp;
    std::vector<KX_HITPOINT_SPRITE> hitpoint_sp;
    mgCPicture m_dmgPic;

private:
    engine::Link<engine::Object> m_object;
};

/// The scene object's behaviour: it runs its pops once a frame.
class BattleDamagePopRunner : public engine::Component {
public:
    static void Describe(engine::Class<BattleDamagePopRunner>& c);
    Ref<BattleDamagePop> pop;

private:
    void OnUpdate() override;
};

}  // namespace kx
