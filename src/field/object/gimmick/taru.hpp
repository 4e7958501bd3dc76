#pragma once

#include <array>
#include <vector>

#include "field/object/gimmick/bound_triangle.hpp"
#include "field/object/gimmick/kx_taru.hpp"

namespace kx {

class CCharacter;
class CMap;
class mgCFrame;

/// Carries, throws and breaks whichever barrel, box, pot or watering can is in hand. The player's control says when.
/// Game units. A missing part, piece or node ends an operation early.
class CTaru : public engine::Linkable {
public:
    static constexpr int BRL_FRMNUM = 20;  // the most fragments
    /// The watering can's centre above its origin, in engine and in game units.
    static constexpr Vec3 JORO_CENTER_FOR_STAGE{0.0f, 0.28f, 0.0f};
    static constexpr Vec3 JORO_CENTER{0.0f, 5.6f, 0.0f};

    enum class BRL { BRL_NULL, BRL_HOLD, BRL_FLY, BRL_BROKEN };

    CTaru() { Init(); }
    /// Lets go of everything and puts the fragments back together.
    void Init();
    BRL GetStatus() const { return m_stat; }
    /// Zero while there is nothing to show.
    Vec3 GetPosition() const;
    Vec3 GetCenterOffsetForStage() const { return m_typ == HoldObjType::Joro ? JORO_CENTER_FOR_STAGE : Vec3(); }
    Vec3 GetCenterOffset() const { return m_typ == HoldObjType::Joro ? JORO_CENTER : Vec3(); }

    /// One frame of whatever state it is in, and of the fade.
    void Step();
    void Pause() { m_pause = true; }
    void Play() { m_pause = false; }

    /// Hangs the part on the character's frame "box".
    void Hold(Link<CMapParts> parts, CCharacter* chara);
    /// The part in the hands, from the lift until it leaves them; null while nothing is held.
    const CMapParts* Held() const { return m_stat == BRL::BRL_HOLD ? m_taru_parts.get() : nullptr; }
    /// Takes the pose and the velocity of the hand.
    void HoldStep();
    /// Whether the object has touched a wall during the throwing motion.
    bool Collide() const;
    /// Keeps the hand's horizontal direction and gives it that party member's throwing speed.
    void SetVelocityByChara(int charaId);
    void Throw(const CCharacter* chara);
    void FlyStep();
    /// Swaps the object for its fragments, or opens the watering can. Without those on the map it ends in BRL_NULL.
    void Broken();
    void BrokenStep();
    void BrokenStepJoro();
    /// Hides the watering can, carried or opened, and resets.
    void JoroOff();

    /// Whether the last move made contact; if so the object is moved clear.
    bool HitCheck1();
    /// Sweeps growing spheres along the last move. `displacement` takes the object clear of what they meet.
    bool HitCheck2(float scale, int distanceDivisions, int radiusDivisions, Vec3& displacement) const;
    /// Casts rays along the last move, from points up the object's axis.
    bool HitCheck3(float scale, int rays) const;

    /// Makes the part follow a model's frame, and stops that.
    static void SetReference(const CMapParts* parts, const mgCFrame* frame);
    static void DeleteReference(const CMapParts* parts);

    HoldObjType m_typ = HoldObjType::Taru;

private:
    /// A node of the crash piece, with the pose to put it back into.
    struct Fragment {
        Link<engine::Object> t;
        Vec3 initial_pos, initial_scale;
        Quat initial_rot;
        Vec3 center_offset_for_stage;
        CBoundTriangle triangle;
    };

    Link<engine::Object> Node() const;
    /// The bounding sphere in game units, with its radius in w.
    Vec4 BoundingSphere(float scale) const;
    /// From the centre back to where it was a step ago.
    Vec3 LastMoveBackward() const { return m_tri.GetPositionOld() - m_tri.GetPosition(); }
    void PoseFromTriangle();
    bool TakeJoro();
    bool OpenJoro(CMap& map);
    bool Shatter(CMap& map);
    void FindFragments(std::string_view prefix);
    void LaunchFragment(Fragment& fragment, Vec3 centre) const;
    void RestoreFragments();
    Vec3 FragmentCentre() const;
    void Burst();
    void StepFade();

    BRL m_stat = BRL::BRL_NULL;
    Link<CMapParts> m_taru_parts;      // the lifted part, the can's hand part, or after the break the crash part
    Link<CMapPiece> m_taru_piece;      // the crash piece
    Link<CMapParts> m_taru_parts_old;  // the previous object's, while they still fade
    Link<CMapPiece> m_taru_piece_old;
    CBoundTriangle m_tri;
    std::vector<Fragment> m_frm;
    Link<engine::Object> m_hold_transform;
    float m_alpha = 0.0f;  // counts down; the opacity once it is below 1
    Vec3 m_crash_velo;
    int m_hitcnt = 0;     // the fragments that have landed
    int m_smell_id = -1;  // the table number of the can's smoke
    bool m_pause = false;
    Vec3 joro_pos;  // where the can stood
};

}  // namespace kx
