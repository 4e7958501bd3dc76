#include "engine/render/running_list.hpp"

namespace engine {
namespace {

struct Part : Linkable {
    explicit Part(int n) : number(n) {}
    int number;
    bool on = true;
    int serial() const { return number; }
    bool running() const { return on; }
};

// Nothing visits the list of renderers while the frame is not rasterised: what was destroyed or stopped must still
// leave it, or every model ever shown stays in it.
TEST(RunningList, WhatStoppedLeavesAlsoWithoutAVisit) {
    RunningList<Part> list;
    std::vector<std::unique_ptr<Part>> parts;
    for (int number = 0; number < 1000; ++number) {
        parts.push_back(std::make_unique<Part>(number));
        list.Add(*parts.back());
        if (number % 2) parts.back()->on = false;
        if (number % 10 == 9) parts.erase(parts.begin(), parts.end() - 1);
    }
    EXPECT_LE(list.held(), 200u) << "the stopped ones leave as the list grows";
    Part last(1000);
    list.Add(last);
    std::vector<int> visited;
    list.ForEach([&](const Part& part) { visited.push_back(part.number); });
    EXPECT_THAT(visited, testing::ElementsAre(1000));
}

TEST(RunningList, VisitsInCreationOrderAndAddsEachOnce) {
    RunningList<Part> list;
    Part first(1), second(2), third(3);
    for (Part* part : {&third, &first, &second, &first}) list.Add(*part);
    std::vector<int> visited;
    list.ForEach([&](const Part& part) { visited.push_back(part.number); });
    EXPECT_THAT(visited, testing::ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace engine
