// Whole files read and written safely, for every record the game and its platform keep: a write
// never leaves a half-written file where a good one was, a copy never replaces an existing file,
// and a call cut short by a signal is made again.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The system calls the helpers make, in one table so that a test can make them fail or be
// interrupted.
struct FileCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*read)(int fd, void* buffer, std::size_t size);
    ssize_t (*write)(int fd, const void* buffer, std::size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
};

// The operating system's own calls.
const FileCalls& system_file_calls();

// For tests: the helpers use `calls` until the guard ends.
class ScopedFileCalls {
public:
    explicit ScopedFileCalls(const FileCalls& calls);
    ~ScopedFileCalls();
    ScopedFileCalls(const ScopedFileCalls&) = delete;
    ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;

private:
    FileCalls before_;
};

// The file's bytes, at most `limit` + 1 of them, so that a caller can tell a file over its limit.
std::string read_file(const std::filesystem::path& path, std::size_t limit);
// The whole file.
std::string read_file(const std::filesystem::path& path);

// Replaces `path` with exactly `bytes`: written in full to path + ".tmp", synced, renamed over
// `path`, the folder synced. On any failure the temporary file goes, the old file stays as it
// was, and FileError says why.
void replace_file(const std::filesystem::path& path, std::string_view bytes);

struct CopyAside {
    std::filesystem::path copy;
    std::vector<std::filesystem::path> dropped;  // older numbered copies removed to keep the bound
};

// Copies `file` to a new file: file + suffix, or, once that exists, file + suffix + ".1", ".2",
// ... (one past the highest number present). An existing file is never overwritten. The first
// copy is never removed: it holds what was there before anything was put in its place. Of the
// numbered ones only the `keep_numbered` newest stay (at least the new one). FileError when no
// copy could be made; then none is left half made.
CopyAside copy_aside(const std::filesystem::path& file, std::string_view suffix, int keep_numbered = 4);

}  // namespace eng
