#pragma once

#include <array>

#include "casino/bingo_card.hpp"
#include "casino/casino_common.hpp"
#include "engine/scene/component.hpp"
#include "port/types.hpp"
#include "text/label/label_msg_dictionary.hpp"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace kx {

class PrefabTag;

/// The bingo's sound effects, bank "EN_901".
class BingoSeCall : public CasinoSeCall {
public:
    enum BingoSeId {
        BINGO_MEND_DOWN = 1,
        BINGO_MEND_UP = 2,
        BINGO_BALL_THROW = 3,
        BINGO_BALL_IN = 4,
        BINGO_START = 6,
        BINGO_NUMBER_DISP = 7,
        BINGO_REACH = 8,
        DUMMY = -1,
    };
    static void Init();
    static void Play(int id);
    static void Stop(int id);
    /// How often each effect has been asked for since the bank was named; for the game's own checks.
    static int PlayCount(int id);
};

/// The mascot on the crane that fetches each ball: it plays one motion at a time. A motion the crane does not have
/// counts as ended.
class BingoGelbo : public engine::Component {
public:
    enum class Anim {
        WaitLoop = 0,
        Wait = 1,
        GoingDown = 2,
        DownWait = 3,
        GoingUp = 4,
        UpWait = 5,
        DunkLeft = 6,
        DunkRight = 7
    };

    static void Describe(engine::Class<BingoGelbo>& c);
    void SetAnim(Anim anim);
    bool IsPlaying() const;
    Anim anim() const { return _anim; }

    Link<engine::Object> _crane;

private:
    void OnUpdate() override;
    Anim _anim = Anim::Wait;
};

/// The bingo card with its number tiles, marks and reach glows, the drawn numbers' history, the big hit number, the
/// payout row of the draw and the plus, minus and start buttons.
class BingoUI : public engine::Component {
public:
    struct BingoTile {
        int number = 0;
        bool hit_flg = false;
        Link<engine::Object> main_tile, flipped_tile, glow_tile;
    };
    /// The card panel's labels in its part list.
    enum eListIndex {
        Text_Label01 = 0,
        Text_Label02 = 1,
        Text_LabelPoint01 = 2,
        Text_LabelPoint02 = 3,
        Text_Start = 4,
        Text_Down = 5,
        Text_Up = 6,
        Text_Label03 = 7,
        Text_Bet = 8,
    };

    static void Describe(engine::Class<BingoUI>& c);

    /// A new card, each column shuffled.
    void InitBingoTiles();
    void FlipTile(int _Number);
    int GetBingoNum() const { return card.GetBingoNum(); }
    /// Lines one mark or less from complete; their marked tiles glow.
    int GetReachNum();
    void StartShowHitNumber(int _HitNumber);
    void EndShowHitNumber(int _HitNumber);
    void CreateHistoryTile(int _Index, int _Number);
    void ClearHistoryTiles();
    void ClearBingoTiles();
    void SetButtonsEnabledFromBetValue(int bet);
    void SetButtonsColliderEnabled(bool enable);
    void DisableButtons();
    void EnableButtons();
    bool IsPlayUpBetCoinSe() const;
    bool IsPlayDownBetCoinSe() const;

    const BingoCard& bingoCard() const { return card; }
    const BingoTile& tile(int t) const { return bingoTiles[static_cast<std::size_t>(t)]; }
    Link<engine::Object> historyTile(int i) const { return historyTiles[static_cast<std::size_t>(i)]; }

    Link<PrefabTag> _prefabTag;
    Link<engine::Object> _upBtn, _downBtn, _startBtn;
    std::vector<Link<engine::Object>> emphasis;     ///< the payout rows, by draw
    std::vector<Link<engine::Object>> tilePrefabs;  ///< the tile of number n at n - 1
    Link<engine::Object> flippedPrefab, glowPrefab;

private:
    void OnStart() override;
    void OnUpdate() override;
    void MedicCardFlash(int tile);
    void SetButton(engine::Object* button, bool enable);
    Link<engine::Object> Make(const Link<engine::Object>& prefab, Vec3 position, bool turned);
    Link<engine::Object> TilePrefab(int number) const;

    LabelMsgDictionary _labelMsgDic;
    Link<engine::Object> hitNumber, hitNumberBG, hitNumberNum;
    std::array<Link<engine::Object>, bingo_rules::kDraws> historyTiles;
    std::array<BingoTile, BingoCard::kTiles> bingoTiles;
    BingoCard card;
};

/// The bingo's message bar.
class BingoMessage : public engine::Component {
public:
    static void Describe(engine::Class<BingoMessage>& c);

    void SetBetAndStartMessage(int coin, int bet);
    void SetBetMessage(int coin, int bet);
    void SetBallNoMessage(int count, int ballNo, int coin, int bet);
    void SetReachMessage(int reachNum, int coin, int bet);
    void SetCongratulationsMessage(int prize);
    void SetLostMessage(int coin, int bet);
    void SetNotHaveEnoughCoinMessage();

    Link<engine::UISprite> _frameSprite, _centerBarSprite;
    Link<engine::UILabel> _upperLabel, _lowerLabel, _bigLabel, _coinLabel, _betLabel;

private:
    void OnStart() override;
    void SetCenterBarDisp(bool disp);
    void SetCoinAndBet(int coin, int bet);
    void Show(const Link<engine::UILabel>& label, int message);
    void ShowValue(const Link<engine::UILabel>& label, int slot, int value, int message);
    void Empty(const Link<engine::UILabel>& label);

    LabelMsgDictionary _labelMsgDic;
};

}  // namespace kx
