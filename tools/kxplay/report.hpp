#pragma once

#include <cstddef>
#include <string>

#include "kxplay/player.hpp"

namespace kxplay {

/// The run so far as JSON (docs/playing.md).
std::string MakeReport(const Player& player);

/// Counts a frame that cost `milliseconds` towards the battle figures of the report.
void NoteFrame(float milliseconds);

/// Where the battle on show, or the last one, begins in the battles' list of played visual commands.
std::size_t FirstTurnOfLastBattle();

/// The frames whose costs a run keeps room for from its start, over two hours of play: the room is taken at once, so
/// that the growth below counts what the game holds and not the run's own record of its frames.
constexpr std::size_t kFramesRecorded = std::size_t{1} << 18;

/// What the process holds now and the objects alive now become the baseline of the growth below.
void MarkBaseline();
/// Megabytes held and objects alive beyond the baseline (beyond start-up before the first mark); negative when fewer.
double GrowthMegabytes();
int GrowthObjects();

/// Names the frame count now, for the report's marks: the frames since the mark before and what they cost.
void AddMark(std::string name, std::size_t frame);

}  // namespace kxplay
