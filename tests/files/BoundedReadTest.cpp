// Reading files of any kind: endless devices and FIFOs end after limit + 1
// bytes, odd paths give a reason instead of an exception, and the window's
// way of reading refuses what could block it.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "CaseName.h"
#include "ScratchFolder.h"
#include "files/BoundedRead.h"

namespace {

using files::Sources;

// A FIFO that a thread feeds with 'y' for as long as someone reads it.
class EndlessFifo {
public:
    explicit EndlessFifo(const fs::path& path) : path_(path) {
        std::signal(SIGPIPE, SIG_IGN);
        fs::remove(path);
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        feeder_ = std::thread([this] {
            int fifo = -1;
            // Non-blocking open fails until a reader comes; a test that never reads must still end.
            while (!stop_ && (fifo = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK)) < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (fifo < 0) return;
            ::fcntl(fifo, F_SETFL, 0);
            const std::string chunk(4096, 'y');
            while (::write(fifo, chunk.data(), chunk.size()) > 0) {
            }
            ::close(fifo);
        });
    }
    ~EndlessFifo() {
        stop_ = true;
        feeder_.join();
    }

private:
    fs::path path_;
    std::atomic<bool> stop_{false};
    std::thread feeder_;
};

struct EndlessCase {
    const char* name;
    std::function<fs::path(const fs::path& folder)> make;
};

class EndlessSources : public ScratchFolder, public ::testing::WithParamInterface<EndlessCase> {};

// What the tool reads: a script (10000 bytes), a level or a header, from
// sources that never end. Each stops at its limit plus the byte that says so.
TEST_P(EndlessSources, StopOneBytePastTheLimit) {
    const fs::path source = GetParam().make(folder);
    for (const std::size_t limit : {std::size_t{616}, std::size_t{10000}, std::size_t{192137}}) {
        // A FIFO's writer gives up when its reader goes: each read gets its own.
        std::unique_ptr<EndlessFifo> feeder;
        if (source.filename() == "fifo") feeder = std::make_unique<EndlessFifo>(source);
        const files::BoundedRead read = files::readBounded(source.string(), limit);
        EXPECT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(read.bytes.size(), limit + 1);
        EXPECT_TRUE(read.heldMore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, EndlessSources,
    ::testing::Values(EndlessCase{"DevZero", [](const fs::path&) { return fs::path("/dev/zero"); }},
                      EndlessCase{"DevUrandom", [](const fs::path&) { return fs::path("/dev/urandom"); }},
                      EndlessCase{"LinkToDevZero",
                                  [](const fs::path& folder) {
                                      fs::create_symlink("/dev/zero", folder / "LEVL0001.hdr");
                                      return folder / "LEVL0001.hdr";
                                  }},
                      EndlessCase{"FifoFedByAWriter", [](const fs::path& folder) { return folder / "fifo"; }},
                      // Sparse: a gigabyte that takes no room.
                      EndlessCase{"GigabyteFile",
                                  [](const fs::path& folder) {
                                      writeFile(folder / "big.hdr", "");
                                      fs::resize_file(folder / "big.hdr", std::uintmax_t{1} << 30);
                                      return folder / "big.hdr";
                                  }}),
    CaseName{});

class RegularFileSizes : public ScratchFolder {};

// The byte past the limit says "cut" only when there is one.
TEST_F(RegularFileSizes, HeldMoreOnlyPastTheLimit) {
    struct Case {
        std::size_t size;
        bool heldMore;
    };
    for (const Case& size : {Case{0, false}, Case{615, false}, Case{616, false}, Case{617, true}, Case{5000, true}}) {
        writeFile(folder / "h", std::string(size.size, 'h'));
        for (const Sources sources : {Sources::Any, Sources::RegularFiles}) {
            const files::BoundedRead read = files::readBounded((folder / "h").string(), 616, sources);
            EXPECT_TRUE(read.ok()) << read.error;
            EXPECT_EQ(read.bytes, std::string(std::min<std::size_t>(size.size, 617), 'h'));
            EXPECT_EQ(read.heldMore, size.heldMore) << size.size;
        }
    }
}

struct RefusedCase {
    const char* name;
    std::function<fs::path(const fs::path& folder)> make;
    Sources sources;
    const char* reason;
};

class RefusedSources : public ScratchFolder, public ::testing::WithParamInterface<RefusedCase> {};

// Every failure is a reason, never an exception or a hang: a FIFO nobody
// writes to would block the window for good if it were opened.
TEST_P(RefusedSources, GiveTheReason) {
    const RefusedCase& refused = GetParam();
    const files::BoundedRead read = files::readBounded(refused.make(folder).string(), 616, refused.sources);
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.error.find(refused.reason), std::string::npos) << read.error;
    EXPECT_TRUE(read.bytes.empty());
}

fs::path silentFifo(const fs::path& folder) {
    EXPECT_EQ(::mkfifo((folder / "LEVL0001.DAT").c_str(), 0600), 0);
    return folder / "LEVL0001.DAT";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RefusedSources,
    ::testing::Values(
        RefusedCase{"ProcSelfMem", [](const fs::path&) { return fs::path("/proc/self/mem"); }, Sources::Any,
                    "Input/output error"},
        RefusedCase{"Folder", [](const fs::path& folder) { return folder; }, Sources::Any, "Is a directory"},
        RefusedCase{"Missing", [](const fs::path& folder) { return folder / "nope.txt"; }, Sources::Any,
                    "No such file or directory"},
        RefusedCase{"FifoInTheWindow", silentFifo, Sources::RegularFiles, "Is a FIFO, not a regular file"},
        RefusedCase{"DeviceInTheWindow", [](const fs::path&) { return fs::path("/dev/zero"); }, Sources::RegularFiles,
                    "Is a character device, not a regular file"},
        RefusedCase{"LinkToDeviceInTheWindow",
                    [](const fs::path& folder) {
                        fs::create_symlink("/dev/zero", folder / "LEVL0001.hdr");
                        return folder / "LEVL0001.hdr";
                    },
                    Sources::RegularFiles, "Is a character device, not a regular file"}),
    CaseName{});

class UnreadableFile : public ScratchFolder {};

TEST_F(UnreadableFile, GivesTheReason) {
    RUN_AS_NOBODY_WHEN_ROOT();
    writeFile(folder / "locked.txt", "PLAYERS=2\r\n");
    fs::permissions(folder / "locked.txt", fs::perms::none);
    const files::BoundedRead read = files::readBounded((folder / "locked.txt").string(), 10000);
    EXPECT_EQ(read.error, "Permission denied");
}

// Standard input fed by an endless writer (`yes | quenlor-rmg-cli -`).
TEST(BoundedStandardInput, EndlessPipeStopsOneBytePastTheLimit) {
    std::signal(SIGPIPE, SIG_IGN);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const int savedInput = ::dup(STDIN_FILENO);
    ::dup2(pipeEnds[0], STDIN_FILENO);
    ::close(pipeEnds[0]);
    std::thread writer([&] {
        const std::string chunk(4096, 'y');
        while (::write(pipeEnds[1], chunk.data(), chunk.size()) > 0) {
        }
    });

    const files::BoundedRead read = files::readBoundedStandardInput(10000);

    ::dup2(savedInput, STDIN_FILENO);  // the last reader goes, the writer's next write fails
    ::close(savedInput);
    writer.join();
    ::close(pipeEnds[1]);
    EXPECT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.bytes, std::string(10001, 'y'));
    EXPECT_TRUE(read.heldMore);
}

}  // namespace

