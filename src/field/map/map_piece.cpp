/*
 * Holds one visible piece of a part and hands its drawing and motions to its engine object. Until
 * StageAttachPiece is called, Draw returns 0 and SetMotion does nothing.
 */
#include "field/map/map_piece.hpp"

#include "engine/anim/animation.hpp"
#include "field/map/stage/stage_map_parts.hpp"
#include "port/debug.hpp"

namespace kx {

void CMapPiece::InitMapPiece() {
    InitObjectFrame();
    name.clear();
    type = {};
    st = et = 0.0f;
    stageMapPiece = nullptr;
}

void CMapPiece::Copy(CMapPiece& dest) const {
    // Must come first, since it resets the frame and the fields that the lines below fill in. It
    // also drops any link to an engine object that `dest` had.
    dest.InitMapPiece();
    CopyObjectFrame(dest);
    dest.name = name;
    dest.type = type;
    dest.SetTimeBand(st, et);
}

void CMapPiece::StageAttachPiece(StageMapPiece& piece) {
    stageMapPiece = &piece;
    StageAttachNode(piece.node);
}

int CMapPiece::Draw() {
    if (!PreDraw() || !stageMapPiece) return 0;
    // When a part draws the piece, ObjAlpha already includes the part's opacity for the length of
    // this call.
    stageMapPiece->Draw(*this, ObjAlpha * GetFadeAlpha());
    return 1;
}

void CMapPiece::SetMotion(std::string_view motion, MTN flags) {
    if (!stageNode) return;
    const auto player = stageNode->GetInTree<engine::Animation>(engine::Search::InactiveToo);
    if (!player) return DebugDefs::MapLog(stageNode->name, " is no animation.");
    const auto clip = player->State(motion);
    if (!clip) return DebugDefs::MapLog(stageNode->name, " motion not found. [", motion, "]");

    // Loop mode and speed are set on the clip itself and stay there, so both are written anew each
    // time.
    clip->wrapMode = HasAny(flags, MTN::NO_LOOP) ? engine::WrapMode::Hold : engine::WrapMode::Loop;
    clip->speed = HasAny(flags, MTN::STOP) ? 0.0f : 1.0f;
    std::string_view outcome = " motion cross. [";
    // NO_INT starts the clip at once; otherwise the running motion is blended into it.
    if (HasAny(flags, MTN::NO_INT)) {
        outcome = player->Play(motion) ? " motion play. [" : " motion play failure. [";
    } else {
        player->CrossFade(motion);
    }
    DebugDefs::MapLog(stageNode->name, outcome, motion, "] type(", flags, ")");
}

}  // namespace kx
