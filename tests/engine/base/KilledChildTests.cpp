// The kill tests' child harness: reports of any size reach the parent whole,
// and a child that ends another way or without its report fails the run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/support/KilledChild.h"

namespace {

struct Counts {
    int steps = 0;
    long bytes = 0;
};

TEST(KilledChildTest, a_text_far_larger_than_the_pipe_and_a_struct_reach_the_parent_whole) {
    // Four megabytes: a parent that waited for the child before reading would wait for ever.
    std::string big(4 << 20, 'x');
    for (std::size_t i = 0; i < big.size(); i += 4093) big[i] = static_cast<char>('a' + i % 26);
    const auto text = test::KilledChild<std::string>::Run([&](int fd) {
        test::KilledChild<std::string>::Send(fd, big);
        test::KilledChild<std::string>::Kill(false);
    });
    EXPECT_EQ(text.error, "");
    EXPECT_TRUE(text.report == big) << "got " << text.report.size() << " bytes";

    const auto counts = test::KilledChild<Counts>::Run([](int fd) {
        test::KilledChild<Counts>::Send(fd, Counts{3, 1L << 40});
        test::KilledChild<Counts>::Kill(false);
    });
    EXPECT_EQ(counts.error, "");
    EXPECT_EQ(counts.report.steps, 3);
    EXPECT_EQ(counts.report.bytes, 1L << 40);
}

TEST(KilledChildTest, a_child_that_ends_on_its_own_or_dies_without_a_report_fails_the_run) {
    struct Row {
        const char* what;
        void (*child)(int fd);
        const char* error;
    } rows[] = {
        {"exits", [](int fd) {
             test::KilledChild<std::string>::Send(fd, "half");
             _exit(7);
         },
         "the child stopped on its own, code 7"},
        {"killed silent", [](int) { test::KilledChild<std::string>::Kill(false); }, "the child died without its report"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(test::KilledChild<std::string>::Run(row.child).error, row.error);
    }
    const auto partial = test::KilledChild<Counts>::Run([](int fd) {
        const char byte = 1;
        if (write(fd, &byte, 1) != 1) _exit(3);
        test::KilledChild<Counts>::Kill(false);
    });
    EXPECT_EQ(partial.error, "the child died without its report") << "a struct comes whole or not at all";
}

}  // namespace