// A FIFO renamed into a script's place while the window reads it: whatever the
// moment, the read ends (with the file's bytes or with the refusal) instead of
// waiting for a writer that never comes.
class SwappedFile : public ScratchFolder {};

TEST_F(SwappedFile, FifoSwappedInWhileTheWindowReadsNeverBlocks) {
    constexpr int Swaps = 2000;
    const fs::path target = folder / "swapped.TXT";
    writeFile(target, "PLAYERS=2\r\n");
    std::atomic<int> swaps{0};
    std::atomic<bool> readerEnded{false};
    std::vector<fs::path> fifos;  // kept by name so that a blocked reader can be set free
    std::thread swapper([&] {
        for (; swaps < Swaps && !readerEnded; ++swaps) {
            const fs::path file = folder / "file.new";
            writeFile(file, "PLAYERS=3\r\n");
            fs::rename(file, target);
            const fs::path fifo = folder / ("fifo-" + std::to_string(swaps));
            if (::mkfifo(fifo.c_str(), 0600) != 0) break;
            fifos.push_back(fifo);
            ::link(fifo.c_str(), (folder / "fifo.new").c_str());
            fs::rename(folder / "fifo.new", target);
        }
    });

    std::atomic<int> reads{0};
    std::thread reader([&] {
        for (; swaps < Swaps; ++reads) {
            const files::BoundedRead read = files::readBounded(target.string(), 100, Sources::RegularFiles);
            EXPECT_TRUE(read.ok() ? read.bytes.starts_with("PLAYERS=")
                                  : read.error.find("not a regular file") != std::string::npos)
                << read.error;
        }
        readerEnded = true;
    });
    swapper.join();
    for (int waited = 0; !readerEnded && waited < 5000; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const bool blocked = !readerEnded;
    if (blocked)  // a writer on every FIFO ends the blocked open
        for (const fs::path& fifo : fifos) {
            const int end = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (end >= 0) ::close(end);
        }
    reader.join();
    EXPECT_FALSE(blocked) << "a read waited on a FIFO after " << reads << " reads";
}
