// The main loop's one hook after the results: called once a pass, when the results are on the
// screen and before the file question, with the design record of that pass (the report's lines
// as a report file of that pass holds them, its drive data or their zeros). The program itself
// installs none natively: its transcripts (dialogue_test.cpp) show nothing between the two.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/transcript.h"
#include "tests/support/run_program.h"

TEST(PassFinishedHook, RunsOnceAPassAfterTheResultsWithThatPasssReport) {
    RunOptions options;
    options.command = {PASS_HOOK_PROGRAM};
    const std::string example = WORKED_EXAMPLE;
    const ProgramRun run = runProgram(example + "j1.25\n60\n10\nnnj" + example + "nnnn", options);

    const auto pass = [](bool withDrive) {
        return workedExampleInputs() + driveQuestion() + (withDrive ? driveDialogue() : "") + screenReport(withDrive) +
               reportFile(withDrive) + fileQuestion() + sideViewQuestion() + restartQuestion();
    };
    EXPECT_EQ(run.out, pass(true) + pass(false));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
}
