#pragma once

#include <vector>

#include "chara/stage_character.hpp"
#include "field/map/stage_map_manager.hpp"

namespace kx {

/// The bridge from the game's maps and characters to the engine objects that show them; `App::stageMain()` is the one.
class StageMain : public engine::Linkable {
public:
    /// Set from Init to the end of Exit.
    static inline Link<StageMain> instance;
    /// The landing button was pressed since the last PostUpdate.
    static inline bool LandingTrigger = false;

    void Init();
    engine::Routine Exit();
    /// Before the loop step.
    void LoadUpdate();
    /// After a finished pass: shows the characters that were drawn in it, and hides the others.
    void PostUpdate();

    /// These two build the character's model, under the `main` component's object, if it has none yet.
    Link<StageCharacter> CharaModelLoadModel(CCharacter& chara, LoadChrInfo& info);
    Link<StageCharacter> CharaMotionLoadModel(CCharacter& chara, LoadChrInfo& info, int dataId);
    Link<StageCharacter> CharaClone(CCharacter& dest, CCharacter& source);
    /// Also resets the record and clears the caller's reference.
    void RemoveList(Ref<StageCharacter::BuildData>& buildData);

    StageMapManager mapManager;
    std::vector<Ref<StageCharacter::BuildData>> chrBuildDatas;

private:
    Link<StageCharacter> ModelOf(CCharacter& chara, LoadChrInfo& info);
    Link<StageCharacter> Enlist(Ref<StageCharacter::BuildData> buildData);
};

}  // namespace kx
