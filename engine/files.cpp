#include "engine/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>

namespace eng {

namespace fs = std::filesystem;

namespace {

const FileCalls kSystemCalls = {
    [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
    [](int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); },
    [](int fd, const void* buffer, std::size_t size) { return ::write(fd, buffer, size); },
    [](int fd) { return ::fsync(fd); },
    [](int fd) { return ::close(fd); },
    [](const char* from, const char* to) { return ::rename(from, to); },
    [](const char* path) { return ::unlink(path); },
};

FileCalls g_calls = kSystemCalls;

// A signal arriving during a call makes it fail with EINTR; the call is simply made again.
template <class Call>
auto again_if_interrupted(Call call) {
    for (;;) {
        const auto result = call();
        if (!(result < 0 && errno == EINTR)) return result;
    }
}

std::string why(const std::string& what, const fs::path& path, int error) {
    return what + " " + path.filename().string() + ": " + std::strerror(error);
}

// Closes once and never again: after EINTR the descriptor is already gone on this system, and a
// second close could hit a descriptor opened meanwhile.
bool close_once(int fd) {
    return g_calls.close(fd) == 0 || errno == EINTR;
}

int open_file(const fs::path& path, int flags, mode_t mode = 0) {
    return again_if_interrupted([&] { return g_calls.open(path.c_str(), flags | O_CLOEXEC, mode); });
}

// An open descriptor (or a failed open's -1), closed when it goes out of scope unless closed and
// checked before.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) close_once(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    bool ok() const { return fd_ >= 0; }
    int get() const { return fd_; }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return close_once(fd);
    }

private:
    int fd_;
};

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = again_if_interrupted([&] { return g_calls.write(fd, bytes.data(), bytes.size()); });
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;  // a write that takes nothing would never finish
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

bool sync(int fd) {
    return again_if_interrupted([&] { return g_calls.fsync(fd); }) == 0;
}

// Best effort: makes a rename or a new name survive a power cut. The file itself is in place by
// now, so a folder that cannot be synced is no reason to report a failure.
void sync_folder(const fs::path& folder) {
    Fd dir(open_file(folder.empty() ? fs::path(".") : folder, O_RDONLY | O_DIRECTORY));
    if (dir.ok()) sync(dir.get());
}

void remove_file(const fs::path& path) {
    again_if_interrupted([&] { return g_calls.unlink(path.c_str()); });
}

bool rename_file(const fs::path& from, const fs::path& to) {
    return again_if_interrupted([&] { return g_calls.rename(from.c_str(), to.c_str()); }) == 0;
}

// Reads `from` to its end into `to`; false with errno set when a call fails.
bool copy_bytes(int from, int to) {
    std::array<char, 16384> chunk;
    for (;;) {
        const ssize_t n = again_if_interrupted([&] { return g_calls.read(from, chunk.data(), chunk.size()); });
        if (n < 0) return false;
        if (n == 0) return true;
        if (!write_all(to, std::string_view(chunk.data(), std::size_t(n)))) return false;
    }
}

// The numbers of the existing copies named stem + "." + N, lowest first.
std::vector<long> numbered_copies(const fs::path& stem) {
    const std::string prefix = stem.filename().string() + ".";
    std::vector<long> numbers;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(stem.parent_path().empty() ? "." : stem.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
        long n = 0;
        const char* end = name.data() + name.size();
        const auto [at, ec] = std::from_chars(name.data() + prefix.size(), end, n);
        if (ec == std::errc() && at == end && n > 0) numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

fs::path numbered(const fs::path& stem, long n) {
    fs::path p = stem;
    p += "." + std::to_string(n);
    return p;
}

}  // namespace

const FileCalls& system_file_calls() {
    return kSystemCalls;
}

ScopedFileCalls::ScopedFileCalls(const FileCalls& calls) : before_(g_calls) {
    g_calls = calls;
}

ScopedFileCalls::~ScopedFileCalls() {
    g_calls = before_;
}

std::string read_file(const fs::path& path, std::size_t limit) {
    Fd in(open_file(path, O_RDONLY));
    if (!in.ok()) throw FileError(why("cannot open", path, errno));
    std::string bytes;
    std::array<char, 16384> chunk;
    while (bytes.size() <= limit) {
        const ssize_t n = again_if_interrupted([&] { return g_calls.read(in.get(), chunk.data(), chunk.size()); });
        if (n < 0) throw FileError(why("cannot read", path, errno));
        if (n == 0) break;
        bytes.append(chunk.data(), std::size_t(n));
    }
    if (bytes.size() > limit + 1) bytes.resize(limit + 1);
    return bytes;
}

std::string read_file(const fs::path& path) {
    return read_file(path, std::numeric_limits<std::size_t>::max() - 1);
}

void replace_file(const fs::path& path, std::string_view bytes) {
    fs::path temp = path;
    temp += ".tmp";
    Fd out(open_file(temp, O_WRONLY | O_CREAT | O_TRUNC, 0644));
    if (!out.ok()) throw FileError(why("cannot create", temp, errno));
    if (!write_all(out.get(), bytes) || !sync(out.get()) || !out.close() || !rename_file(temp, path)) {
        const int error = errno;
        remove_file(temp);
        throw FileError(why("cannot write", path, error));
    }
    sync_folder(path.parent_path());
}

CopyAside copy_aside(const fs::path& file, std::string_view suffix, int keep_numbered) {
    Fd from(open_file(file, O_RDONLY));
    if (!from.ok()) throw FileError(why("cannot open", file, errno));
    fs::path stem = file;
    stem += std::string(suffix);

    // O_EXCL makes "never overwrite" the file system's rule, not a check that a race could beat.
    constexpr int kNew = O_WRONLY | O_CREAT | O_EXCL;
    CopyAside result{stem, {}};
    int fd = open_file(stem, kNew, 0644);
    for (long next = 0; fd < 0 && errno == EEXIST;) {
        const std::vector<long> taken = numbered_copies(stem);
        next = std::max(next, taken.empty() ? 0 : taken.back()) + 1;
        result.copy = numbered(stem, next);
        fd = open_file(result.copy, kNew, 0644);
    }
    Fd to(fd);
    if (!to.ok()) throw FileError(why("cannot create", result.copy, errno));
    if (!copy_bytes(from.get(), to.get()) || !sync(to.get()) || !to.close()) {
        const int error = errno;
        remove_file(result.copy);
        throw FileError(why("cannot copy to", result.copy, error));
    }
    sync_folder(file.parent_path());

    const std::vector<long> kept = numbered_copies(stem);
    const std::size_t bound = std::size_t(std::max(keep_numbered, 1));
    for (std::size_t i = 0; i + bound < kept.size(); ++i) {
        result.dropped.push_back(numbered(stem, kept[i]));
        remove_file(result.dropped.back());
    }
    return result;
}

}  // namespace eng
