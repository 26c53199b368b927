#include "platform/local_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>

#include "platform/file_errors.h"
#include "platform/path_text.h"

namespace vorerudiv {
namespace {

long systemWrite(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

bool statPath(const std::string& path, struct stat& info) { return ::stat(path.c_str(), &info) == 0; }

// Byte-wise order, used to pick one of several names that differ only in letter case.
bool byteLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

// Hidden, so that a listing never yields it as a model; short, so that any target name fits.
constexpr std::string_view kTemporaryPrefix = ".vorerudiv-";

/// The process that writes through a temporary file of this name: ".vorerudiv-PID-N.tmp".
std::optional<pid_t> temporaryWriter(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(".tmp")) return std::nullopt;
  name.remove_prefix(kTemporaryPrefix.size());
  name.remove_suffix(4);
  const size_t dash = name.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  pid_t pid = 0;
  const auto [end, failure] = std::from_chars(name.data(), name.data() + dash, pid);
  if (failure != std::errc() || end != name.data() + dash || pid <= 0) return std::nullopt;
  const std::string_view attempt = name.substr(dash + 1);
  const bool numbered = !attempt.empty() && attempt.find_first_not_of("0123456789") == std::string_view::npos;
  return numbered ? std::optional<pid_t>(pid) : std::nullopt;
}

std::string joinPath(const std::string& directory, std::string_view name) {
  if (directory.empty()) return std::string(name);
  std::string path = directory;
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

}  // namespace

class LocalFileSystem::FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  /// Closes now and tells whether the close succeeded.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

void LocalFileSystem::forgetDirectories() {
  listings_.clear();
  directories_.clear();
  ++forgotten_;
}

void LocalFileSystem::beginCommand() {
  const std::lock_guard lock(memoryGuard_);
  forgetDirectories();
  cleanedDirectories_.clear();
}

std::optional<std::string> LocalFileSystem::matchEntry(const std::string& directory, std::string_view name) {
  const std::lock_guard lock(memoryGuard_);
  auto listing = listings_.find(directory);
  if (listing == listings_.end()) {
    std::unordered_map<std::string, std::string> folded;
    if (DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str())) {
      while (const dirent* entry = ::readdir(dir)) {
        std::string real = entry->d_name;
        auto [slot, added] = folded.try_emplace(foldedCase(real), real);
        if (!added && byteLess(real, slot->second)) slot->second = std::move(real);
      }
      ::closedir(dir);
    }
    listing = listings_.emplace(directory, std::move(folded)).first;
  }
  const auto found = listing->second.find(foldedCase(name));
  if (found == listing->second.end()) return std::nullopt;
  return found->second;
}

std::optional<LocalFileSystem::Entry> LocalFileSystem::resolve(std::string_view pathText) {
  const std::string exact = accessPath(pathText);
  if (exact.empty()) return std::nullopt;
  const size_t cut = exact.rfind('/');
  if (cut == std::string::npos) return inDirectory("", exact);
  const auto parent = directoryOf(exact.substr(0, cut + 1));
  if (!parent) return std::nullopt;
  return inDirectory(parent->path, std::string_view(exact).substr(cut + 1));
}

std::optional<LocalFileSystem::Entry> LocalFileSystem::directoryOf(const std::string& exact) {
  // Lookups come many to a directory: its answer is kept until the next command. Only the
  // directory itself is kept, not every prefix of it, so memory stays linear in the path.
  unsigned long forgotten = 0;
  {
    const std::lock_guard lock(memoryGuard_);
    if (const auto known = directories_.find(exact); known != directories_.end()) return known->second;
    forgotten = forgotten_;
  }
  std::optional<Entry> entry = walk(exact);
  const std::lock_guard lock(memoryGuard_);
  if (forgotten == forgotten_) directories_.emplace(exact, entry);
  return entry;
}

std::optional<LocalFileSystem::Entry> LocalFileSystem::walk(std::string_view exact) {
  // One component after the other from the root or the current directory, never recursing:
  // a path of any number of components is followed in constant stack.
  const bool absolute = exact.front() == '/';
  Entry current{absolute ? "/" : "", S_IFDIR};
  for (size_t start = absolute ? 1 : 0; start <= exact.size();) {
    const size_t end = std::min(exact.find('/', start), exact.size());
    const std::string_view name = exact.substr(start, end - start);
    start = end + 1;
    if (name.empty()) {
      // "a//b" and "a/" name what "a/b" and "a" name, as long as "a" is a directory.
      if (!S_ISDIR(current.mode)) return std::nullopt;
      if (!current.path.empty() && current.path.back() != '/') current.path += '/';
      continue;
    }
    auto next = inDirectory(current.path, name);
    if (!next) return std::nullopt;
    current = std::move(*next);
  }
  return current;
}

std::optional<LocalFileSystem::Entry> LocalFileSystem::inDirectory(const std::string& directory,
                                                                   std::string_view name) {
  struct stat info {};
  // The name as written first: below a directory spelled as on disk, this is the plain stat
  // of the exact path.
  std::string candidate = joinPath(directory, name);
  if (statPath(candidate, info)) return Entry{std::move(candidate), info.st_mode};
  if (const auto match = matchEntry(directory, name)) {
    candidate = joinPath(directory, *match);
    if (statPath(candidate, info)) return Entry{std::move(candidate), info.st_mode};
  }
  // Windows paths drop trailing spaces and full stops of a name, so «lib » names «lib», and a
  // name of nothing else, as in «lib\ \», names the directory itself.
  const size_t kept = name.find_last_not_of(" .");
  if (kept != std::string_view::npos && kept + 1 < name.size()) {
    return inDirectory(directory, name.substr(0, kept + 1));
  }
  if (kept == std::string_view::npos && name != "." && name != ".." &&
      statPath(directory.empty() ? "." : directory, info) && S_ISDIR(info.st_mode)) {
    return Entry{directory, info.st_mode};
  }
  return std::nullopt;
}

bool LocalFileSystem::fileExists(std::string_view path) {
  const auto entry = resolve(path);
  return entry && !S_ISDIR(entry->mode);
}

bool LocalFileSystem::directoryExists(std::string_view path) {
  const auto entry = resolve(path);
  return entry && S_ISDIR(entry->mode);
}

std::string LocalFileSystem::readFile(std::string_view path) {
  const auto entry = resolve(path);
  const std::string real = entry ? entry->path : accessPath(path);
  FileDescriptor fd(::open(real.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) throw cannotOpenFile(path, errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) throw cannotOpenFile(path, errno);
  if (S_ISDIR(info.st_mode)) throw cannotOpenFile(path, EISDIR);

  // Read straight into the result: a model of a million lines is read in one piece.
  std::string bytes(static_cast<size_t>(std::max<off_t>(info.st_size, 0)) + 1, '\0');
  size_t size = 0;
  for (;;) {
    if (size == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t got = ::read(fd.get(), bytes.data() + size, bytes.size() - size);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw cannotOpenFile(path, errno);
    }
    if (got == 0) break;
    size += static_cast<size_t>(got);
  }
  bytes.resize(size);
  return bytes;
}

std::string LocalFileSystem::writeTarget(std::string_view pathText) {
  // The directory is found as lookups find it, letter case ignored; the name is the one asked
  // for, so a name that differs from an existing one only in case is a file of its own.
  const std::string exact = accessPath(pathText);
  const size_t cut = exact.rfind('/');
  std::string target = exact;
  if (cut != std::string::npos) {
    if (const auto directory = directoryOf(exact.substr(0, cut + 1))) {
      target = joinPath(directory->path, std::string_view(exact).substr(cut + 1));
    }
  }
  // Write through a link to the file it names, so the link itself stays.
  char linked[PATH_MAX];
  if (::realpath(target.c_str(), linked) != nullptr) return linked;
  return target;
}

void LocalFileSystem::writeFile(std::string_view path, std::string_view bytes) {
  const std::string target = writeTarget(path);
  struct stat info {};
  const bool targetExists = statPath(target, info);
  if (targetExists) {
    if (S_ISDIR(info.st_mode)) throw cannotCreateFile(path, EISDIR);
    if (::access(target.c_str(), W_OK) != 0) throw cannotCreateFile(path, errno);
    // A file nobody may write is read-only for the superuser too, as a read-only attribute is.
    if ((info.st_mode & 0222) == 0) throw cannotCreateFile(path, EACCES);
  }

  const std::string directory(directoryPart(target));
  removeStaleTemporaries(directory);
  std::string temporary;
  // A new file gets what the umask leaves of 0666.
  FileDescriptor file(openTemporary(directory, temporary));
  if (file.get() < 0) throw cannotCreateFile(path, errno);
  // A replaced file keeps its mode; the temporary is this process's own, so this holds.
  if (targetExists) static_cast<void>(::fchmod(file.get(), info.st_mode & 07777));
  if (!writeAll(file, bytes)) {
    ::unlink(temporary.c_str());
    throw streamWriteError();
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int reason = errno;
    ::unlink(temporary.c_str());
    throw cannotCreateFile(path, reason);
  }
}

int LocalFileSystem::openTemporary(const std::string& directory, std::string& temporary) {
  const std::string stem = directory + std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-";
  for (int attempt = 0;; ++attempt) {
    temporary = stem + std::to_string(attempt) + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST || attempt > 1000) return fd;
  }
}

void LocalFileSystem::removeStaleTemporaries(const std::string& directory) {
  // A write killed half-way leaves its temporary behind. A command's first write in a directory
  // removes those of processes that no longer run; a process that runs, whoever it is, may still
  // be writing its own.
  {
    const std::lock_guard lock(memoryGuard_);
    if (!cleanedDirectories_.insert(directory).second) return;
  }
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::optional<pid_t> writer = temporaryWriter(entry->d_name);
    if (writer && *writer != ::getpid() && ::kill(*writer, 0) != 0 && errno == ESRCH) {
      ::unlink(joinPath(directory, entry->d_name).c_str());
    }
  }
  ::closedir(dir);
}

