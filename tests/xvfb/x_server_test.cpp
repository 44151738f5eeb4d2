// The window tests' X server serves only the clients that hold its cookie: not another local
// user, even one told where the cookie lies, nor this user without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "tests/xvfb/x_server.h"

namespace {

enum class Authority { UNSET, DEV_NULL, COOKIE };

struct Client {
    const char* name;
    bool asNobody;
    Authority authority;  // the client's XAUTHORITY: none (its home's file), /dev/null, the server's
    bool served;
};

void PrintTo(const Client& c, std::ostream* os) { *os << c.name; }

class XServerClient : public ::testing::TestWithParam<Client> {};

}  // namespace

TEST_P(XServerClient, IsServedOnlyWithTheCookie) {
    const Client& c = GetParam();
    if (!installed("Xvfb") || !installed("xauth") || !installed("xdpyinfo"))
        GTEST_SKIP() << "Xvfb, xauth and xdpyinfo (x11-utils) are needed";
    if (c.asNobody && geteuid() != 0) GTEST_SKIP() << "a client as another user (nobody) needs root to start it";
    const XServer server;
    ASSERT_TRUE(server.running());
    std::string command = c.asNobody ? "setpriv --reuid=$(id -u nobody) --regid=$(id -g nobody) --clear-groups " : "";
    command += "env -i HOME=/nonexistent DISPLAY=" + server.display();
    if (c.authority == Authority::DEV_NULL) command += " XAUTHORITY=/dev/null";
    if (c.authority == Authority::COOKIE) command += " XAUTHORITY=" + server.authority();
    command += " xdpyinfo >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()) == 0, c.served) << command;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Clients, XServerClient,
    ::testing::Values(Client{"NobodyWithoutTheCookie", true, Authority::UNSET, false},
                      Client{"NobodyToldWhereTheCookieLies", true, Authority::COOKIE, false},
                      Client{"MeWithAnEmptyAuthority", false, Authority::DEV_NULL, false},
                      Client{"MeWithoutTheCookie", false, Authority::UNSET, false},
                      Client{"MeWithTheCookie", false, Authority::COOKIE, true}));
// clang-format on
