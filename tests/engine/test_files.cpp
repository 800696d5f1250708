// Whole-file reads, safe replacement and copies aside, under failing and interrupted calls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/files.hpp"

namespace {

namespace fs = std::filesystem;

// Reads through a stream and not through eng::FileCalls, so a fault set by a test can't disturb
// its checks. A missing file reads as empty.
std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& path, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The calls the helpers make, with one kind made to fail or be interrupted.
enum class Call { open, read, write, fsync, rename };

// The fault in force. An error of 0 means none, so a default Fault lets every call through.
struct Fault {
    Call call = Call::write;
    int error = 0;         // what the faulty call fails with
    bool every = false;    // every such call, or only every other one
    int count = 0;         // faulty calls so far
    // Moves only in the alternating mode, because a true `every` ends the condition before the
    // increment.
    int made = 0;          // calls of the kind so far
};
Fault fault;

// Runs the real call or fails in its place. In the alternating mode the calls of the chosen kind
// numbered 0, 2, 4 fail and 1, 3, 5 go through, so a caller that simply tries again gets on.
template <class Real>
auto faulty(Call kind, Real real) {
    if (fault.error != 0 && fault.call == kind && (fault.every || fault.made++ % 2 == 0)) {
        ++fault.count;
        errno = fault.error;
        // The cast gives -1 the type of the real call's result, as both returns must agree for the
        // deduced type.
        return decltype(real())(-1);
    }
    return real();
}

// The entries are matched to FileCalls by position, so their order must follow its members. Close
// and unlink stay real, so cleaning up after a fault still works.
const eng::FileCalls kFaultyCalls = {
    [](const char* p, int f, mode_t m) {
        return faulty(Call::open, [&] { return eng::system_file_calls().open(p, f, m); });
    },
    [](int fd, void* b, std::size_t n) {
        return faulty(Call::read, [&] { return eng::system_file_calls().read(fd, b, n); });
    },
    [](int fd, const void* b, std::size_t n) {
        // Short writes too, so that a write is always finished in more than one call.
        const std::size_t part = n > 1 ? n / 2 : n;
        // A caller that asks again for the rest of 8 bytes gets 4, 2, 1 and 1 written. A single
        // byte goes through whole, so the loop comes to an end.
        return faulty(Call::write, [&] { return eng::system_file_calls().write(fd, b, part); });
    },
    [](int fd) { return faulty(Call::fsync, [&] { return eng::system_file_calls().fsync(fd); }); },
    eng::system_file_calls().close,
    [](const char* a, const char* b) {
        return faulty(Call::rename, [&] { return eng::system_file_calls().rename(a, b); });
    },
    eng::system_file_calls().unlink,
};

// Gives each test an empty folder, no fault, and the faulty calls for as long as the fixture
// object lives.
class Files : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kw-files-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer, and
        // `dir` is taken from it afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // `fault` is global and some tests leave it set.
        fault = Fault{};
    }
    void TearDown() override { fs::remove_all(dir); }
    // A set, because directory iteration has no fixed order. Comparing all names also reveals a
    // temporary file left behind.
    std::set<std::string> names() const {
        std::set<std::string> n;
        for (const auto& e : fs::directory_iterator(dir)) n.insert(e.path().filename().string());
        return n;
    }

    fs::path dir;
    eng::ScopedFileCalls calls{kFaultyCalls};
};

const std::string kOld = "the old record\n";
const std::string kNew(100000, 'n');  // several chunks

TEST_F(Files, ReplacementWritesExactlyTheBytesAndLeavesNothingElse) {
    write_bytes(dir / "games.json", kOld);
    eng::replace_file(dir / "games.json", kNew);
    EXPECT_EQ(read_bytes(dir / "games.json"), kNew);
    EXPECT_EQ(names(), std::set<std::string>{"games.json"});
    EXPECT_EQ(eng::read_file(dir / "games.json"), kNew);
    EXPECT_EQ(eng::read_file(dir / "games.json", 10).size(), 11u);  // enough to tell it is too long
}

