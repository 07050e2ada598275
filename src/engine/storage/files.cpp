/*
 * Reads and replaces whole files with plain POSIX calls. A replacement is written to a draft
 * beside the target, flushed to disk and then renamed over it, so readers meet the old file or the
 * new one but no half-written one.
 */
#include "engine/storage/files.hpp"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orb {
namespace {

// Closes the file on every way out. Not copyable, since two owners would close the same number
// twice.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(fd_);
    }

    bool isOpen() const { return fd_ >= 0; }
    int get() const { return fd_; }

private:
    int fd_;
};

std::error_code lastError() {
    // errno must be read before another call changes it; callers return this before their
    // Descriptor closes.
    return {errno, std::generic_category()};
}

std::error_code writeNewFile(const std::filesystem::path& path, std::string_view content) {
    // O_EXCL insists on a new file, so the owner-only mode applies instead of an existing file's.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.isOpen()) return lastError();
    while (!content.empty()) {
        const ssize_t written = ::write(file.get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return lastError();
        // A write may take only part: 4 of 10 bytes leaves 6 for the next round. An interrupted
        // one is simply repeated.
        if (written > 0) content.remove_prefix(written);
    }
    return ::fsync(file.get()) == 0 ? std::error_code() : lastError();
}

}  // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.isOpen()) return std::nullopt;
    std::string content;
    std::array<char, 16384> chunk;
    // Zero is the end of the file. An error is negative, so it enters the loop and is sorted out
    // there.
    while (const ssize_t count = ::read(file.get(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) content.append(chunk.data(), count);
    }
    return content;
}

std::error_code writeFileAtomically(const std::filesystem::path& file, std::string_view content) {
    // A bare file name has no parent, so the current folder is used.
    const std::filesystem::path folderPath = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folderPath, error);
    if (error) return error;
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    if (!folder.isOpen()) return lastError();

    // The draft has a fixed name, so that kills leave no litter; the lock keeps two programs from sharing it.
    ::flock(folder.get(), LOCK_EX);
    const std::string draft = file.string() + ".new";
    ::unlink(draft.c_str());
    error = writeNewFile(draft, content);
    // Renaming only after the flush keeps a crash from leaving the final name on incomplete
    // content.
    if (!error && ::rename(draft.c_str(), file.c_str()) != 0) error = lastError();
    if (error) {
        ::unlink(draft.c_str());
        return error;
    }
    ::fsync(folder.get());
    return {};
}

}  // namespace orb
