#pragma once

#include "app/scene/xscene.hpp"
#include "chara/character2.hpp"

namespace kx {

/// While it lives, a character has no fade and no clipping by distance, as far as its slot and scene ask for that.
class PlainDraw {
public:
    PlainDraw(CCharacter2& chara, SCN_ST status, int sceneDrawAttr)
        : m_chara(chara),
          m_before(chara.DrawFlag),
          m_noFade(HasAny(status, SCN_ST::FADE_OFF)),
          m_noClip(HasAny(status, SCN_ST::DIST_CLIP_OFF) || (sceneDrawAttr & xscene::SCN_DRAWCHARA_AT_NEAROFF)) {
        if (m_noFade) chara.SetFadeFlag(false);
        if (m_noClip) SetDistances(-1.0f, -1.0f);
    }
    PlainDraw(const PlainDraw&) = delete;
    ~PlainDraw() {
        if (m_noFade) m_chara.SetFadeFlag(m_before.AlphaFadeFlag);
        if (m_noClip) SetDistances(m_before.NearClipDist, m_before.FarClipDist);
    }

private:
    void SetDistances(float near, float far) { m_chara.SetNearDist(near), m_chara.SetFarDist(far); }

    CCharacter2& m_chara;
    const CObjectDrawFlag m_before;
    const bool m_noFade, m_noClip;
};

}  // namespace kx
