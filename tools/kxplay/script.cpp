/*
 * Reads a script of steps, one to a line, into a list of closures and runs them in order on a
 * Player. The whole text, with its blocks and included files, is parsed before the first step
 * runs, so an unknown step or a missing value is reported before the game has moved. Conditions
 * and the places of objects are read from the game only as their step runs. A block becomes a
 * Script of its own inside the closure of the step that opened it. What steps remember or watch
 * lies in function statics, shared by all scripts of the process.
 */
#include "kxplay/script.hpp"

#include <charconv>
#include <deque>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>

#include "kxplay/replay.hpp"
#include "kxplay/report.hpp"
#include "kxplay/state.hpp"

namespace kxplay {
namespace {

namespace fs = std::filesystem;
using engine::Error;
using Action = std::function<void(Player&)>;

// Included files count as a level as well, so a script that includes itself ends in an error and
// not in endless recursion.
constexpr int kDeepestNesting = 32;
constexpr int kMostPasses = 10'000;  // of a `while` that names no limit: nothing loops for ever

// The words of a line. One with blanks is written in double quotes.
class Words {
public:
    explicit Words(const std::string& line) : m_line(line) {}

    // Skips the blanks before it looks, so it moves the stream. A `#` opens a comment only where a
    // word would begin: `a#b` is one word, and a value that starts with `#` has to be quoted.
    bool AtEnd() { return (m_line >> std::ws).eof() || m_line.peek() == '#'; }

    std::string Text() {
        if (AtEnd()) throw Error("the step needs more values");
        std::string word;
        // Inside double quotes a backslash escapes a quote or another backslash, and `""` gives an
        // empty word.
        m_line >> std::quoted(word);
        return word;
    }
    float Number() {
        const std::string word = Text();
        if (const auto number = engine::ParseFloat(word)) return *number;
        throw Error(fmt::format("'{}' is not a number", word));
    }
    int Count() {
        const std::string word = Text();
        if (const auto count = engine::ParseInt(word); count && *count >= 0) return *count;
        throw Error(fmt::format("'{}' is not a count", word));
    }
    int Patience() { return AtEnd() ? Player::kPatience : Count(); }
    // The braces matter: they fix the order of the two reads from left to right, so x is taken
    // before y. Arguments in parentheses could be read in either order.
    Vec2 Point() { return Vec2{Number(), Number()}; }

private:
    std::istringstream m_line;
};

// The values that `remember` kept, by name.
std::map<std::string, std::string>& remembered() {
    // Lives as long as the process, so a value kept in an included file can be read by the steps
    // that follow the include.
    static std::map<std::string, std::string> values;
    return values;
}

// `KEY OP VALUE`, as `expect`, `until`, `if` and `while` read it. A VALUE of `$NAME` is what `remember NAME` kept.
struct Condition {
    std::string key, op, value;

    // The members are initialized in the order of their declaration, which is the order of the
    // words on the line; reordering the declaration would mix them up. Key and operator are
    // checked while the script is parsed, but a `$NAME` is looked up only when the condition is
    // tested, as the `remember` that fills it is itself a step.
    explicit Condition(Words& words) : key(words.Text()), op(words.Text()), value(words.Text()) {
        CheckCondition(key, op);
    }
    bool Holds() const { return Compare(ReadState(key), op, Value()); }
    std::string Failure() const {
        return fmt::format("expected {} {} \"{}\", but it is \"{}\"", key, op, Value(), ReadState(key));
    }

private:
    // `$NAME+N` and `$NAME-N` are a remembered number moved by N.
    std::string Value() const {
        // With `hp` remembered as 20, `$hp-5` splits at the last sign into the name `hp` and the
        // offset -5 and gives `15`.
        if (!value.starts_with('$')) return value;
        std::string name = value.substr(1);
        long long offset = 0;
        // The last sign always opens the number, so a remembered name with a sign inside it cannot
        // be read back by itself: `$a-b` fails because `b` is no number. A sign in the first place
        // is part of the name.
        if (const auto at = name.find_last_of("+-"); at != std::string::npos && at > 0) {
            const std::string_view digits = std::string_view(name).substr(at + 1);
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), offset);
            if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
                throw Error(fmt::format("{} is no remembered name with a whole number added", value));
            if (name[at] == '-') offset = -offset;
            name.resize(at);
        }
        const auto kept = remembered().find(name);
        if (kept == remembered().end()) throw StepFailed(fmt::format("nothing is remembered as {}", name));
        // The lengths match only if no offset was cut off. The kept text then comes back as it is
        // and may be anything; with an offset, even `+0`, it has to be a whole number.
        if (value.size() == name.size() + 1) return kept->second;
        long long number = 0;
        const std::string& text = kept->second;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc{} || end != text.data() + text.size())
            throw StepFailed(fmt::format("{} is \"{}\", no whole number to add to", name, text));
        return std::to_string(number + offset);
    }
};

