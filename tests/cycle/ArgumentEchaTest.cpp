// The command-line rule of the echo switch.
#include <gtest/gtest.h>

#include "app/cycle/ArgumentEcha.h"

namespace travo {
namespace {

// After trimming spaces, tabs and line ends, the argument must equal ECHO or LOG in any letter
// case; near misses with extra letters, inner spaces, dashes or nothing left fail.
TEST(ArgumentEcha, TrimmedCaseBlindExactWord) {
  const struct {
    const char* argument;
    bool echo;
  } przypadki[] = {
      {"ECHO", true},   {"echo", true},      {"  echo  ", true}, {"LOG", true},
      {"Log", true},    {"\tlOg\r\n", true}, {"ECHOX", false},   {"ECHO1", false},
      {"XLOG", false},  {"EC HO", false},    {"", false},        {"   ", false},
      {"-echo", false}, {"--echo", false},   {"LOGI", false},    {"echo.txt", false},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(JestArgumentemEcha(p.argument), p.echo) << '"' << p.argument << '"';
}

// Echo is on as soon as any one argument passes, wherever it stands; an empty list stays off.
TEST(ArgumentEcha, AnyArgumentSwitchesItOn) {
  EXPECT_FALSE(EchoZArgumentow({}));
  EXPECT_FALSE(EchoZArgumentow({"projekt.TRV", "ECHOES"}));
  EXPECT_TRUE(EchoZArgumentow({"projekt.TRV", " log "}));
  EXPECT_TRUE(EchoZArgumentow({"Echo", "projekt.TRV"}));
}

}  // namespace
}  // namespace travo
