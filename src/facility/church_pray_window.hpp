#pragma once

#include "facility/shop_delay_window.hpp"

namespace kx {

/// The sliding window of the church's screens.
class ChurchDelayWindow : public ShopDelayWindow {
public:
    /// Finishes the window and destroys its instance.
    void Destroy();
};

/// The church's window of the three adventure logs and the game in progress, for saving.
class ChurchPrayWindow : public ChurchDelayWindow {
public:
    enum class PrayPressBtn { Save1 = 0, Save2 = 1, Save3 = 2, None = 5 };
    /// The opening and closing; special tweens 0 to 2 belong to the three logs.
    static constexpr int PRAY_SPECIAL_OPEN_CLOSE = 3;

    static void Describe(engine::Class<ChurchPrayWindow>& c);

    /// Fills the columns of the three logs from the stored saves, and the fourth from the game in progress.
    void SetWritingOfAdventure();
    /// Reads a log, or with `isSave` the game in progress; with `outToMsgWindow` it only sets the message tags.
    void SetSaveDataToColumn(int log, bool isSave, bool outToMsgWindow);
    void SetSaveButtonEnabled(bool enabled);
    PrayPressBtn GetPressBtn() const;
    /// Special tween `index`, forward or back.
    void PlaySpecialTween(int index, bool forward);
    bool Open(int move_no = 0) override;
    bool Close(int move_no = 0) override;
};

}  // namespace kx
