#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.hpp"
#include "sound/se/snd_def.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {

/// The coins of the game that runs: a working copy of the saved count, loaded when the game's machine wakes and
/// written back after each round. Also the casino's common texts and its win fanfares.
class CasinoCommon {
public:
    /// Each game's machine calls it first in its frame: it steps the fanfare.
    static void Update();

    static int Coin() { return _coin; }
    /// Kept within 0..99,999,999.
    static void set_Coin(int value);
    /// The coins of the saved game.
    static int GetInitCoinNum();
    static void SetCoinNumToSaveData();
    /// The count stands at the cap.
    static bool HasCoinFull() { return _coin > 99'999'998; }

    /// The common message `msgNo`; empty without the common table.
    static std::u16string GetText(int msgNo);
    static std::u16string GetNotHaveEnoughCoinText() { return GetText(63713); }
    /// One frame of the yes/no question that a game puts once the coins stand at the cap, in its common message
    /// `msgNo`: nothing while it is asked, then the answer.
    static std::optional<MessageWindowUtility::InputResult> AskAtCoinCap(int msgNo);

    static void InitMe();
    static void PlayMe(int id);
    /// The fanfare has ended, and the few frames of grace after it too.
    static bool IsMePlayEnd();

    /// A touch that begins in this frame, or the first mouse button going down: an answer to what the screen shows
    /// now, unlike a finger still down from before it.
    static bool TouchBegan();

private:
    static inline int _coin = 0;
};

/// Holds only the numbers of the casino's common messages.
class CasinoCommonData : public engine::Component {
public:
    enum MsgId { NOT_HAVE_ENOUGH_COIN = 713, CANT_HAVE_MORE_COINS = 714 };
    static void Describe(engine::Class<CasinoCommonData>&) {}
};

/// The sound effects of the game that runs, one bank in the enemy port. Each game names its bank before loading it.
class CasinoSeCall {
public:
    static inline SND_ID sndId{};
    static inline std::string sndFileName;

    /// Frees the port's banks and forgets the bank, so that a game whose bank is missing plays nothing rather than
    /// another game's freed one.
    static void Clear();

protected:
    /// Loads "snd2/mon/<name>.snd"; a missing file leaves the null id.
    static void SndLoad();
};

/// The win fanfares: the music pauses for the jingle and comes back from its start after it.
class CasinoMeCall {
public:
    enum CasinoFanfareId { CASINO_FANFARE_SML = 58, CASINO_FANFARE_MID = 59, CASINO_FANFARE_BIG = 60, DUMMY = -1 };

    static inline bool mePlayed = false;

    static void Init() { mePlayed = false; }
    /// Nothing for `DUMMY` or while a jingle plays.
    static void Play(int fanfareId);
    static void Update();
    /// Brings the music back once the jingle is over; false while it plays.
    static bool Stop();
};

/// The fanfare that a payout earns: none for nothing, small below 500, middle below 10,000, else big.
int FanfareForPayout(int coins);

}  // namespace kx
