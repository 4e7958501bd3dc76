#pragma once

#include <array>
#include <string_view>

#include "app/input/physical_button_manager.hpp"
#include "casino/bingo_card.hpp"
#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace engine {
class Camera;
}

namespace kx {

class BingoGelbo;
class BingoMessage;
class BingoUI;

/// The bingo machine: a round draws ten of the numbers 1 to 24, one ball at a time fetched from the drum by the
/// mascot's crane and dropped into two tubes of five; the first draw that completes a line on the card pays the bet
/// times its lines times that draw's multiplier. The bet leaves the coins only when the round ends.
class BingoMachine : public engine::Component, public IPhysicalBackButton {
public:
    static constexpr int MAX_BALL_NUM = 16;  // slots 0 to 9 are the round's draws, 10 to 15 the drum's balls
    static constexpr int BET_SIZE = bingo_rules::BET_SIZE, PLAYABLE_COIN_MIN = bingo_rules::PLAYABLE_COIN_MIN;

    enum class State {
        PREPARE = 0,
        BEGIN = 1,
        NOT_HAVE_ENOUGH_COIN = 2,
        TAKINGBETS = 3,
        STARTPLAYING = 4,
        STARTPAUSE = 5,
        STARTFETCH = 6,
        WAITATTOP = 7,
        GOINGDOWN = 8,
        WAITATBOTTOM = 9,
        GOINGUP = 10,
        DUNKLEFT = 11,
        DUNKRIGHT = 12,
        FALLBALL = 13,
        FALLBALL2 = 14,
        WONBINGO = 15,
        LOSTBINGO = 16,
        COIN_MAXOVER = 17,
        CLOSE = 18,
    };

    struct CBallDrawInfo {
        int number = 0;
        int col_index = 0;
        Link<engine::Object> game_object;
        Vec3 pos{0.0f}, rot{0.0f};
        float angle = 0.0f, speed = 0.0f, dist = 0.0f;
    };

    static constexpr std::string_view TEXTURE_PATH_USA_BINGO03 = "Ux/Texture/Casino/bingo03_usa",
                                      TEXTURE_PATH_USA_BINGO12 = "Ux/Texture/Casino/bingo12_usa",
                                      TEXTURE_PATH_FRE_BINGO03 = "Ux/Texture/Casino/bingo03_fre",
                                      TEXTURE_PATH_FRE_BINGO12 = "Ux/Texture/Casino/bingo12_fre";

    static void Describe(engine::Class<BingoMachine>& c);
    static Link<BingoMachine> Instance() { return _instance; }

    State GetState() const { return state; }
    int lottery_cnt() const { return _lottery_cnt; }
    /// 100 on table type 0, 300 on type 1; 0, with a report, on any other.
    int bet_max() const;
    /// What a bet of `bet` wins on the card as it stands: bet × completed lines × the draw's factor.
    long long GetPayoutCoin(int bet) const;
    int bet() const { return _bet; }
    const CBallDrawInfo& ball(int slot) const { return _ballDrawInfo[static_cast<std::size_t>(slot)]; }

    void PlusBetButton();
    void MinusBetButton();
    void StartButton();
    void CloseBingo();
    void SetupSound();

    void OnClickPhysicalBackButton() override;
    bool CanOpenQuitDialog() override;

    std::vector<Link<engine::Object>> ballPrefabs;  ///< the ball of number n at n - 1
    Link<engine::Object> hat_light_prefab;
    std::vector<Link<engine::Object>> hat_lights;  ///< the nine anchors
    Link<engine::Camera> _orthoCamera, _persCamera, _messageWindowCamera;
    Link<engine::Object> _closeBtn;
    Link<BingoUI> _bingoUI;
    Link<BingoMessage> _message;
    Link<BingoGelbo> _gelbo;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetState(State next);
    void set_bet(int value);
    void Setup();
    void Localise();
    void Step();
    void CreateBall(int slot);
    void InitBalls();
    void UpdateDrumBalls();
    void HoldBall();
    void UpdateBallTransforms();
    void UpdateEffects();
    void UpdateHat();
    void DropBall(bool left);
    void ShowCloseButton(bool shown);
    bool CloseShown() const;
    void ResetCard();
    void PlayBoard(const Link<engine::Object>& board, bool colour);
    int Coins() const;
    bool Waited(float seconds) const;
    bool MotionEnded() const;
    void WaitOnceEnded();

    static inline Link<BingoMachine> _instance;
    std::array<CBallDrawInfo, MAX_BALL_NUM> _ballDrawInfo;
    State state = State::PREPARE;
    int _bingo_type = 0;
    float _showMessageTime = 0.0f, _startNowStateTime = 0.0f;
    std::array<bool, 24> ballsTaken{};
    int _lottery_cnt = -1;
    int current_reach = 0;
    bool bingo_flg = false;
    int _bet = 0;
    Link<engine::Object> ball_null, hat_null;
    std::array<Link<engine::Object>, 9> hat_billboards;
    std::array<Link<engine::Object>, 3> lights;
    Link<engine::Object> boardStart, boardReach1, boardReach2, boardReach3, boardBingo, lightrays1, lightrays2;
    float _updateHatTiming = 0.0f;
    int _hatLightOnIndex = 0;
    int _messageWindowInitialLayer = 0;
    bool _messageWindowMoved = false;
    bool _closed = false;
};

}  // namespace kx
