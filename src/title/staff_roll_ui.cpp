#include "title/staff_roll_ui.hpp"

#include "menu/field/field_gui_manager.hpp"

namespace kx {
namespace {

// The controls of the movie reach the screen through these, whether or not it exists yet.
struct Shared {
    bool _isPlayStart = false;
    bool _isQuit = false;
    bool _isFirst = false;
    int _movieLength = StaffRollUI::kDefaultMovieLength;
    // Not owned: the movie that plays the roll outlives it, and quitting drops it.
    CMovie* _movie = nullptr;
};

Shared& shared() { return engine::Immortal<Shared>(); }

}  // namespace

void StaffRollUI::OpenStaffRollScreen() {
    if (const auto hub = FieldGUIManager::Get()) hub->OpenStaffRoll();
}

void StaffRollUI::StartStaffRoll(int frame_length, CMovie* cMovie) {
    Shared& s = shared();
    s._isPlayStart = true;
    s._isQuit = false;
    s._isFirst = false;
    if (frame_length != -1) s._movieLength = frame_length;
    s._movie = cMovie;
}

void StaffRollUI::ToFirstStaffRoll() {
    shared()._isQuit = false;
    shared()._isFirst = true;
}

void StaffRollUI::QuitStaffRoll() {
    Shared& s = shared();
    s._isPlayStart = false;
    s._isQuit = true;
    s._isFirst = false;
}

bool StaffRollUI::IsPlayStart() { return shared()._isPlayStart; }
bool StaffRollUI::IsQuit() { return shared()._isQuit; }
bool StaffRollUI::IsFirst() { return shared()._isFirst; }
int StaffRollUI::MovieLength() { return shared()._movieLength; }
CMovie* StaffRollUI::Movie() { return shared()._movie; }

}  // namespace kx
