/*
 * Reads whole files, or only checks them, within a size limit set by their kind. Both entry points
 * go through openChecked, which opens the path once and examines the open descriptor, so the
 * checks and the reading concern the same file. The descriptor is handed out even when the file is
 * refused, and the caller's guard closes it. read applies the limit again as data arrives, because
 * the size found at opening may no longer hold.
 */
#include "engine/resources/file_reader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;

// The texts carry their own article because they are set into sentences such as "more than the 1
// MiB that a settings file may have".
const char* kindName(FileKind kind) {
    switch (kind) {
        case FileKind::Table:
            return "a game-data table";
        case FileKind::Localisation:
            return "a localisation file";
        case FileKind::Manifest:
            return "the asset manifest";
        case FileKind::Settings:
            return "a settings file";
        case FileKind::Font:
            return "a font";
        case FileKind::Picture:
            return "a picture";
        case FileKind::Sound:
            return "a sound";
        case FileKind::Other:
            break;
    }
    return "a data file";
}

FileReadError failure(const std::filesystem::path& file, FileReadError::Fault fault,
                      const std::string& what) {
    return FileReadError{fault, file.string() + ": " + what};
}

// Closes the descriptor on every path out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        // A failed open leaves -1 here, and there is nothing to close then.
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same number twice, and by then it might belong to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Opens without blocking (a pipe with no writer would block open() itself) and checks what was
// opened, not what the path named a moment before.
Expected<std::uint64_t, FileReadError> openChecked(const std::filesystem::path& file, FileKind kind,
                                                   int& fdOut) {
    // O_CLOEXEC keeps the descriptor out of programs started by this process, and O_NOCTTY stops a
    // terminal from becoming its controlling one. O_NONBLOCK has no effect on reads from a regular
    // file, the one type let through below.
    fdOut = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fdOut < 0) {
        // Saved at once, since building the message can change errno.
        const int error = errno;
        // ENOTDIR means a parent in the path is not a folder, so the file cannot exist either.
        if (error == ENOENT || error == ENOTDIR)
            return unexpected(failure(file, FileReadError::Fault::Missing, "does not exist"));
        return unexpected(failure(file, FileReadError::Fault::Unreadable,
                                  std::string("cannot be opened: ") + std::strerror(error)));
    }
    struct stat info {};
    if (::fstat(fdOut, &info) != 0)
        return unexpected(failure(file, FileReadError::Fault::Unreadable, "cannot be examined"));
    if (S_ISDIR(info.st_mode))
        return unexpected(failure(file, FileReadError::Fault::NotAFile, "is a folder, not a file"));
    if (!S_ISREG(info.st_mode))
        return unexpected(failure(file, FileReadError::Fault::NotAFile,
                                  "is not a regular file (a named pipe, a device or a socket)"));
    const auto size = static_cast<std::uint64_t>(info.st_size);
    const std::uint64_t cap = FileReader::sizeCap(kind);
    // A file of exactly the cap passes: for settings 1048576 bytes are accepted and 1048577
    // refused. The message divides by kMiB without loss because the caps are whole multiples of
    // it.
    if (size > cap) {
        return unexpected(failure(file, FileReadError::Fault::TooLarge,
                                  "is " + std::to_string(size) + " bytes, more than the " +
                                      std::to_string(cap / kMiB) + " MiB that " + kindName(kind) +
                                      " may have"));
    }
    return size;
}

}  // namespace

std::uint64_t FileReader::sizeCap(FileKind kind) {
    switch (kind) {
        case FileKind::Table:
            return 32 * kMiB;  // the largest shipped table is under 2 MiB
        case FileKind::Localisation:
            return 8 * kMiB;
        case FileKind::Manifest:
            return 16 * kMiB;
        case FileKind::Settings:
            return 1 * kMiB;
        case FileKind::Font:
            return 64 * kMiB;
        case FileKind::Picture:
            return 32 * kMiB;
        case FileKind::Sound:
            return 64 * kMiB;
        case FileKind::Other:
            break;
    }
    return 16 * kMiB;
}

// Chooses by name alone, and the order matters: "localization/en.xml" is a localisation file
// capped at 8 MiB, not a table at 32. Extensions are compared with case, so "a.PNG" is Other.
// Manifest and Settings are not derived from a name; a caller passes them itself.
FileKind FileReader::kindOf(std::string_view relativePath) {
    auto endsWith = [&](std::string_view suffix) {
        return relativePath.size() >= suffix.size() &&
               relativePath.substr(relativePath.size() - suffix.size()) == suffix;
    };
    // Searching backwards from position 0 can match only at the very start.
    if (relativePath.rfind("localization/", 0) == 0)
        return FileKind::Localisation;
    if (endsWith(".xml"))
        return FileKind::Table;
    if (endsWith(".png") || endsWith(".jpg") || endsWith(".jpeg"))
        return FileKind::Picture;
    if (endsWith(".wav") || endsWith(".ogg"))
        return FileKind::Sound;
    if (endsWith(".ttf") || endsWith(".otf"))
        return FileKind::Font;
    return FileKind::Other;
}

Expected<std::uint64_t, FileReadError> FileReader::check(const std::filesystem::path& file, FileKind kind) {
    int fd = -1;
    auto checked = openChecked(file, kind, fd);
    // Made after the call because the guard copies the number; made earlier it would hold -1 and
    // leave the file open.
    const Descriptor closer(fd);
    return checked;
}

Expected<std::string, FileReadError> FileReader::read(const std::filesystem::path& file, FileKind kind) {
    int fd = -1;
    auto checked = openChecked(file, kind, fd);
    const Descriptor closer(fd);
    if (!checked)
        return unexpected(checked.error());
    // The file may grow while it is read: never past the cap.
    const std::uint64_t cap = sizeCap(kind);
    std::string content;
    // The checked size is at most the cap, so this reservation is bounded. It is only a hint: the
    // loop reads until the end of the file, whatever the size was.
    content.reserve(static_cast<std::size_t>(*checked));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(closer.get(), buffer, sizeof buffer);
        // A signal can interrupt read before any data arrives; that is no fault of the file, so
        // the read is repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return unexpected(failure(file, FileReadError::Fault::Unreadable,
                                      std::string("cannot be read: ") + std::strerror(errno)));
        if (got == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(got));
        // Tested after each block, so the content exceeds the cap by at most one 64 KiB buffer
        // before the read is given up.
        if (content.size() > cap)
            return unexpected(
                failure(file, FileReadError::Fault::TooLarge,
                        std::string("grew past the limit for ") + kindName(kind) + " while read"));
    }
    return content;
}

}  // namespace engine
