/*
 * Finds the data and content folders and does the file work in them, reporting failures as
 * StorageError. Both folders come from an override if one is set, then from an environment
 * variable, then from a default. WriteAllText goes through a temporary file beside the target and
 * a rename, so a reader of the target finds the old text or the new one, not a part. Writes, moves
 * and deletions end in Persist, which matters in the browser build. The overrides and the
 * remembered data folder are shared state behind one mutex, which is not held during calls to the
 * file system.
 */
#include "platform/io/Storage.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <algorithm>
#include <random>

#ifdef __EMSCRIPTEN__
#include "platform/io/BrowserStorage.h"
#endif

namespace fs = std::filesystem;

namespace engine {

namespace {

// An empty dataPath or contentRoot means that no override is set. The mutex guards all the strings
// here.
struct Overrides {
    std::mutex mutex;
    std::string dataPath;
    std::string contentRoot;
    // The last data folder asked for (as given) and its made-sure-of form:
    // saved values ask for it on every read, and normalising and creating it
    // each time cost several system calls.
    std::string lastDataRaw, lastDataPath;
};
Overrides& State() {
    static Overrides s;
    return s;
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, const std::string& reason) {
    throw StorageError("Storage: cannot " + what + " '" + path + "': " + reason);
}
[[noreturn]] void FailErrno(const std::string& what, const std::string& path, int err) {
    Fail(what, path, std::strerror(err));
}

// Treats an unset variable and an empty one alike, so callers need only one test.
std::string EnvOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Absolute, without a trailing separator, so callers can append "/name".
std::string Normalise(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(path), ec);
    if (ec) p = fs::path(path);
    // Works on the text alone and does not resolve links: "/data/./saves/" becomes "/data/saves/"
    // and then loses its last slash. The root "/" keeps its slash.
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// In the browser build, a change to a file is copied to the browser's
// storage (see BrowserStorage.h); elsewhere the disk already holds it.
void Persist(const std::string& path, bool reportRefusal) {
#ifdef __EMSCRIPTEN__
    BrowserStorage::Changed(path, reportRefusal);
#else
    (void)path;
    (void)reportRefusal;
#endif
}

std::string HomeFolder() {
    std::string home = EnvOrEmpty("HOME");
    if (!home.empty()) return home;
    // Without HOME, the user's entry in the password database names the home folder.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return {};
}

std::string UserDataFolder() {
    std::string xdg = EnvOrEmpty("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (!xdg.empty() && xdg.front() == '/') return xdg + "/zan";
    std::string home = HomeFolder();
    if (home.empty()) throw StorageError("Storage: no data folder: neither XDG_DATA_HOME nor HOME is set");
    return home + "/.local/share/zan";
}

// The folder that holds the running program, read from the link Linux keeps in /proc. Where that
// cannot be read, the current folder stands in for it.
std::string ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return Normalise(".");
    return exe.parent_path().string();
}

// Writes from fd but names targetPath in errors, so that messages show the file the caller asked
// for and not the temporary one.
void WriteAll(int fd, const std::string& text, const std::string& targetPath) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // write may take only part of the text, so the loop goes on from where it stopped. A call
        // interrupted by a signal is simply repeated.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            FailErrno("write", targetPath, errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Makes the rename itself durable. Failing here cannot corrupt anything, so
// it is best effort.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Builds a hidden name in the target's own folder, because rename cannot cross file systems. For
// "/data/save.json" and process 42 it has the form "/data/.save.json.tmp-42-" and 16 hex digits.
// RemoveStaleTemporaryFiles takes this form apart again, so the two must change together.
std::string TempNameFor(const fs::path& target) {
    static std::mt19937_64 rng{std::random_device{}()};
    static std::mutex rngMutex;
    std::uint64_t r;
    {
        // The generator is shared by all threads, and each draw changes its state.
        std::lock_guard lock(rngMutex);
        r = rng();
    }
    char suffix[40];
    std::snprintf(suffix, sizeof suffix, ".tmp-%d-%016llx", static_cast<int>(::getpid()),
                  static_cast<unsigned long long>(r));
    fs::path folder = target.parent_path();
    std::string name = "." + target.filename().string() + suffix;
    return folder.empty() ? name : (folder / name).string();
}

}  // namespace

// Returns the folder without a trailing slash and creates it when it is not the one remembered
// from the last call. The override and the environment are looked at on each call, so a change to
// either takes effect at the next one.
std::string Storage::PersistentDataPath() {
    std::string path;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        path = s.dataPath;
    }
    if (path.empty()) path = EnvOrEmpty("ZAN_DATA_DIR");
    if (path.empty()) path = UserDataFolder();
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // Compares the path as it was given, before Normalise, since skipping that work is the
        // point of remembering it.
        if (!s.lastDataRaw.empty() && s.lastDataRaw == path) return s.lastDataPath;
    }
    const std::string raw = path;
    path = Normalise(path);
    CreateDirectory(path);
    // Reached only when the folder could be created. After a failure the remembered pair stays as
    // it was, and the next call tries again.
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.lastDataRaw = raw;
    s.lastDataPath = path;
    return path;
}