Action Remember(Words& words) {
    std::string name = words.Text(), key = words.Text();
    // There is no operator in this step, so `==` fills the place to have the key checked while
    // parsing.
    CheckCondition(key, "==");
    return [name, key](Player&) { remembered()[name] = ReadState(key); };
}

Action Await(Words& words, bool patient) {
    const Condition condition(words);
    // `expect` gives the condition no frames to come true, while `until` waits for the number
    // given or the default patience.
    const int frames = patient ? words.Patience() : 0;
    return [=](Player& player) {
        if (!player.StepUntil([&] { return condition.Holds(); }, frames)) throw StepFailed(condition.Failure());
    };
}

Action Answer(Words& words) {
    const std::string button = words.Text();
    if (button != "yes" && button != "no") throw Error("answer yes or no");
    return [button](Player& player) { player.Answer(button == "yes"); };
}

// Taps a spot of the box round what the object's widgets draw, given as fractions across it: `0 0` its top left
// corner, `0.5 0.05` the middle of its top edge just inside it, at whatever size the screen has.
Action TapIn(Words& words) {
    std::string name = words.Text();
    const Vec2 spot = words.Point();
    // Tests one of the four keys while parsing; the edges themselves are read anew whenever the
    // step runs, so the tap follows an object that has moved.
    CheckCondition("widget_left:" + name, "==");
    return [name, spot](Player& player) {
        const auto edge = [&](std::string_view side) {
            const std::string text = ReadState(fmt::format("widget_{}:{}", side, name));
            const auto pixels = engine::ParseInt(text);
            if (!pixels || *pixels < 0) throw StepFailed(fmt::format("'{}' draws nothing on the screen", name));
            return static_cast<float>(*pixels);
        };
        const float left = edge("left"), top = edge("top"), right = edge("right"), bottom = edge("bottom");
        // A box from 100 to 300 across and from 50 to 250 down puts the spot `0.5 0.05` at (200,
        // 60).
        player.Tap(Vec2(left + spot.x * (right - left), top + spot.y * (bottom - top)));
    };
}

// At a point, or on an object as `tap-on` finds it.
Action TapDuringFrame(Words& words) {
    const std::string first = words.Text();
    // A first word that reads as a number is taken as x, so an object named by a plain number
    // cannot be reached with this step.
    if (const auto x = engine::ParseFloat(first)) {
        return [point = Vec2(*x, words.Number())](Player& player) { player.TapDuringFrame(point); };
    }
    return [first](Player& player) { player.TapDuringFrame(player.Locate(first)); };
}

Action WalkTo(Words& words, bool run) {
    const Vec2 place = words.Point();
    return [place, frames = words.Patience(), run](Player& player) { player.WalkTo(place.x, place.y, frames, run); };
}

Action PushTo(Words& words) {
    const Vec2 place = words.Point();
    return [place, frames = words.Count()](Player& player) { player.PushTo(place.x, place.y, frames); };
}

Action Monkey(Words& words) {
    const int frames = words.Count();
    if (words.AtEnd()) return [frames](Player& player) { player.Monkey(frames); };
    if (words.Text() != "while") throw Error("monkey FRAMES takes only a while KEY OP VALUE after it");
    const Condition condition(words);
    return [frames, condition](Player& player) { player.Monkey(frames, [&] { return condition.Holds(); }); };
}

/// Where the balloon offering each watched owner stood in the last frame that showed it, by owner.
std::map<std::string, std::optional<Vec2>, std::less<>>& WatchedBalloons() {
    // An entry without a spot means that the owner is watched but has not been seen yet; no entry
    // means that it is not watched.
    static std::map<std::string, std::optional<Vec2>, std::less<>> spots;
    return spots;
}

/// Where the balloon offering each watched owner stood in each of the last frames, the latest last; none for a frame
/// that did not show it.
std::map<std::string, std::deque<std::optional<Vec2>>, std::less<>>& SeenBalloons() {
    static std::map<std::string, std::deque<std::optional<Vec2>>, std::less<>> seen;
    return seen;
}

