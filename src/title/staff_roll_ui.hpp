#pragma once

#include "port/types.hpp"

namespace kx {

class CMovie;

/// The staff roll over the ending movie: fade screens of titles, jobs and names, then lines that scroll up, all on
/// the movie's clock. What the movie's controls tell it is kept in shared state, which outlives a screen.
class StaffRollUI {
public:
    /// In frames of the fixed rate: the length of the movie, until a roll gives another.
    static constexpr int kDefaultMovieLength = 4500;

    /// Asks the field's display for the screen.
    static void OpenStaffRollScreen();
    /// -1 keeps the last length.
    static void StartStaffRoll(int frame_length, CMovie* cMovie);
    static void ToFirstStaffRoll();
    static void QuitStaffRoll();
    static void PauseStaffRoll() {}
    static void RestartStaffRoll() {}
    static void SetVisible(bool /*visible*/) {}

    static bool IsPlayStart();
    static bool IsQuit();
    static bool IsFirst();
    static int MovieLength();
    static CMovie* Movie();
};

}  // namespace kx
