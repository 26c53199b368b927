#include "platform/local_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

void LocalFileSystem::beginCommand() {
  listings_.clear();
  directories_.clear();
}

std::optional<std::string> LocalFileSystem::matchEntry(const std::string& directory, std::string_view name) {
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
  return lookUp(exact, false);
}

std::optional<LocalFileSystem::Entry> LocalFileSystem::lookUp(const std::string& exact, bool remember) {
  if (remember) {
    if (const auto known = directories_.find(exact); known != directories_.end()) return known->second;
  }
  std::optional<Entry> entry;
  struct stat info {};
  const size_t cut = exact.rfind('/');
  if (exact == "/") {
    if (statPath(exact, info)) entry = Entry{exact, info.st_mode};
  } else if (cut == std::string::npos) {
    entry = inDirectory("", exact);
  } else if (const auto parent = lookUp(cut == 0 ? "/" : exact.substr(0, cut), true)) {
    const std::string_view name = std::string_view(exact).substr(cut + 1);
    if (!name.empty()) {
      entry = inDirectory(parent->path, name);
    } else if (S_ISDIR(parent->mode)) {
      entry = Entry{parent->path + "/", parent->mode};
    }
  }
  if (remember) directories_.emplace(exact, entry);
  return entry;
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
  if (const auto entry = resolve(pathText)) {
    // Write through a link to the file it names, so the link itself stays.
    char linked[PATH_MAX];
    if (::realpath(entry->path.c_str(), linked) != nullptr) return linked;
    return entry->path;
  }
  const std::string exact = accessPath(pathText);
  const std::string_view name = fileNamePart(exact);
  const std::string_view directory = directoryPart(exact);
  if (directory.empty()) return exact;
  const auto realDirectory = resolve(directory);
  return realDirectory ? joinPath(realDirectory->path, name) : exact;
}

void LocalFileSystem::writeFile(std::string_view path, std::string_view bytes) {
  const std::string target = writeTarget(path);
  mode_t mode = 0666;
  struct stat info {};
  const bool targetExists = statPath(target, info);
  if (targetExists) {
    if (S_ISDIR(info.st_mode)) throw cannotCreateFile(path, EISDIR);
    if (::access(target.c_str(), W_OK) != 0) throw cannotCreateFile(path, errno);
    // A file nobody may write is read-only for the superuser too, as a read-only attribute is.
    if ((info.st_mode & 0222) == 0) throw cannotCreateFile(path, EACCES);
    mode = info.st_mode & 07777;
  }

  const std::string directory(directoryPart(target));
  std::string temporary;
  FileDescriptor file(openTemporary(directory, mode, temporary));
  if (file.get() < 0) {
    // A directory that takes no new entry can still hold a writable file: that one is
    // rewritten in place, the one write that cannot be made all-or-nothing.
    if (!targetExists || (errno != EACCES && errno != EPERM)) throw cannotCreateFile(path, errno);
    FileDescriptor inPlace(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (inPlace.get() < 0) throw cannotCreateFile(path, errno);
    if (!writeAll(inPlace, bytes)) throw streamWriteError();
    return;
  }
  // A replaced file keeps its mode; a new one keeps what the umask allowed if this fails.
  static_cast<void>(::fchmod(file.get(), mode));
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

int LocalFileSystem::openTemporary(const std::string& directory, unsigned mode, std::string& temporary) {
  // Hidden, so that a listing never yields it as a model; short, so that any target name fits.
  const std::string stem = directory + ".vorerudiv-" + std::to_string(::getpid()) + "-";
  for (int attempt = 0;; ++attempt) {
    temporary = stem + std::to_string(attempt) + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd >= 0 || errno != EEXIST || attempt > 1000) return fd;
  }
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
  listings_.clear();
  directories_.clear();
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
