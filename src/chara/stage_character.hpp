#pragma once

#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

class CCharacter;
struct LoadChrInfo;

/// The engine-side model of a character.
class StageCharacter : public engine::Component {
public:
    /// One for each model, in StageMain's list.
    struct BuildData {
        enum class State { None = 0, Loading = 1, Update = 2 };

        State state = State::None;
        Link<StageCharacter> controller;

        void Reset();
    };

    static Ref<BuildData> Build(LoadChrInfo& info, engine::Object* parent, CCharacter& chr);
    Ref<BuildData> Clone(CCharacter& dest_chr, CCharacter& src_chr, engine::Object* parent);
    void LoadBody(LoadChrInfo& info);
    void LoadAddMotion(LoadChrInfo& info, int data_id);
    void BuildUpdate();
    /// Shows or hides the model.
    void SetActive(bool on);

    /// Asked to be drawn in this frame.
    bool isDraw = false;
    Link<engine::Object> modelObject;
};

}  // namespace kx