bool LocalFileSystem::writeAll(FileDescriptor& file, std::string_view bytes) const {
  const WriteCall write = writeCall_ ? writeCall_ : systemWrite;
  size_t written = 0;
  while (written < bytes.size()) {
    const long done = write(file.get(), bytes.data() + written, bytes.size() - written);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    written += static_cast<size_t>(done);
  }
  const bool synced = ::fsync(file.get()) == 0;
  return file.close() && synced;
}

void LocalFileSystem::createDirectory(std::string_view path) {
  if (directoryExists(path)) return;
  const std::string target = writeTarget(path);
  if (::mkdir(target.c_str(), 0777) != 0 && errno != EEXIST) throw cannotCreateDirectory(path, errno);
  // The remembered listings and directory answers do not know the new entry yet.
  const std::lock_guard lock(memoryGuard_);
  forgetDirectories();
}

std::vector<std::string> LocalFileSystem::listFiles(std::string_view pattern) {
  const std::string exact = accessPath(pattern);
  const std::string mask(fileNamePart(exact));
  const std::string_view directoryText = directoryPart(exact);
  std::string directory = ".";
  if (!directoryText.empty()) {
    const auto entry = resolve(directoryText);
    if (!entry) return {};
    directory = entry->path;
  }

  std::vector<std::string> names;
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return {};
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.empty() || name.front() == '.' || !matchesMask(name, mask)) continue;
    struct stat info {};
    if (statPath(joinPath(directory, name), info) && S_ISREG(info.st_mode)) names.emplace_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const int order = compareIgnoringCase(a, b);
    return order != 0 ? order < 0 : byteLess(a, b);
  });
  return names;
}

}  // namespace vorerudiv
