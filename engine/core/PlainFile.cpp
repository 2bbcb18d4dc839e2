/*
 * Tells what kind of thing a path leads to and reads whole regular files into memory, putting
 * failures into words. Both jobs classify by the mode bits of stat or fstat, which follow symbolic
 * links, so a link to a regular file counts as a regular file. The caller's bytes are replaced
 * only after the last read has succeeded, and the reason is written only on failure.
 */
#include "engine/core/PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::Plain;
    if (S_ISDIR(mode)) return FileKind::Folder;
    if (S_ISFIFO(mode)) return FileKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::Device;
    return FileKind::Other;
}

}  // namespace

FileKind fileKind(const std::string& path) {
    struct stat st {};
    // Every stat failure counts as missing, even one caused by a folder on the way that may not be
    // searched.
    if (::stat(path.c_str(), &st) != 0) return FileKind::Missing;
    return kindOf(st.st_mode);
}

std::string notAFile(FileKind kind) {
    switch (kind) {
    case FileKind::Plain: return "";
    case FileKind::Missing: return "there is no such file";
    case FileKind::Folder: return "it is a folder, not a file";
    case FileKind::Pipe: return "it is a pipe, not a file";
    case FileKind::Device: return "it is a device, not a file";
    case FileKind::Other: break;
    }
    return "it is not a plain file";
}

bool readPlainFile(const std::string& path, std::string& bytes, std::string& why) {
    // Without waiting: a pipe opened for reading would wait for a writer. What was opened
    // is then asked what it is, so nothing can be swapped in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::string("cannot open the file (") + std::strerror(errno) + ")";
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // The text is made before the close, which could overwrite errno.
        why = std::string("cannot open the file (") + std::strerror(errno) + ")";
        ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = notAFile(kindOf(st.st_mode));
        ::close(fd);
        return false;
    }
    std::string text;
    // The size is only a hint for the allocation. The loop reads until read() returns 0, so a file
    // that grows meanwhile, or reports size 0 yet has content, is still taken to its end.
    if (st.st_size > 0) text.reserve(std::size_t(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the call before it delivered anything, so trying again loses no
        // bytes.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::string("cannot read the file (") + std::strerror(errno) + ")";
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        text.append(buffer, std::size_t(n));
    }
    ::close(fd);
    bytes = std::move(text);
    return true;
}

}  // namespace engine