/// Where each watched object, by name or path, stood on the screen in the last frame that showed it.
std::map<std::string, std::optional<Vec2>, std::less<>>& WatchedSpots() {
    static std::map<std::string, std::optional<Vec2>, std::less<>> spots;
    return spots;
}

/// Where `tap-on NAME` would tap, or, while the object is away, where the last frame that showed it had it.
Vec2 SpotOf(const Player& player, const std::string& name) {
    if (IsOnScreen(name)) return player.Locate(name);
    const auto watched = WatchedSpots().find(name);
    if (watched == WatchedSpots().end() || !watched->second)
        throw StepFailed(fmt::format("'{}' is not on the screen and has not been seen since it was watched", name));
    return *watched->second;
}

// Each branch takes its words now and leaves only plain values in the closure. A lambda must not
// keep `words` itself, which lives just as long as the parsing of its line. Values left on the
// line are not checked here but by ParseBlock.
Action ParseAction(const std::string& verb, Words& words) {
    if (verb == "wait") return [frames = words.Count()](Player& player) { player.Step(frames); };
    if (verb == "tap") return [point = words.Point()](Player& player) { player.Tap(point); };
    if (verb == "tap-during-frame") return TapDuringFrame(words);
    if (verb == "press") return [point = words.Point()](Player& player) { player.Press(point); };
    if (verb == "move") return [point = words.Point()](Player& player) { player.Move(point); };
    if (verb == "release") return [](Player& player) { player.Release(); };
    if (verb == "back") return [](Player& player) { player.Back(); };
    if (verb == "answer") return Answer(words);
    if (verb == "tap-on") return [name = words.Text()](Player& player) { player.TapOn(name); };
    if (verb == "tap-in") return TapIn(words);
    if (verb == "tap-balloon") {
        std::string owner = words.Text();
        const int held = words.AtEnd() ? 0 : words.Count();
        return [owner, held](Player& player) {
            const std::string window = BalloonWindowOf(owner);
            if (window.empty()) throw StepFailed(fmt::format("no balloon offering '{}' is on show", owner));
            player.Press(player.Locate(window));
            // The balloon is located once, at the press; the finger then stays on that spot for
            // the held frames, even if the balloon moves on.
            player.Step(held);
            player.Release();
        };
    }
    if (verb == "watch-balloon") {
        return [owner = words.Text()](Player& player) {
            // The entry in the map doubles as the mark that a check is installed. Without this
            // test a step inside a loop would add another check on every pass, and each would push
            // its own spot for the same frame.
            if (WatchedBalloons().contains(owner)) return;
            WatchedBalloons()[owner] = std::nullopt;
            BalloonSteps()[owner] = 0;
            // Goes to the front of the list because `throughout` takes its own check off the back.
            // A watch begun inside such a block would otherwise be removed in its place.
            player.frameChecks.insert(player.frameChecks.begin(), [owner, &player,
                                                                   last = std::optional<Vec2>()]() mutable {
                const std::string window = BalloonWindowOf(owner);
                const std::optional<Vec2> now = window.empty() ? std::nullopt : std::optional(player.Locate(window));
                // The distance moved since the frame before, rounded to whole pixels: from (100,
                // 200) to (103, 204) is 5. It is 0 when the balloon is missing in either frame, so
                // its appearing does not count as a jump.
                BalloonSteps()[owner] = now && last ? engine::RoundToInt(glm::distance(*now, *last)) : 0;
                last = now;
                std::deque<std::optional<Vec2>>& seen = SeenBalloons()[owner];
                seen.push_back(now);
                // With 60 entries kept, `tap-balloon-seen` can reach back 59 frames at most.
                if (seen.size() > 60) seen.pop_front();
                if (now) WatchedBalloons()[owner] = *now;
            });
        };
    }
    if (verb == "tap-balloon-spot") {
        return [owner = words.Text()](Player& player) {
            const std::string window = BalloonWindowOf(owner);
            // A balloon on show is tapped where it is now; the spot kept by `watch-balloon` serves
            // only while there is none.
            if (!window.empty()) return player.Tap(player.Locate(window));
            const auto watched = WatchedBalloons().find(owner);
            if (watched == WatchedBalloons().end() || !watched->second)
                throw StepFailed(fmt::format("no balloon offering '{}' has been seen since it was watched", owner));
            player.Tap(*watched->second);
        };
    }
    if (verb == "tap-balloon-seen") {
        std::string owner = words.Text();
        return [owner, frames = words.Count()](Player& player) {
            const auto seen = SeenBalloons().find(owner);
            // 0 frames ago is the latest entry, so going back 5 frames needs at least 6 entries. A
            // frame that did not show the balloon fails the step below, and no neighbouring frame
            // is used for it.
            if (seen == SeenBalloons().end() || static_cast<int>(seen->second.size()) <= frames)
                throw StepFailed(
                    fmt::format("the balloon offering '{}' has not been watched {} frames", owner, frames));
            const std::optional<Vec2> spot = seen->second[seen->second.size() - 1 - frames];
            if (!spot) throw StepFailed(fmt::format("no balloon offering '{}' showed {} frames ago", owner, frames));
            player.Tap(*spot);
        };
    }
    if (verb == "watch") {
        return [name = words.Text()](Player& player) {
            if (WatchedSpots().contains(name)) return;
            // Unlike `watch-balloon`, this takes the spot at once, so `tap-spot` works even if the
            // object goes away before the next frame is checked.
            WatchedSpots()[name] = IsOnScreen(name) ? std::optional(player.Locate(name)) : std::nullopt;
            player.frameChecks.insert(player.frameChecks.begin(), [name, &player] {
                if (IsOnScreen(name)) WatchedSpots()[name] = player.Locate(name);
            });
        };
    }
    if (verb == "tap-spot") return [name = words.Text()](Player& player) { player.Tap(SpotOf(player, name)); };
    if (verb == "press-spot") return [name = words.Text()](Player& player) { player.Press(SpotOf(player, name)); };
    if (verb == "press-on") return [name = words.Text()](Player& player) { player.Press(player.Locate(name)); };
    if (verb == "move-on") return [name = words.Text()](Player& player) { player.Move(player.Locate(name)); };
    if (verb == "walk-to") return WalkTo(words, false);
    if (verb == "run-to") return WalkTo(words, true);
    if (verb == "push-to") return PushTo(words);
    if (verb == "field") return [map = words.Text()](Player& player) { player.StartField(map); };
    if (verb == "debug") return [](Player& player) { player.StartDebug(); };
    if (verb == "expect") return Await(words, false);
    if (verb == "until") return Await(words, true);
    if (verb == "shot") return [path = words.Text()](Player& player) { player.Shot(path); };
    if (verb == "remember") return Remember(words);
    if (verb == "baseline") return [](Player&) { MarkBaseline(); };
    if (verb == "mark") return [name = words.Text()](Player& player) { AddMark(name, player.frameCosts().size()); };
    if (verb == "monkey") return Monkey(words);
    throw Error(fmt::format("unknown step '{}'", verb));
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file);
    // On some systems a directory opens as a stream without an error and would then pass for an
    // empty script, hence the second test.
    if (!stream || fs::is_directory(file)) throw Error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace

