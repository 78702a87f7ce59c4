// Two processes saving the same pairs at once, on a pair that exists and on
// pairs that do not yet: each save waits its turn, none fails, and no pair
// ends as one writer's level beside the other's header.

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <memory>
#include <thread>

#include "ScratchFolder.h"
#include "files/LevelPairWriter.h"
#include "files/PairLock.h"

namespace {

constexpr int Rounds = 100;

fs::path pairLevel(const fs::path& folder, const std::string& name) { return folder / (name + ".DAT"); }
fs::path pairHeader(const fs::path& folder, const std::string& name) { return folder / (name + ".hdr"); }

// Saves, in each round, the shared pair and that round's new pair, each file
// naming the writer and the round; the exit status counts failed saves.
[[noreturn]] void writeRounds(const fs::path& folder, char writer) {
    int failures = 0;
    for (int round = 0; round < Rounds; ++round) {
        std::string tag = std::to_string(round);
        tag.insert(tag.begin(), writer);
        for (const std::string& name : {std::string("SHARED"), "NEW" + std::to_string(round)}) {
            const files::SaveError error = files::writeLevelPair(pairLevel(folder, name).string(), "level " + tag,
                                                                 pairHeader(folder, name).string(), "header " + tag);
            failures += error.failed() ? 1 : 0;
        }
    }
    ::_exit(std::min(failures, 255));
}

class PairLock : public ScratchFolder {};

TEST_F(PairLock, RacingWritersTakeTurnsAndLeaveWholePairs) {
    std::vector<pid_t> writers;
    for (const char writer : {'A', 'B'}) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) writeRounds(folder, writer);
        writers.push_back(pid);
    }
    for (const pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "failed saves of writer " << pid;
    }
    std::vector<std::string> names{"SHARED"};
    for (int round = 0; round < Rounds; ++round) names.push_back("NEW" + std::to_string(round));
    for (const std::string& name : names) {
        const std::string level = readFile(pairLevel(folder, name));
        const std::string header = readFile(pairHeader(folder, name));
        ASSERT_TRUE(level.starts_with("level ")) << name;
        EXPECT_EQ("header " + level.substr(6), header) << name;
    }
    EXPECT_TRUE(temporaries(folder).empty());
}

// While another holds the pair's lock a save waits, touching nothing, and
// goes ahead once the lock is let go.
TEST_F(PairLock, SaveWaitsForTheHolderThenSaves) {
    writeOldPair(pairLevel(folder, "LEVL0001"), pairHeader(folder, "LEVL0001"));
    // The saver is started before the lock is taken: a child would share the
    // parent's lock, which then could not be let go while the child lives.
    std::array<int, 2> go{};
    ASSERT_EQ(::pipe(go.data()), 0);
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        char signal = 0;
        if (::read(go[0], &signal, 1) != 1) ::_exit(2);
        const files::SaveError error = files::writeLevelPair(pairLevel(folder, "LEVL0001").string(), "new level",
                                                             pairHeader(folder, "LEVL0001").string(), "new header");
        ::_exit(error.failed() ? 1 : 0);
    }
    auto held = std::make_unique<files::PairLock>(pairLevel(folder, "LEVL0001").string());
    ASSERT_EQ(held->error(), "");
    ASSERT_EQ(::write(go[1], "!", 1), 1);
    ::close(go[0]);
    ::close(go[1]);
    int status = 0;
    for (int look = 0; look < 30 && ::waitpid(saver, &status, WNOHANG) == 0; ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(::waitpid(saver, &status, WNOHANG), 0) << "the save did not wait for the lock";
    EXPECT_EQ(readFile(pairLevel(folder, "LEVL0001")), "old level");
    EXPECT_EQ(readFile(pairHeader(folder, "LEVL0001")), "old header");

    held.reset();
    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readFile(pairLevel(folder, "LEVL0001")), "new level");
    EXPECT_EQ(readFile(pairHeader(folder, "LEVL0001")), "new header");
}

TEST_F(PairLock, SecondWriterGivesUpAfterItsPatience) {
    const std::string level = pairLevel(folder, "LEVL0001").string();
    const files::PairLock held(level);
    ASSERT_EQ(held.error(), "");
    const files::PairLock waiting(level, std::chrono::milliseconds(50));
    EXPECT_EQ(waiting.error(),
              "Another program is still saving this level pair (" + files::pairLockPathFor(level) + ")");
}

TEST_F(PairLock, LockFileSitsBesideTheLevel) {
    EXPECT_EQ(files::pairLockPathFor("/a/b/LEVL0001.DAT"), "/a/b/.LEVL0001.DAT.lock");
    EXPECT_EQ(files::pairLockPathFor("LEVL0001.DAT"), ".LEVL0001.DAT.lock");
    // The longest names are cut to leave room, never inside a character.
    EXPECT_EQ(files::pairLockPathFor("/a/" + std::string(255, 'L')), "/a/." + std::string(249, 'L') + ".lock");
    EXPECT_EQ(files::pairLockPathFor(std::string(248, 'L') + "\xC3\xA9\xC3\xA9"),
              "." + std::string(248, 'L') + ".lock");
}

}  // namespace
