#pragma once

#include <vector>

namespace kx {

class kxCScene;

/// What a night at the inn is: a stay sleeps until morning, a rest, by day only, until evening.
enum class eInnMode { Stay = 0, Rest = 1 };

/// A stay or a rest at an inn: the price is taken, the screen and the music fade out, the living are healed, the clock
/// moves on and the field's music for the new hour is readied. The screen is left black; the inn's wake-up screen
/// brings it back. The inn screen steps it once a frame until Update gives true.
class CtrlRest {
public:
    enum class eRestStatus { Init, Start, FadeOut, Event, Recover, End, Term };

    // Hours of the clock after the night.
    static constexpr float TIME_MORNING = 7.0f;
    static constexpr float TIME_NIGHT = 20.0f;
    static constexpr float TIME_NOON = 12.0f;  // in the dark world, whatever was chosen
    /// "Sleep well", before the price is taken.
    static constexpr int kRestMessage = 10020;

    void Init(eInnMode mode, int moneyAll);
    /// True once the night is over.
    bool Update();
    void Term() {}
    /// Only while the message before the night waits.
    bool CanOpenQuitDialog() const { return restStatus == eRestStatus::Start; }

    int innId = 0;  ///< not set here

private:
    /// Heals, moves the clock, and readies the music and the end of the command.
    void Recover();

    eRestStatus restStatus = eRestStatus::Term;
    eInnMode innMode = eInnMode::Stay;
    kxCScene* pScene = nullptr;  // the active scene, for the length of one stay
    int innMoneyAll = 0;
    std::vector<int> mMsgNo;
};

namespace inn_music {
/// The music of the scene's map for its hour, by the rules of a night at the inn, before the intro table.
int ChooseAfterNight(kxCScene& scene, int current);
}  // namespace inn_music

}  // namespace kx
