#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

#include "console/codes/keys.h"
#include "console/graphics/graph.h"
#include "console/window/sdl_window.h"
#include "tests/xvfb/live_program.h"
#include "tests/xvfb/x_server.h"

namespace {

long long cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000LL +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

class KeyWait : public ::testing::Test {
protected:
    void SetUp() override {
        if (!installed("Xvfb")) GTEST_SKIP() << "Xvfb is needed";
        server = std::make_unique<XServer>();
        ASSERT_TRUE(server->running());
        setenv("DISPLAY", server->display().c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        openWindow();
        ASSERT_EQ(pipe(keys), 0);
    }

    // The window sends standard output and error nowhere for as long as it lives; the test's
    // own report must still be seen.
    void openWindow() {
        const int out = dup(STDOUT_FILENO), err = dup(STDERR_FILENO);
        std::int16_t driver = DETECT, mode = 0;
        useGraphicsDevice(&windowDevice());
        INITGRAPH(driver, mode, "");
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        close(out);
        close(err);
        ASSERT_EQ(GRAPHRESULT(), GROK);
        EXPECT_EQ(driver, VGA);
        EXPECT_EQ(mode, VGAHI);
    }
    void TearDown() override {
        CLOSEGRAPH();
        close(keys[0]);
        close(keys[1]);
    }

    std::unique_ptr<XServer> server;
    int keys[2] = {-1, -1};
};

}  // namespace

TEST_F(KeyWait, ReturnsAtOnceWhenTheTerminalHasAKey) {
    ASSERT_EQ(write(keys[1], "n", 1), 1);
    EXPECT_EQ(waitForWindowKey(keys[0]), KEY_INPUT_READY);
}

TEST_F(KeyWait, SleepsUntilTheTerminalHasAKeyWithoutSpinning) {
    // A first wait shows the window and takes the events of its opening.
    char key0;
    ASSERT_EQ(write(keys[1], "x", 1), 1);
    ASSERT_EQ(waitForWindowKey(keys[0]), KEY_INPUT_READY);
    ASSERT_EQ(read(keys[0], &key0, 1), 1);
    std::thread typist([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        (void)!write(keys[1], "j", 1);
    });
    const long long wallStart = nowMs(), cpuStart = cpuMs();
    const int key = waitForWindowKey(keys[0]);
    const long long wall = nowMs() - wallStart, cpu = cpuMs() - cpuStart;
    typist.join();
    EXPECT_EQ(key, KEY_INPUT_READY);
    EXPECT_GE(wall, 900);
    EXPECT_LT(cpu, wall / 4) << "the wait used " << cpu << " ms of processor time in " << wall << " ms";
}

TEST_F(KeyWait, TheWindowOpensAgainAfterItWasClosed) {
    CLOSEGRAPH();
    openWindow();
    ASSERT_EQ(write(keys[1], "x", 1), 1);
    EXPECT_EQ(waitForWindowKey(keys[0]), KEY_INPUT_READY);
}
