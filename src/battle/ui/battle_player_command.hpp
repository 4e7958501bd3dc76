#pragma once

#include <array>
#include <cstdint>

namespace kx {

/// The kind of a party member's command. The common message of its name is 62100 + the value.
enum class BattleCommand : int {
    None = 0,
    Attack = 1,
    Tools = 2,
    Spell = 3,
    Guard = 4,
    Ability = 5,
    Store = 6,  // psych up: charge tension
    Strategy = 7,
    End = 8
};

/// What the top menu decided.
enum class BattleMenu : int { None = 0, Battle = 1, Escape = 2, Threaten = 3, TeamBack = 4, End = 5 };

/// How a member acts: under a tactic that the party AI plays, or by the player's command (`MeireiSasero`).
enum class BattleTactics : int {
    None = 0,
    GanganIkouze = 1,
    BatchiriGanbare = 2,
    InochiDaijini = 3,
    JyumonTukauna = 4,
    TensionTamero = 5,
    MeireiSasero = 6,
    End = 7
};

/// One party member's command of a round, at one input stage.
struct BattlePlayerCommand {
    BattlePlayerCommand() = default;
    /// A record reset with the tactic of the member at that party order.
    explicit BattlePlayerCommand(int order) { Init(order, true); }

    /// Clears the command and the target. With `takeTactics` the member's field tactic becomes `operation`; without,
    /// `operation` stays. `last_op` then remembers `operation`.
    void Init(int order, bool takeTactics);
    /// All nine fields into `dst`.
    void Copy(BattlePlayerCommand& dst) const { dst = *this; }
    bool operator==(const BattlePlayerCommand&) const = default;

    BattleTactics operation = BattleTactics::MeireiSasero;
    bool isSetted = false;
    BattleCommand command = BattleCommand::None;
    /// By `command`: the action id (Attack, Spell, Ability), the item number (Tools), 0 or the carried-over action
    /// (Guard, Store), the tactic (Strategy).
    int32_t subject = 0;
    /// A `GROUP_ID` value: 0 the party, 2 to 5 the monster groups, -1 none.
    int32_t targetGroupId = -1;
    /// The place within the group (a party order for the party); -1 none or the whole group.
    int16_t targetGroupListId = -1;
    // Reset, copied and compared; nothing else writes them.
    int32_t targetIndexInAll = 0;
    int32_t targetIndexOfGroup = 0;
    /// The tactic in force before the player took command.
    BattleTactics last_op = BattleTactics::MeireiSasero;
};

/// The party's command records: four party orders by three input stages.
class BattlePlayerCommandManager {
public:
    static constexpr int kOrders = 4;
    /// `NotSet` holds the round's proposal, `Inputing` what the menus enter, `Decide` what the battle reads.
    enum class InputMoves : int { NotSet = 0, Inputing = 1, Decide = 2, Num = 3 };

    /// Every record reset with its member's tactic.
    void Init();
    /// Party orders outside 0 to 3 reach a spare record that nothing reads.
    BattlePlayerCommand& GetCommand(int order, InputMoves stage);
    const BattlePlayerCommand& GetCommand(int order, InputMoves stage) const;
    /// Resets that stage of every member, keeping `operation`.
    void Clear(InputMoves stage);
    /// Resets one record, keeping `operation`.
    void Clear(int order, InputMoves stage);
    bool IsDecide(int order) const { return GetCommand(order, InputMoves::Decide).isSetted; }
    void Copy(int order, InputMoves from, InputMoves to);

    std::array<std::array<BattlePlayerCommand, static_cast<int>(InputMoves::Num)>, kOrders> playerMovesExt;

private:
    BattlePlayerCommand m_spare;
};

}  // namespace kx
