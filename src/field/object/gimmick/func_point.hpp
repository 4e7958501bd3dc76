#pragma once

#include <optional>
#include <string>
#include <variant>

#include "field/object/gimmick/func_data.hpp"
#include "port/frame/object_frame.hpp"

namespace kx {

enum class FP_TYPE : int {
    NOT,  // also the list of reserved points
    EFFECT,
    FIRE,
    FLARE,
    LIGHT,
    ANIME,
    EVENT,
    INVENT,
    SOUND,
    POS,
    BLUR,
    PLACE,
    RND_PLACE,
    NUM,
    START = EFFECT,
    EXTEND = PLACE,  // from here on a point is a CFpPlace
};

struct CFuncPointCheck {
    float time = 0.0f;  // of day, in hours
    int anm_cnt = 0;

    void Initialize() { time = 0.0f; }
    CFuncPointCheck ShallowCopy() const { return *this; }
};

/// A named marker placed on a map.
class CFuncPointBase : public CObjectFrameBase {
public:
    static constexpr int kClassId = 10010;

    virtual int Iam() const { return kClassId; }
    bool Interface(int id) const { return id == kClassId || id == Iam(); }

    /// Leaves the work flag.
    virtual void Initialize();
    /// Copies what the two points' classes have in common.
    void CopyFrom(const CObjectFrameBase& source) override;

    /// The result of the last time check. A fire's node is active exactly while it is set.
    bool work_flag() const { return work_flag_entity; }
    void set_work_flag(bool working);

    Vec3 GetFuncPos() const { return GetPosition(); }
    Vec3 GetFuncRot() const { return GetRotation(); }
    Vec3 GetFuncScale() const { return GetScale(); }
    void SetFuncPos(float x, float y, float z) { SetPosition(x, y, z); }

    std::string name;  // empty for none
    FP_TYPE type = FP_TYPE::NOT;
    bool on_flg = false;

private:
    bool work_flag_entity = false;
};

/// A marker with a function: an effect, a fire, a light, an animation, an event, a sound or just a position.
class CFuncPoint : public CFuncPointBase {
public:
    static constexpr int kClassId = 10011;
    using CFuncData = std::variant<std::monostate, CFuncEffectData, CFuncEventData, CFuncFireData, CFuncLightData,
                                   CFuncAnimeData, CFuncInventData, CFuncSoundData, CFuncPlaceData, CFuncBlurData>;

    int Iam() const override { return kClassId; }
    void Initialize() override;
    void CopyFrom(const CObjectFrameBase& source) override;

    /// Switched on, and with `check` also within its hours.
    bool Check(const CFuncPointCheck* check) const;
    bool IsEmpty() const { return type == FP_TYPE::NOT; }

    // The data as one type: made empty if there is none yet, null if it is of another type. Assign `data` to set it.
    Link<CFuncEffectData> effect_data() { return DataAs<CFuncEffectData>(); }
    Link<CFuncEventData> event_data() { return DataAs<CFuncEventData>(); }
    Link<CFuncFireData> fire_data() { return DataAs<CFuncFireData>(); }
    Link<CFuncLightData> light_data() { return DataAs<CFuncLightData>(); }
    Link<CFuncAnimeData> anime_data() { return DataAs<CFuncAnimeData>(); }
    Link<CFuncInventData> invent_data() { return DataAs<CFuncInventData>(); }
    Link<CFuncSoundData> sound_data() { return DataAs<CFuncSoundData>(); }
    Link<CFuncPlaceData> place_data() { return DataAs<CFuncPlaceData>(); }
    Link<CFuncBlurData> blur_data() { return DataAs<CFuncBlurData>(); }

    int grp_id = 0;
    int flg_no = 0;
    float st = 0.0f, et = 0.0f;  // the hours between which it works
    CFuncData data;

private:
    template <class T>
    Link<T> DataAs() {
        if (std::holds_alternative<std::monostate>(data)) data.emplace<T>();
        return {std::get_if<T>(&data), lifeline()};
    }
};

/// Also 100 to 199 for trees, 200 to 299 for grass and 1100 to 1199 for neither.
enum class KX_FP_PLACE_DATAID : int { NONE = -1, KXMAP_FP_PLACE_TREE, KXMAP_FP_PLACE_GRASS };

/// A place for a scattered piece, such as a tree.
class CFpPlace : public CFuncPointBase {
public:
    static constexpr int kClassId = 10012;

    int Iam() const override { return kClassId; }
    void Initialize() override;
    void CopyFrom(const CObjectFrameBase& source) override;

    KX_FP_PLACE_DATAID place{};
    int lod = 0;
};

}  // namespace kx
