/*
 * Runs an empty script and expects the success result text.
 */
#include "RunScript.h"

#include <gtest/gtest.h>

TEST(Smoke, EmptyScriptSucceeds) {
    const ScriptRun run = runScript("");
    EXPECT_EQ(run.result, "Script Processing OK");
}
