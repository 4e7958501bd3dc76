/*
 * Steps small scripts through the debug script runner and compares the state after each frame. The
 * calls go in one order: Load, Run, then one Update per frame until the runner stops by itself or
 * is stopped. Callbacks count their calls in the test's local variables, which shows how often the
 * runner asked them.
 */
#include "debug/ux_script.hpp"

#include "engine/scene/class.hpp"

namespace kx {
namespace {

using Status = UxDebugScriptRunner::Status;

// The runner's state after each frame, as "status@instruction".
std::vector<std::string> Timeline(UxDebugScriptRunner& runner, int frames) {
    // The state is read after the update, so each entry says what the next frame will do: 1
    // fetches, 2 runs, 3 continues and 4 ends.
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
        runner.Update();
        seen.push_back(fmt::format("{}@{}{}", static_cast<int>(runner.status()), runner.listPtr(),
                                   runner.isRunning() ? "" : " stopped"));
    }
    return seen;
}

// The first step finds nothing to fetch and moves to the end state; only the second one stops the
// runner.
TEST(UxScript, AnEmptyScriptEndsOnItsSecondStep) {
    const std::vector<UxDebugScript> script;
    UxDebugScriptRunner runner;
    runner.Load(script);
    runner.Run();
    EXPECT_THAT(Timeline(runner, 2), testing::ElementsAre("4@0", "4@0 stopped"));
}

TEST(UxScript, StepsFetchRunAndContinueFrameByFrame) {
    // The wait is asked once in its run frame, giving 0, and once in its continue frame, giving 1.
    // The script takes 2 + 3 + 3 + 2 = 10 frames, the last of which stops it.
    int waited = 0;
    const std::vector<UxDebugScript> script = {
        UxDebugScript(ISDS::NOP),
        UxDebugScript(ISDS::WAIT, [&](int32_t) { return ++waited >= 2 ? 1 : 0; }),
        UxDebugScript(ISDS::SMPT),
        UxDebugScript(ISDS::END),
    };
    UxDebugScriptRunner runner;
    runner.Load(script);
    runner.Run();
    // Every instruction takes at least two frames; a wait that is not yet true and a pause take a third.
    EXPECT_THAT(Timeline(runner, 9),
                testing::ElementsAre("2@0", "1@0", "2@1", "3@1", "1@1", "2@2", "3@2", "1@2", "2@3"));
    EXPECT_THAT(Timeline(runner, 1), testing::ElementsAre("1@3 stopped"));
}

TEST(UxScript, BranchesRelativeToTheBranchingInstruction) {
    struct Case {
        int condition;
        std::vector<int> visited;
    };
    // A conditional branch by 2 when true skips the next instruction; by 1 when false takes it.
    for (const Case& c : {Case{1, {0, 2, 3}}, Case{0, {0, 1, 2, 3}}}) {
        const std::vector<UxDebugScript> script = {
            UxDebugScript(
                ISDS::CBRA, [&](int32_t) { return c.condition; }, 2, 1),
            UxDebugScript(ISDS::NOP), UxDebugScript(ISDS::NOP),
            UxDebugScript(ISDS::BRA, 0),  // no offset: the next one follows
        };
        UxDebugScriptRunner runner;
        runner.Load(script);
        runner.Run();
        std::vector<int> visited;
        // The limit keeps a wrong branch that loops from hanging the test; the check after the
        // loop then fails.
        for (int frame = 0; frame < 20 && runner.isRunning(); ++frame) {
            runner.Update();
            // An instruction is in the RUN state after its fetch, so recording there lists the
            // instructions in the order they were fetched.
            if (runner.status() == Status::RUN) visited.push_back(runner.listPtr());
        }
        EXPECT_EQ(visited, c.visited);
        EXPECT_FALSE(runner.isRunning());
    }
}

TEST(UxScript, ABackwardBranchAfterATrueWaitLoopsForEver) {
    const std::vector<UxDebugScript> script = {
        UxDebugScript(ISDS::WAIT, [](int32_t) { return 1; }),
        UxDebugScript(ISDS::BRA, -1),
    };
    UxDebugScriptRunner runner;
    runner.Load(script);
    runner.Run();
    // The offset of -1 leads from instruction 1 back to 0, so the end is never reached and only
    // Stop ends the run.
    Timeline(runner, 1000);
    EXPECT_TRUE(runner.isRunning());
    runner.Stop();
    EXPECT_EQ(runner.status(), Status::STOP);
    EXPECT_FALSE(runner.isRunning());
}

class Clicked : public engine::Component {
public:
    static void Describe(engine::Class<Clicked>& c) {
        // The click arrives through the operation registered under this name, and the count tells
        // one click from several.
        c.Operation("OnClick", [](Clicked& clicked) { ++clicked.clicks; });
    }
    int clicks = 0;
};

TEST(UxScript, AClickWaitsForItsObjectAndClicksOnce) {
    engine::RegisterClass<Clicked>("Clicked");
    const auto target = engine::Object::Create("target");
    const auto clicked = target->Add<Clicked>();
    int asked = 0;
    const std::vector<UxDebugScript> script = {
        UxDebugScript(ISDS::SMC, UxDebugScript::GetGameObject(
                                     [&] { return ++asked >= 3 ? target : engine::Link<engine::Object>(); })),
    };
    UxDebugScriptRunner runner;
    runner.Load(script);
    runner.Run();
    // Fetch; run without an object; continue without one; continue with it, which clicks; then the end.
    EXPECT_THAT(Timeline(runner, 5), testing::ElementsAre("2@0", "3@0", "3@0", "1@0", "4@1"));
    // Once in the run frame and once in each of two continue frames; after the click the object is
    // not asked for again.
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(clicked->clicks, 1);
    target->DestroyNow();
}

}  // namespace
}  // namespace kx
