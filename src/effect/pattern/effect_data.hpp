#pragma once

// The kinds of effect data, and the vocabulary of their controllers and keys. No loader makes any of them.
namespace kx::geff {

enum EFFECT_TYPE { ETYPE_EffectData, ETYPE_CEffect, ETYPE_CEffectModel, ETYPE_CEffect3DSprite, ETYPE_CEffTexture };

class EffectData {
public:
    virtual ~EffectData() = default;
    virtual EFFECT_TYPE GetEffectType() const { return ETYPE_EffectData; }
};

class CEffectBasic : public EffectData {
public:
    EFFECT_TYPE GetEffectType() const override { return ETYPE_CEffect; }
    void Delete() {}

    int m_TexBlock = 0;
};

enum EFF_CTRL_ID {
    ECTRL_ABSTRACT = -1,
    ECTRL_BASE,
    ECTRL_INIT,
    ECTRL_VELO_ACC_INIT,
    ECTRL_VELO_ACC_POS,
    ECTRL_VELO_ACC_ROT,
    ECTRL_VELO_ACC_SCL,
    ECTRL_VELO_ACC_TEX,
    ECTRL_VELO_ACC_COL,
    ECTRL_VELO_ACC_RGBA,
    ECTRL_RAND_INIT,
    ECTRL_RAND_INIT_POS,
    ECTRL_RAND_INIT_ROT,
    ECTRL_RAND_INIT_SCL,
    ECTRL_RAND_INIT_TEX,
    ECTRL_RAND_INIT_RGB,
    ECTRL_RAND_INIT_ALPHA,
    ECTRL_RAND_INIT_RGBA,
    ECTRL_TEXRNDINDEX,
    ECTRL_TEXANIME,
    ECTRL_END,
};

enum class ECTRL_LV { NONE, STEP, ANIME, NUM };

/// How keys are interpolated, and what lies beyond the last.
enum class OPTION { IT_HOLD, IT_LINEAR, IT_SPLINE, IT_BEZIER, KIT_CLAMP = 0, KIT_REPEAT };

}  // namespace kx::geff
