#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "port/types.hpp"

namespace kx {

class CMessage;
class MovieControl;

/// A movie over the whole screen that shows captions and starts the staff roll at frames of its own. It is reusable:
/// after Dispose it may be initialised again. Every operation but Init throws ScriptAssertException on an object that
/// is not initialised.
class CMovie {
public:
    enum class eMOVIE_CONTROL_CODE {
        MCC_NONE = 0,
        MCC_MESMAKE = 1,
        MCC_MESADD = 2,
        MCC_MESCLOSE = 3,
        MCC_VOICE_OPEN = 4,
        MCC_VOICE_PLAY = 5,
        MCC_VOICE_CLOSE = 6,
        MCC_STAFF_ROLL_READY = 7,
        MCC_STAFF_ROLL_START = 8,
    };
    /// What the skip check is asked.
    enum class eMOVIE_EXTFUNC {
        MOVIE_EXTFUNC_INIT = 0,
        MOVIE_EXTFUNC_PLAY = 1,
        MOVIE_EXTFUNC_SKIPBTN = 2,
        MOVIE_EXTFUNC_FADEBTN = 3,
        MOVIE_EXTFUNC_FADEENDCHECK = 4,
    };
    using CHECK_FUNCMOVIE = std::function<bool(eMOVIE_EXTFUNC)>;

    /// One timed caption control.
    struct MOVIE_CTRL_TAG {
        int code = 0;
        int frame = 0;
        int number = -1;  ///< a message number or the staff roll's length; -1 for none
    };

    static constexpr std::string_view TEXTPAC_NAME = "event/text/mvtxt";

    /// Never skips.
    static bool DefaultMovieSkipCheck(eMOVIE_EXTFUNC) { return false; }
    /// The base name of a movie's caption entries; none for a name too short to carry an extension.
    static std::optional<std::string> GetMovieTextFileName(std::string_view movie_name, std::string_view suffix);

    CMovie();
    ~CMovie();

    void Init(std::string_view movie_name, int play_sound, int use_msg);
    void Init(std::string_view movie_name, int play_sound, int use_msg, CHECK_FUNCMOVIE skip_chk_func);
    /// Once a frame: 1 while it loads, plays or stands stopped; 0 in the frame in which it ends.
    int Step();
    void Start();
    void TitleMoviePrepare();
    void TitleMovieStart();
    void Pause();
    void Resume();
    bool IsPause();
    void Visible(bool visible);
    int GetNowFrame();
    double GetNowTime();
    void Dispose();

    bool IsInitialized() const { return mMovieCtrl != nullptr; }
    MovieControl* Control() const { return mMovieCtrl.get(); }
    const std::vector<MOVIE_CTRL_TAG>& Controls() const { return mMovieTagList; }
    /// The caption message, if there are captions.
    CMessage* Captions() const { return mCMes.get(); }

private:
    void Require(std::string_view operation) const;
    void ReadMovieCCFile(std::string_view movie_name);
    void StepMovieCC(int frame);
    void CloseCaption();
    int MovieFinishedProc();

    std::unique_ptr<MovieControl> mMovieCtrl;
    std::unique_ptr<CMessage> mCMes;
    CHECK_FUNCMOVIE mSkipCheckFunc;
    std::vector<MOVIE_CTRL_TAG> mMovieTagList;
    std::size_t mMovieTagNow = 0;
    bool mTitleStartPending = false;
};

}  // namespace kx
