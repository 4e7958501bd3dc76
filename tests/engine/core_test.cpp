/*
 * Checks the engine's basic parts at their edges: links, routines, number and text conversion,
 * error reports, rotations, boxes and the clock. The number, text and geometry cases compare plain
 * calls with fixed answers. The routine and date cases move the engine's clock, and the report
 * case takes from a shared list, so these lean on state outside the test.
 */
namespace engine {
namespace {

using testing::ElementsAre;

struct Target : Linkable {
    int value = 0;
};

TEST(Link, ReadsNullOnceItsTargetIsGoneAndStaysWithTheOriginal) {
    auto target = MakeRef<Target>();
    const Link<Target> link = target;
    // The copy outlives the original. A link that went over to it would still find a live object
    // once the target is gone; it must read null instead.
    const Target copy = *target;
    EXPECT_EQ(link, target.get());
    target = nullptr;
    EXPECT_FALSE(link);
    EXPECT_THROW(link->value = 1, NullError);
    EXPECT_THROW(target->value = 1, NullError);
}

Routine Inner(std::vector<int>* log) {
    log->push_back(2);
    co_yield 7;
    log->push_back(3);
}

Routine Outer(std::vector<int>* log) {
    log->push_back(1);
    co_yield Inner(log);
    // An empty routine takes no step of its own: the second Step runs from 3 to 4 without stopping
    // here.
    co_yield Routine();
    log->push_back(4);
    // The wait begins in the second Step. After one advance of 1/15 s the third Step still waits
    // and returns true; after two, the fourth runs on into the throw.
    co_yield WaitSeconds{2.0f / 15.0f};
    throw Error("late");
}

TEST(Routine, NestsWithinAStepWaitsAndEndsOnAnException) {
    std::vector<int> log;
    Routine routine = Outer(&log);
    EXPECT_TRUE(routine.Step());
    EXPECT_THAT(log, ElementsAre(1, 2));
    EXPECT_EQ(routine.value(), 7);
    EXPECT_TRUE(routine.Step());
    EXPECT_THAT(log, ElementsAre(1, 2, 3, 4));
    EXPECT_FALSE(routine.value());
    clock::Advance(1.0 / 15.0);
    EXPECT_TRUE(routine.Step());
    clock::Advance(1.0 / 15.0);
    EXPECT_THROW(routine.Step(), Error);
    EXPECT_FALSE(routine.Step());
}

TEST(Numbers, GiveDefinedResultsAtTheEdges) {
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(ToInt(std::nanf("")), 0);
    EXPECT_EQ(ToInt(4294967296.0f), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(-1e30f), kMin);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    // The true quotient, 2147483648, is one more than an int holds, so it wraps back to the
    // minimum.
    EXPECT_EQ(Divide(kMin, -1), kMin);
    EXPECT_EQ(Remainder(kMin, -1), 0);
    EXPECT_THROW(Divide(1, 0), Error);
    // The count is taken modulo 32: 33 becomes 1, and 1 shifted by 1 is 2.
    EXPECT_EQ(ShiftLeft(1, 33), 2);
    EXPECT_THROW(At(std::array<int, 2>{}, -1), RangeError);
    EXPECT_EQ(ParseFloat(" +1.5e1 "), 15.0f);
    EXPECT_FALSE(ParseInt("12x"));
    EXPECT_FALSE(ParseInt("99999999999"));
}

TEST(Text, ConvertsBothWaysAndReplacesWhatIsInvalid) {
    EXPECT_EQ(ToUtf16("aé立😀"), u"aé立😀");
    EXPECT_EQ(ToUtf8(u"aé立😀"), "aé立😀");
    // C0 80 is an overlong form of zero and E7 AB a three-byte character cut short; each pair
    // becomes one replacement character.
    EXPECT_EQ(ToUtf16("\xC0\x80x\xE7\xAB"), u"\uFFFDx\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{0xD800, u'x'}), "\uFFFDx");
}

TEST(Text, BytesFromOutsideAreShownBoundedAndEscaped) {
    // Printable leaves quotes and backslashes alone; Quoted escapes them and puts the byte count
    // of a cut text outside the quotes. Broken bytes and ASCII controls show as hexadecimal bytes,
    // U+0085 as its code point, and a genuine U+FFFD stays.
    const struct {
        std::string_view bytes;
        std::size_t most;
        std::string printable, quoted;
    } cases[] = {
        {"chara/c003.stage3d", 64, "chara/c003.stage3d", "\"chara/c003.stage3d\""},
        {"立ち\uFFFD😀", 64, "立ち\uFFFD😀", "\"立ち\uFFFD😀\""},
        {"a\xFF\xC0\x80\xE7\xABz", 64, "a\\xFF\\xC0\\x80\\xE7\\xABz", "\"a\\xFF\\xC0\\x80\\xE7\\xABz\""},
        {"\x1B[2J\r\n\t\x7F\u0085", 64, "\\x1B[2J\\x0D\\x0A\\x09\\x7F\\u0085",
         "\"\\x1B[2J\\x0D\\x0A\\x09\\x7F\\u0085\""},
        {"say \"hi\" \\o/", 64, "say \"hi\" \\o/", "\"say \\\"hi\\\" \\\\o/\""},
        {"abcdefgh", 3, "abc… (8 bytes)", "\"abc…\" (8 bytes)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Printable(c.bytes, c.most), c.printable) << c.bytes;
        EXPECT_EQ(Quoted(c.bytes, c.most), c.quoted) << c.bytes;
    }
    EXPECT_EQ(Printable("one\ntwo\x01", 64, true), "one\ntwo\\x01");
}

TEST(Errors, AReportShowsWhatAFileHeldBoundedAndEscaped) {
    ReportError("data/a.bin", std::string("names \x1B]0;\xFF\n") + std::string(10000, 'x'));
    const std::vector<std::string> reports = TakeErrors();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].starts_with("data/a.bin: names \\x1B]0;\\xFF\nxxx")) << reports[0];
    EXPECT_LT(reports[0].size(), 4200u);
    EXPECT_TRUE(reports[0].ends_with(" bytes)")) << reports[0].substr(reports[0].size() - 40);
}

TEST(Text, WhiteSpaceIsUnicodesOwnSet) {
    for (const char16_t unit : {u' ', u'\t', u'\n', u'\r', u'\v', u'\f', u'\u0085', u'\u00A0', u'\u2003', u'\u3000'}) {
        EXPECT_TRUE(engine::IsWhiteSpace(unit)) << static_cast<int>(unit);
    }
    for (const char16_t unit : {u'a', u'\0', u'\u200B', u'\uFEFF', u'\uFF3C', u'\u30FC'}) {
        EXPECT_FALSE(engine::IsWhiteSpace(unit)) << static_cast<int>(unit);
    }
}

TEST(Math, EulerAnglesTurnZThenXThenYAndComeBack) {
    // The x turn takes (0, 1, 0) to (0, 0, 1), and the y turn takes that to (1, 0, 0). With y
    // first the result would be (0, 0, 1).
    EXPECT_LT(glm::distance(FromEuler({90, 90, 0}) * Vec3(0, 1, 0), Vec3(1, 0, 0)), 1e-5f);
    // 350 must come back as 350, not -10. At x = 90 the y and z turns share an axis, so the whole
    // turn must come back as y, with z at 0.
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(350, 0, 0), Vec3(90, 40, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    }
    for (const Vec3 forward : {Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(0, 0, -1)}) {
        EXPECT_LT(glm::distance(LookRotation(forward) * Vec3(0, 0, 1), forward), 1e-5f);
    }
}

TEST(Math, ABoxHoldsMeetsAndIsCrossedUpToItsFaces) {
    const Bounds box = Bounds::FromMinMax(Vec3(0, 0, 0), Vec3(10, 20, 30));
    struct Point {
        Vec3 at;
        bool inside;
    };
    for (const auto& [at, inside] :
         {Point{Vec3(5, 10, 15), true}, Point{Vec3(0, 20, 30), true}, Point{Vec3(10.01f, 10, 15), false},
          Point{Vec3(5, -0.01f, 15), false}, Point{Vec3(5, 10, 30.01f), false}}) {
        EXPECT_EQ(box.Contains(at), inside) << at.x << " " << at.y << " " << at.z;
    }
    struct Other {
        Bounds other;
        bool meets;
    };
    for (const auto& [other, meets] : {Other{Bounds::FromMinMax(Vec3(2, 2, 2), Vec3(3, 3, 3)), true},
                                       Other{Bounds::FromMinMax(Vec3(10, 20, 30), Vec3(12, 22, 32)), true},
                                       Other{Bounds::FromMinMax(Vec3(-5, -5, -5), Vec3(15, 25, 35)), true},
                                       Other{Bounds::FromMinMax(Vec3(11, 0, 0), Vec3(12, 20, 30)), false},
                                       Other{Bounds::FromMinMax(Vec3(0, 0, -3), Vec3(10, 20, -1)), false}}) {
        EXPECT_EQ(box.Intersects(other), meets);
        EXPECT_EQ(other.Intersects(box), meets);
    }
    struct Segment {
        Vec3 from, to;
        bool meets;
    };
    // Overlapping extents are not enough: the segment past the corner reaches x = 0 only at y =
    // 30, above the box. The one across an edge touches it at (0, 0, 0) alone, and that counts.
    for (const auto& [from, to, meets] : {
             Segment{Vec3(-5, 10, 15), Vec3(15, 10, 15), true},   // straight through
             Segment{Vec3(5, 10, 15), Vec3(5, 10, 15), true},     // a point inside
             Segment{Vec3(-5, 10, 15), Vec3(-1, 10, 15), false},  // short of it
             Segment{Vec3(-5, 10, 15), Vec3(0, 10, 15), true},    // ends on its face
             Segment{Vec3(-5, 25, 15), Vec3(15, 25, 15), false},  // along it, above
             Segment{Vec3(-10, 0, 0), Vec3(0, 30, 0), false},     // past a corner
             Segment{Vec3(-10, 10, 0), Vec3(10, -10, 0), true},   // across an edge
         }) {
        EXPECT_EQ(box.IntersectsSegment(from, to), meets);
        EXPECT_EQ(box.IntersectsSegment(to, from), meets);
    }
}

TEST(Clock, TheDateRunsOnWithRealTime) {
    clock::SetDate(951'868'799);  // the last second of 29 February 2000
    clock::Advance(1.0);
    EXPECT_EQ(clock::Now().month, 3);
    EXPECT_EQ(clock::Now().day, 1);
    // The date takes the whole second, but the frame's own time step is held below it.
    EXPECT_LT(clock::DeltaTime(), 1.0f);
}

}  // namespace
}  // namespace engine