void Storage::SetPersistentDataPath(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.dataPath = path;
}

std::string Storage::ContentRoot() {
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.contentRoot.empty()) return Normalise(s.contentRoot);
    }
    std::string env = EnvOrEmpty("ZAN_CONTENT_DIR");
    if (!env.empty()) return Normalise(env);
    return ContentRootBeside(ExecutableFolder());
}

// Returns the first candidate that exists. The last one is returned without a check, so a missing
// content folder shows only when something is read from it.
std::string Storage::ContentRootBeside(const std::string& executableFolder) {
#ifdef ZAN_INSTALLED_CONTENT
    // An installed game: bin/zan and share/zan/content under one prefix. It
    // comes before the source tree, so a package built from a checkout
    // never reads that checkout's files.
    const std::string installed = Normalise(executableFolder + "/" ZAN_INSTALLED_CONTENT);
    if (DirectoryExists(installed)) return installed;
#endif
#ifdef ZAN_SOURCE_DIR
    // Development builds read the authored data straight from the source tree.
    if (DirectoryExists(ZAN_SOURCE_DIR "/content")) return Normalise(ZAN_SOURCE_DIR "/content");
#endif
    return Normalise(executableFolder + "/content");
}

void Storage::SetContentRoot(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.contentRoot = path;
}

// Follows links, and answers false rather than throwing when the path cannot be examined.
bool Storage::FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool Storage::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

std::string Storage::ReadAllText(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) FailErrno("read", path, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // close may change errno, so the reason is saved first.
        int err = errno;
        ::close(fd);
        FailErrno("read", path, err);
    }
    // Opening a folder for reading succeeds on Linux, so the kind of file has to be checked
    // separately.
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        Fail("read", path, "not a regular file");
    }
    std::string text;
    // The size is only a hint for the memory. The loop reads until read returns 0, so a file that
    // changed its length meanwhile is still read to its end.
    text.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            FailErrno("read", path, err);
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// The order of steps carries the guarantee: fill the temporary file, flush it, close it, rename it
// over the target, then flush the folder. A failure up to the rename removes the temporary file
// and leaves the target as it was. In the browser build Persist may still throw afterwards, when
// the new text is already in place.
void Storage::WriteAllText(const std::string& path, const std::string& text) {
    if (path.empty()) Fail("write", path, "empty path");
    fs::path target(path);
    if (DirectoryExists(path)) Fail("write", path, "is a directory");
    const std::string temp = TempNameFor(target);

    // O_EXCL refuses a name that already exists, so no other file is overwritten. The mode 0666 is
    // reduced by the process's umask.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) FailErrno("write", path, errno);
    try {
        // Keep the permissions of the file being replaced.
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
        WriteAll(fd, text, path);
        // Must come before the rename. Otherwise a power cut could leave the target's name on a
        // file whose contents never reached the disk.
        if (::fsync(fd) != 0) FailErrno("write", path, errno);
        int rc = ::close(fd);
        // Marks the descriptor as gone even when close failed, so that the handler below does not
        // close it a second time.
        fd = -1;
        if (rc != 0) FailErrno("write", path, errno);
        if (::rename(temp.c_str(), path.c_str()) != 0) FailErrno("write", path, errno);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    std::string folder = target.parent_path().string();
    // A bare file name has no parent part; its folder is the current one.
    SyncFolder(folder.empty() ? "." : folder);
    Persist(path, true);
}

// A folder that already exists is fine, and missing parents are created too.
void Storage::CreateDirectory(const std::string& path) {
    if (path.empty()) Fail("create folder", path, "empty path");
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Fail("create folder", path, ec.message());
    if (!DirectoryExists(path)) Fail("create folder", path, "a file is in the way");
}

// Deletes the folder with all its contents; a missing one is no error. symlink_status looks at the
// path itself, so a link to a folder is refused instead of followed.
void Storage::DeleteDirectory(const std::string& path) {
    std::error_code ec;
    auto status = fs::symlink_status(path, ec);
    if (ec || status.type() == fs::file_type::not_found) return;
    if (status.type() != fs::file_type::directory) Fail("delete folder", path, "not a folder");
    fs::remove_all(path, ec);
    if (ec) Fail("delete folder", path, ec.message());
    Persist(path, false);
}

void Storage::DeleteFile(const std::string& path) {
    std::error_code ec;
    auto status = fs::symlink_status(path, ec);
    if (ec || status.type() == fs::file_type::not_found) return;
    if (status.type() == fs::file_type::directory) Fail("delete file", path, "is a directory");
    // ENOENT means that the file vanished after the check above, which is the wanted outcome. A
    // link is removed itself, and its target stays.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) FailErrno("delete file", path, errno);
    Persist(path, false);
}

std::uintmax_t Storage::FileLength(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) FailErrno("get length of", path, errno);
    if (!S_ISREG(st.st_mode)) Fail("get length of", path, "not a regular file");
    return static_cast<std::uintmax_t>(st.st_size);
}