// One parser reads one file. Nested blocks recurse over the same stream and line counter, each
// going on where its opening line ended, while an included file gets a parser of its own.
class Script::Parser {
public:
    Parser(std::string_view text, fs::path file) : m_text{std::string(text)}, m_file(std::move(file)) {}

    Script ParseAll(int depth) {
        try {
            return ParseBlock(depth, {});
        } catch (const Error& error) {
            // Puts the line reached so far in front of the message. For an included file each
            // level adds its own place, so the text leads from the outer file to the inner one.
            throw Error(Where() + error.what());
        }
    }

private:
    std::string Where() const { return fmt::format("{}:{}: ", m_file.string(), m_line); }

    // `opener` is the step whose block this is, empty for the whole script.
    Script ParseBlock(int depth, std::string_view opener) {
        if (depth > kDeepestNesting) throw Error("nested too deeply");
        Script block;
        for (std::string line; std::getline(m_text, line);) {
            ++m_line;
            Words words(line);
            if (words.AtEnd()) continue;
            const std::string verb = words.Text();
            // Outside a block `end` is no keyword and falls through to ParseAction, which reports
            // it as an unknown step.
            if (verb == "end" && !opener.empty()) return block;
            block.m_steps.push_back(ParseStep(verb, words, depth));
            if (!words.AtEnd()) throw Error(fmt::format("unexpected '{}'", words.Text()));
        }
        if (!opener.empty()) throw Error(fmt::format("{} without end", opener));
        return block;
    }

