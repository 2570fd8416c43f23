/*
 * Gives the stores file access confined to one root folder. Every operation that takes a relative
 * path first passes it through Resolve, which refuses paths that would lead elsewhere by their
 * spelling. Writes go to a temporary file beside the target, are synced and then renamed over it,
 * so a reader finds the old text or the new one, not a mixture. Failures come back as a Result
 * with a message, except in Exists and FreeBytes, which fold them into false and 0.
 */
#include "platform/engine/PersistentFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include <fmt/format.h>

namespace platform::engine {
namespace {

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// A path fit for a message: control characters would garble the log line.
std::string Printable(std::string_view text) {
    std::string out;
    // The cast matters where char is signed: bytes from 0x80 up would be negative and turn into
    // '?', breaking UTF-8 names.
    for (char c : text) out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return out;
}

// Like std::filesystem::create_directories, but every folder it makes gets
// `mode` (the data folder holds credentials, so it is private to the user).
Result<void> MakeDirectories(const std::filesystem::path& path, mode_t mode) {
    std::filesystem::path current;
    for (const auto& part : path) {
        current /= part;
        // A trailing slash yields an empty last part, which names no further folder.
        if (part.empty()) continue;
        // Creating first and looking at the error afterwards leaves no gap in which another
        // process could make the folder. Folders that already exist keep their mode.
        if (::mkdir(current.c_str(), mode) == 0) continue;
        // Saved at once, because the stat below may overwrite errno.
        const int error = errno;
        struct stat info {};
        if (error == EEXIST && ::stat(current.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
        return Failure{fmt::format("Cannot create the folder '{0}': {1}", current.string(),
                                   error == EEXIST ? "a file is in the way" : ErrnoText(error))};
    }
    return {};
}

// Owns one descriptor and closes it on every way out. A negative value stands for a failed open
// and is left alone.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    // Closes now and reports the outcome (a delayed write error shows here).
    bool Close() {
        const int fd = fd_;
        // Cleared before closing, so the destructor does not close the number again. By then it
        // could belong to another file.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        // write may take less than it was given: if 4096 of 10000 bytes are accepted, the loop
        // goes on with the remaining 5904. On failure errno is left for the caller to report.
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a failure here leaves the new text in
// place, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) ::fsync(fd.Get());
}

// For prefs.json this is ".prefs.json.tmp-". The writer appends its process id and a counter, as
// in ".prefs.json.tmp-1234-0", and the cleanup reads the id back.
std::string TemporaryPrefix(const std::filesystem::path& target) {
    return fmt::format(".{0}.tmp-", target.filename().string());
}

// A write cut short (the game killed mid-save) leaves its temporary file
// behind; once its writer is gone nothing else will remove it.
void RemoveAbandonedTemporaries(const std::filesystem::path& target) {
    const std::string prefix = TemporaryPrefix(target);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        // atoi stops at the dash, so "1234-0" gives 1234. A rest without a leading number gives 0
        // and counts as abandoned.
        const pid_t writer = static_cast<pid_t>(std::atoi(rest.c_str()));
        // Signal 0 only asks whether the process exists, and EPERM means it does but belongs to
        // another user. Ids of 0 and below are kept out because kill would address process groups.
        const bool writerAlive = writer > 0 && (::kill(writer, 0) == 0 || errno == EPERM);
        if (!writerAlive) ::unlink(entry.path().c_str());
    }
}

// Atomic, so that writes on different threads of this process get different temporary names.
std::atomic<uint64_t> temporaryCounter{0};

int OpenRetrying(const std::filesystem::path& path, int flags) {
    for (;;) {
        const int fd = ::open(path.c_str(), flags);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

// The time now as "20261228T001500Z".
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc {};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// 0 once `from` is at `to`; EEXIST when something is already there, which
// stays as it was; another errno otherwise. File systems without a renaming
// that refuses to replace get a hard link and an unlink instead.
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only these two errors lead to the fallback; others, EEXIST among them, go straight to the
    // caller.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // link also fails with EEXIST when the target exists, which keeps the promise not to replace
    // anything.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    return ::unlink(from.c_str()) == 0 ? 0 : errno;
}

}  // namespace

Result<std::unique_ptr<PersistentFolder>> PersistentFolder::Open(const std::filesystem::path& root) {
    // A relative root would change its meaning with the working directory.
    if (!root.is_absolute()) {
        return Failure{fmt::format("The data folder '{0}' is not an absolute path", root.string())};
    }
    if (auto made = MakeDirectories(root, 0700); !made.Ok()) return Failure{made.ErrorMessage()};
    return std::unique_ptr<PersistentFolder>(new PersistentFolder(root));
}

// Works on the text of the path alone and does not look at the disk. `operation` serves only the
// message.
Result<std::filesystem::path> PersistentFolder::Resolve(std::string_view relativePath,
                                                        std::string_view operation) const {
    auto refuse = [&](std::string_view why) {
        return Failure{fmt::format("Refused data folder path '{0}' for {1}: {2}", Printable(relativePath),
                                   operation, why)};
    };
    if (relativePath.empty()) return refuse("the path is empty");
    // The system calls take C strings, so "a\0b" would be checked as one name and opened as "a".
    if (relativePath.find('\0') != std::string_view::npos) return refuse("the path holds a NUL character");
    const std::filesystem::path path(relativePath);
    // Appending an absolute path with operator/ would drop root_ altogether.
    if (path.has_root_path()) return refuse("the path is absolute");
    // Whole segments are compared: "a/../b" is refused, while a name such as "a..b" passes.
    for (const auto& part : path) {
        if (part == "." || part == "..") return refuse("'.' and '..' segments are not allowed");
    }
    return root_ / path;
}

Result<std::string> PersistentFolder::ReadText(std::string_view relativePath) const {
    auto path = Resolve(relativePath, "reading");
    if (!path.Ok()) return Failure{path.ErrorMessage()};
    auto fail = [&](std::string_view why) {
        return Failure{fmt::format("Cannot read '{0}' in the data folder: {1}", Printable(relativePath), why)};
    };
    // Not blocking: opening a FIFO would wait for a writer that never comes.
    FileDescriptor fd(OpenRetrying(path.Value(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) return fail(ErrnoText(errno));
    struct stat info {};
    // Asks the open descriptor, not the path, so the checks concern the very file that is read
    // even if the name is replaced meanwhile.
    if (::fstat(fd.Get(), &info) != 0) return fail(ErrnoText(errno));
    if (!S_ISREG(info.st_mode)) {
        return fail(S_ISDIR(info.st_mode) ? "it is a folder, not a file" : "it is not a regular file");
    }
    auto tooLarge = [&] { return fail(fmt::format("it is larger than {0} bytes", kMaxReadBytes)); };
    // Checked before the reserve below, so a huge file costs no memory.
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxReadBytes) return tooLarge();
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(ErrnoText(errno));
        }
        if (got == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (text.size() + static_cast<std::size_t>(got) > kMaxReadBytes) return tooLarge();
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

Result<void> PersistentFolder::WriteTextAtomic(std::string_view relativePath, std::string_view text,
                                               FileAccess access) {
    auto resolved = Resolve(relativePath, "writing");
    if (!resolved.Ok()) return Failure{resolved.ErrorMessage()};
    const std::filesystem::path& target = resolved.Value();
    auto fail = [&](std::string_view why) {
        return Failure{fmt::format("Cannot write '{0}' in the data folder: {1}", relativePath, why)};
    };
    // A path ending in a slash, such as "saves/", has no file name to write to.
    if (!target.has_filename()) return fail("the path names a folder");

    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    std::filesystem::path temporary;
    int fdValue = -1;
    while (fdValue < 0) {
        // The temporary file lies in the target's own folder because rename cannot cross file
        // systems. That folder must already exist; it is not created here.
        temporary = target.parent_path() / fmt::format("{0}{1}-{2}", TemporaryPrefix(target), ::getpid(), temporaryCounter++);
        fdValue = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        // O_EXCL refuses a name that is taken, for instance one left by an earlier process with
        // the same id. The loop then tries the next counter value.
        if (fdValue < 0 && errno != EEXIST) return fail(ErrnoText(errno));
    }
    FileDescriptor fd(fdValue);
    // Takes the error as an argument, so errno is read before unlink can change it.
    auto discard = [&](int error) {
        ::unlink(temporary.c_str());
        return fail(ErrnoText(error));
    };
    if (!WriteAll(fd.Get(), text)) return discard(errno);
    // The text has to reach the disk before the rename, or a power loss could leave the new name
    // on an incomplete file.
    if (::fsync(fd.Get()) != 0) return discard(errno);
    if (!fd.Close()) return discard(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return discard(errno);
    SyncFolder(target.parent_path());
    RemoveAbandonedTemporaries(target);
    return {};
}

// A refused path and a failed check both count as absent.
bool PersistentFolder::Exists(std::string_view relativePath) const {
    auto path = Resolve(relativePath, "checking");
    if (!path.Ok()) return false;
    std::error_code error;
    return std::filesystem::exists(path.Value(), error);
}

Result<void> PersistentFolder::CreateDirectories(std::string_view relativePath) {
    auto path = Resolve(relativePath, "creating a folder");
    if (!path.Ok()) return Failure{path.ErrorMessage()};
    return MakeDirectories(path.Value(), 0700);
}

Result<void> PersistentFolder::Remove(std::string_view relativePath) {
    auto path = Resolve(relativePath, "removing");
    if (!path.Ok()) return Failure{path.ErrorMessage()};
    std::error_code error;
    // Removes a folder with all its contents. A path that does not exist is no error.
    std::filesystem::remove_all(path.Value(), error);
    if (error) {
        return Failure{fmt::format("Cannot remove '{0}' from the data folder: {1}", relativePath, error.message())};
    }
    return {};
}

Result<void> PersistentFolder::Move(std::string_view fromRelativePath, std::string_view toRelativePath) {
    auto from = Resolve(fromRelativePath, "moving");
    if (!from.Ok()) return Failure{from.ErrorMessage()};
    auto to = Resolve(toRelativePath, "moving");
    if (!to.Ok()) return Failure{to.ErrorMessage()};
    // Replaces a file already at the destination, unlike MoveAside.
    if (::rename(from.Value().c_str(), to.Value().c_str()) != 0) {
        return Failure{fmt::format("Cannot move '{0}' to '{1}' in the data folder: {2}", fromRelativePath,
                                   toRelativePath, ErrnoText(errno))};
    }
    return {};
}

Result<std::string> PersistentFolder::MoveAside(std::string_view relativePath, std::string_view mark) {
    auto from = Resolve(relativePath, "moving aside");
    if (!from.Ok()) return Failure{from.ErrorMessage()};
    const std::string stamp = UtcStamp();
    for (int counter = 1;; ++counter) {
        // A first try looks like "prefs.json.corrupt-20261228T001500Z-1". If that name is taken,
        // the counter goes to 2 and so on, so earlier copies survive. The name returned is
        // relative to the root.
        std::string kept = fmt::format("{0}.{1}-{2}-{3}", relativePath, mark, stamp, counter);
        auto to = Resolve(kept, "moving aside");
        if (!to.Ok()) return Failure{to.ErrorMessage()};
        const int error = RenameWithoutReplacing(from.Value(), to.Value());
        if (error == 0) return kept;
        if (error != EEXIST) {
            return Failure{fmt::format("Cannot move '{0}' aside in the data folder: {1}", Printable(relativePath),
                                       ErrnoText(error))};
        }
    }
}

uint64_t PersistentFolder::FreeBytes() const {
    std::error_code error;
    const auto space = std::filesystem::space(root_, error);
    // `available` is what an unprivileged process may use. A failed query also gives 0, so callers
    // cannot tell it from a full disk.
    return error ? 0 : static_cast<uint64_t>(space.available);
}

}  // namespace platform::engine