TEST_F(Files, AFailedReplacementKeepsTheOldFileByteForByteAndSaysWhy) {
    struct Case {
        const char* what;
        Call call;
        int error;
        const char* reason;
    };
    const Case cases[] = {
        {"a full disk", Call::write, ENOSPC, "No space left on device"},
        {"a failing sync", Call::fsync, EIO, "Input/output error"},
        {"a refused rename", Call::rename, EACCES, "Permission denied"},
        {"no temporary file", Call::open, EROFS, "Read-only file system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_bytes(dir / "games.json", kOld);
        // Every call of the kind fails, so trying again can't hide the error.
        fault = Fault{c.call, c.error, true};
        try {
            eng::replace_file(dir / "games.json", kNew);
            // Reached only when replace_file returns without throwing.
            ADD_FAILURE() << "no failure reported";
        } catch (const eng::FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        // Shows that the planted fault was really met.
        EXPECT_GT(fault.count, 0);
        EXPECT_EQ(read_bytes(dir / "games.json"), kOld);
        EXPECT_EQ(names(), std::set<std::string>{"games.json"});
    }
}

TEST_F(Files, InterruptedCallsAreMadeAgain) {
    for (Call call : {Call::open, Call::read, Call::write, Call::fsync, Call::rename}) {
        SCOPED_TRACE(int(call));
        // Clears the copy aside made in the previous round.
        fs::remove_all(dir);
        fs::create_directories(dir);
        write_bytes(dir / "0save.ssave", kOld);
        // `every` stays false: the first call is interrupted and its repeat succeeds.
        fault = Fault{call, EINTR};
        eng::replace_file(dir / "games.json", kNew);
        EXPECT_EQ(read_bytes(dir / "games.json"), kNew);
        EXPECT_EQ(eng::read_file(dir / "games.json"), kNew);
        const eng::CopyAside kept = eng::copy_aside(dir / "0save.ssave", ".bad");
        EXPECT_EQ(read_bytes(kept.copy), kOld);
        // Between them, the three helpers above make each kind of call in the list, so every round
        // must meet its fault.
        EXPECT_GT(fault.count, 0);
    }
}

TEST_F(Files, CopiesAsideNeverReplaceACopyAndKeepTheFirst) {
    const fs::path file = dir / "0save.ssave";
    std::vector<std::string> copies;
    for (int n = 0; n < 6; ++n) {
        write_bytes(file, "version " + std::to_string(n));
        // The limit of 2 counts numbered copies, apart from the first. Rounds 0 to 2 fill .bad,
        // .bad.1 and .bad.2; round 3 adds .bad.3 and drops .bad.1. After round 5 only .bad, .bad.4
        // and .bad.5 are left.
        const eng::CopyAside kept = eng::copy_aside(file, ".bad", 2);
        copies.push_back(kept.copy.filename().string());
        EXPECT_EQ(kept.dropped.size(), n >= 3 ? 1u : 0u) << n;
    }
    EXPECT_EQ(copies, (std::vector<std::string>{"0save.ssave.bad", "0save.ssave.bad.1", "0save.ssave.bad.2",
                                                "0save.ssave.bad.3", "0save.ssave.bad.4", "0save.ssave.bad.5"}));
    EXPECT_EQ(names(), (std::set<std::string>{"0save.ssave", "0save.ssave.bad", "0save.ssave.bad.4",
                                              "0save.ssave.bad.5"}));
    EXPECT_EQ(read_bytes(dir / "0save.ssave.bad"), "version 0");
    EXPECT_EQ(read_bytes(dir / "0save.ssave.bad.5"), "version 5");

    // Numbers go on past the highest, whatever gaps or other names the folder has.
    write_bytes(dir / "0save.ssave.bad.9", "by hand");
    write_bytes(dir / "0save.ssave.bad.old", "by hand");
    // The highest number is now 9, so the next is 10 and the gap from 6 to 8 stays open. The name
    // ending in .old has no number, so it neither counts nor gets dropped.
    EXPECT_EQ(eng::copy_aside(file, ".bad", 2).copy.filename(), "0save.ssave.bad.10");
    EXPECT_TRUE(fs::exists(dir / "0save.ssave.bad.old"));
}

TEST_F(Files, AFailedCopyLeavesNoHalfCopy) {
    const fs::path file = dir / "0save.ssave";
    write_bytes(file, kNew);
    fault = Fault{Call::write, ENOSPC, true};
    EXPECT_THROW(eng::copy_aside(file, ".bad"), eng::FileError);
    // The source stays and the copy that was begun is gone.
    EXPECT_EQ(names(), std::set<std::string>{"0save.ssave"});
    // A missing source is an error too, not an empty copy.
    EXPECT_THROW(eng::copy_aside(dir / "missing", ".bad"), eng::FileError);
}

}  // namespace