// An existing file at the target is replaced without a warning. Source and target must lie on the
// same file system, or rename fails and this throws.
void Storage::MoveFile(const std::string& from, const std::string& to) {
    if (!FileExists(from)) Fail("move", from, "no such file");
    if (DirectoryExists(to)) Fail("move", from, "target '" + to + "' is a directory");
    if (::rename(from.c_str(), to.c_str()) != 0) FailErrno("move", from, errno);
    Persist(to, false);
}

// Gives bare names, not paths, and includes subfolders. A missing folder yields an empty list.
std::vector<std::string> Storage::ListFolder(const std::string& path) {
    std::vector<std::string> names;
    if (!DirectoryExists(path)) return names;
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    if (ec) Fail("list", path, ec.message());
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) Fail("list", path, ec.message());
        names.push_back(it->path().filename().string());
    }
    // The file system hands out entries in no particular order; sorting makes the result
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// Clears up after writers that ended between creating their temporary file and renaming it.
// Returns how many files went; a folder that cannot be listed counts as 0.
int Storage::RemoveStaleTemporaryFiles(const std::string& folder) {
    // Names are ".<target>.tmp-<pid>-<16 hex digits>" (see TempNameFor).
    int removed = 0;
    std::vector<std::string> names;
    try {
        names = ListFolder(folder);
    } catch (const StorageError&) {
        return 0;
    }
    for (const std::string& name : names) {
        if (name.empty() || name[0] != '.') continue;
        // Searches from the end, because the target's own name may contain ".tmp-" as well. A mark
        // at position 0 would leave no target name.
        const std::size_t mark = name.rfind(".tmp-");
        if (mark == std::string::npos || mark == 0) continue;
        // Skips the five characters of ".tmp-". For ".save.json.tmp-42-" and 16 digits, the rest
        // starts with "42-", the dash is at 2, and 19 - 2 - 1 = 16 characters follow it.
        const std::string rest = name.substr(mark + 5);
        const std::size_t dash = rest.find('-');
        if (dash == std::string::npos || dash == 0 || rest.size() - dash - 1 != 16) continue;
        const std::string pidText = rest.substr(0, dash);
        if (!std::all_of(pidText.begin(), pidText.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        // Signal 0 sends nothing and only asks whether the process exists. EPERM also means that
        // it does, but belongs to another user.
        const long pid = std::strtol(pidText.c_str(), nullptr, 10);
        // A live writer (this process, or another one using the folder) keeps its file.
        if (pid > 0 && (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)) continue;
        const std::string path = folder + "/" + name;
        if (FileExists(path) && ::unlink(path.c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace engine
