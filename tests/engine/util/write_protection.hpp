#pragma once
// Makes a file or folder impossible to write for the test process, root included (tests run as
// root in CI, where permission bits do not stop writes): the immutable attribute for root, the
// permission bits otherwise. Undone when it goes out of scope.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace engine::testing {

class WriteProtection {
  public:
    explicit WriteProtection(std::filesystem::path path) : path_(std::move(path)) {
        if (::geteuid() != 0) {
            std::error_code ec;
            before_ = std::filesystem::status(path_, ec).permissions();
            std::filesystem::permissions(path_,
                                         std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_write |
                                             std::filesystem::perms::others_write,
                                         std::filesystem::perm_options::remove, ec);
            active_ = !ec;
            byPermissions_ = true;
        } else {
            active_ = setImmutable(true);
        }
    }
    ~WriteProtection() {
        if (!active_)
            return;
        if (byPermissions_) {
            std::error_code ec;
            std::filesystem::permissions(path_, before_, ec);
        } else {
            setImmutable(false);
        }
    }
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

    // False when this file system offers no way to protect the path (the test should skip).
    bool active() const { return active_; }

  private:
    bool setImmutable(bool on) const {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }

    std::filesystem::path path_;
    std::filesystem::perms before_ = std::filesystem::perms::none;
    bool active_ = false;
    bool byPermissions_ = false;
};

}  // namespace engine::testing
