#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "facility/church_delay_window.hpp"

namespace kx {

class CKxSaveData;
class TweenDelayPlay;

/// The church's window of the three adventure logs and, under them, the game in progress, for saving. The ending save
/// uses it too.
class ChurchPrayWindow : public ChurchDelayWindow {
public:
    enum class PrayPressBtn { Save1 = 0, Save2 = 1, Save3 = 2, Num = 3, Over = 3, NumAll = 4, None = 5 };
    /// How much of a log could be read.
    enum class LoadMissType { NoUse = 0, Break = 1, Num = 2, None = 3 };

    /// The most faces shown in a row.
    static constexpr int PARTY_NUM = 4;
    /// The special tween of the opening and closing; special tweens 0 to 2 mark the three logs.
    static constexpr int PRAY_SPECIAL_OPEN_CLOSE = 3;
    /// The faces by character id.
    static constexpr std::array<std::string_view, 4> faceIconName = {"Corin", "Brumo", "Tansy", "Orvel"};
    static constexpr int kEmptyLogMessage = 65050, kBrokenLogMessage = 65051;
    /// Where the face objects wait, outside the row's frame.
    static constexpr float kFaceAwayX = 700.0f;

    static void Describe(engine::Class<ChurchPrayWindow>& c);

    /// Slides by special tween `index`. Both clear the pressed log and give false when the window is already so.
    bool Open(int index = PRAY_SPECIAL_OPEN_CLOSE) override;
    bool Close(int index = PRAY_SPECIAL_OPEN_CLOSE) override;

    void PressSave1Btn() { pressBtn = PrayPressBtn::Save1; }
    void PressSave2Btn() { pressBtn = PrayPressBtn::Save2; }
    void PressSave3Btn() { pressBtn = PrayPressBtn::Save3; }
    PrayPressBtn GetPressBtn() const { return pressBtn; }

    /// The touch of the three logs' buttons.
    void SetSaveButtonEnabled(bool enabled);
    /// Fills the rows of the three logs from their slots, read now, and the fourth from the game in progress.
    void SetWritingOfAdventure();
    /// Reads log `saveId` (0 to 2), or with `isNowGame` the game in progress (row 4, `saveId` 3); with
    /// `toMessageWindow` the message window's tags take the log's number, name and time. Always true.
    bool SetSaveDataToColumn(int saveId, bool isNowGame, bool toMessageWindow);
    /// Special tween `index` (0 to 2 mark a log), forward or back.
    void PlaySpecialTween(int index, bool forward);
    /// A label of the window's text list; nothing before the window exists.
    void SetText(MaybeTextView text, int labelIndex);
    /// Where a question's answers stand clear of the logs, from the window's marker "AnswersPlace"; none while the
    /// window is closed or has no marker.
    std::optional<engine::Vec3> AnswersPlace() const;

protected:
    void PreCreate() override;
    void PostCreate() override;

private:
    void SetSaveDataLabel(engine::Object& button, const CKxSaveData& data, int saveId, bool isNowGame,
                          bool toMessageWindow, LoadMissType miss);
    void SetFaceIcon(engine::Object& faceIcon, const CKxSaveData& data);
    Link<engine::Object> RowObject(int row) const;
    Link<TweenDelayPlay> SpecialTween(int index) const;

    PrayPressBtn pressBtn = PrayPressBtn::None;
};

}  // namespace kx
