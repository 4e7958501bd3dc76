#pragma once

#include "port/cpp_class.hpp"

namespace kx {

class kxCScene;
struct VIS_COMMAND_OBJ;

/// Plays the round's visual commands as sequences of motions, moves, camera cuts, impacts, effects and sounds.
class CBtlPlaySeq {
public:
    void Init();
    /// Starts the sequence of one visual command.
    void Start(kxCScene& scene, VIS_COMMAND_OBJ& command);
    void Run(kxCScene& scene);
    /// No sequence runs.
    bool IsEmpty() const;
    /// The current command's turn has been played out.
    bool IsExitTurn() const;
    void InitSeqAll();
    void InitFlagAll();
    void ResetMesStack();
    /// How many sequences of that kind run (117 fades a character in).
    int SearchSeq(int kind) const;
    void DeleteTmpObjAll();
    void Exit();
};

namespace btl_playseq {
inline CBtlPlaySeq& BtlPlaySeq() { return engine::Immortal<CBtlPlaySeq>(); }
}  // namespace btl_playseq

/// The play sequences' own steps that the battle starts directly.
namespace btl_playseqfunc {
/// A control sequence of an actor, outside any visual command.
void BPS_CTRL_START(int actor, int scene_id, int action);
/// Fades a character in or out over `frames`.
void SET_CHARA_FADE(kxCScene& scene, int scene_id, bool fade_in, int frames);
/// The party's winning motion.
void SetWinMotion(kxCScene& scene);
}  // namespace btl_playseqfunc

/// The battle's voice streams.
namespace btl_strm {
void InitBtlStream();
void StepBtlStream();
void SyncBtlStream();
void CloseBtlStream();
void DeleteBtlStream();
void CloseVoiceStream(int slot);
/// Every sound offset of the sequences back to none.
void ResetSoundOffsets();
}  // namespace btl_strm

}  // namespace kx