    // Steps with a body are returned without Located, since the steps inside name their own lines;
    // those that can fail by themselves carry the place of their opening line. That place has to
    // be taken before the body is parsed, as parsing moves the line counter on to the block's end.
    Action ParseStep(const std::string& verb, Words& words, int depth) {
        if (verb == "repeat") {
            const int count = words.Count();
            return [count, body = ParseBlock(depth + 1, "repeat")](Player& player) {
                for (int i = 0; i < count; ++i) body.Run(player);
            };
        }
        if (verb == "if") {
            const Condition condition(words);
            return [condition, body = ParseBlock(depth + 1, "if")](Player& player) {
                if (condition.Holds()) body.Run(player);
            };
        }
        if (verb == "while") {
            const Condition condition(words);
            const int most = words.AtEnd() ? kMostPasses : words.Count();
            return [where = Where(), condition, most, body = ParseBlock(depth + 1, "while")](Player& player) {
                for (int pass = 0; condition.Holds(); ++pass) {
                    // Reached only while the condition still holds, so with a limit of 3 the body
                    // runs three times and the step fails if a fourth pass would be due. Running
                    // into the limit is a failure, not a quiet way out.
                    if (pass == most) {
                        throw StepFailed(fmt::format("{}{} {} \"{}\" still holds after {} passes", where, condition.key,
                                                     condition.op, condition.value, most));
                    }
                    body.Run(player);
                }
            };
        }
        if (verb == "within") {
            const int frames = words.Count();
            return [where = Where(), frames, body = ParseBlock(depth + 1, "within")](Player& player) {
                const size_t start = player.frameCosts().size();
                body.Run(player);
                // Frames are counted by the player's list of costs. An overrun is noticed only
                // once the body has ended, not at the frame where it happens.
                const int taken = static_cast<int>(player.frameCosts().size() - start);
                if (taken > frames) {
                    throw StepFailed(
                        fmt::format("{}the steps inside took {} frames, more than {}", where, taken, frames));
                }
                // Waits out the rest, so the block takes exactly the frames given: a body of 12
                // frames within 30 is followed by 18 more.
                player.Step(frames - taken);
            };
        }
        if (verb == "throughout") {
            const Condition condition(words);
            return [where = Where(), condition, body = ParseBlock(depth + 1, "throughout")](Player& player) {
                const auto check = [&] {
                    if (!condition.Holds())
                        throw StepFailed(
                            fmt::format("{}at frame {}: {}", where, engine::clock::FrameCount(), condition.Failure()));
                };
                // Tested once before the body, so that a condition that is false from the start
                // fails even if the body makes no frame.
                check();
                // The check refers to this closure's own values and so must not outlive the call;
                // it is taken off on both ways out. Nested blocks add and remove theirs in strict
                // last in, first out order.
                player.frameChecks.push_back(check);
                try {
                    body.Run(player);
                } catch (...) {
                    player.frameChecks.pop_back();
                    throw;
                }
                player.frameChecks.pop_back();
            };
        }
        if (verb == "include") {
            // Paths of included scripts and replays are relative to the file that names them, not
            // to the working directory.
            const fs::path file = m_file.parent_path() / words.Text();
            return Located(
                [script = Parser(ReadFile(file), file).ParseAll(depth + 1)](Player& player) { script.Run(player); });
        }
        if (verb == "replay") {
            const fs::path file = m_file.parent_path() / words.Text();
            std::optional<int> until;
            if (!words.AtEnd()) until = words.Count();
            // The trace is loaded while parsing, so a file that cannot be read is reported before
            // anything runs. Play itself demands that no frame has been made yet, so no step
            // before this one may make any.
            return Located([replay = Replay::Load(file), until](Player& player) { replay.Play(player, until); });
        }
        return Located(ParseAction(verb, words));
    }

    // Whatever standard exception a step throws leaves here as StepFailed with the file and line
    // in front. A failure in an included script passes through once for its own step and once for
    // the `include`.
    Action Located(Action action) const {
        return [where = Where(), action = std::move(action)](Player& player) {
            try {
                action(player);
            } catch (const std::exception& error) {
                throw StepFailed(where + error.what());
            }
        };
    }

    std::istringstream m_text;
    fs::path m_file;
    int m_line = 0;
};

Script Script::Load(const fs::path& file) { return Parse(ReadFile(file), file); }

// Reads no file for the text itself: `file` gives the name in messages and the folder that
// relative paths start from.
Script Script::Parse(std::string_view text, const fs::path& file) { return Parser(text, file).ParseAll(0); }

// The first step that throws ends the run, and the steps after it are not tried. The list is left
// as it is, so a loop can run the same body again and again.
void Script::Run(Player& player) const {
    for (const auto& step : m_steps) step(player);
}

}  // namespace kxplay
