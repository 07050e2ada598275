/*
 * Waits until the client's socket threads sleep, by reading their state from Linux's /proc. The
 * stat files stay open between checks and are listed anew when the set of threads may have
 * changed.
 */
#include "drive/socket_threads.hpp"

#include <array>
#include <filesystem>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "online/socket/raw_tcp.hpp"

namespace orb::drive {
namespace {

constexpr const char* taskPath = "/proc/self/task";

// The start of a thread's status line: "1234 (name) S ...".
struct Status {
    explicit Status(int file) {
        // Offset 0 reads the status afresh from the same open file. A failed read leaves the line
        // empty, which counts as gone.
        const auto count = ::pread(file, bytes.data(), bytes.size(), 0);
        line = {bytes.data(), count > 0 ? static_cast<std::size_t>(count) : 0};
    }

    bool gone() const { return line.empty(); }
    bool ofSocket() const { return line.find(RawTCP::threadName) != line.npos; }
    bool asleep() const { return line.find(") S") != line.npos; }

    std::array<char, 48> bytes{};
    std::string_view line;
};

}  // namespace

SocketThreads::SocketThreads() : taskDir_(::open(taskPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

SocketThreads::~SocketThreads() {
    for (const int file : statFiles_) ::close(file);
    ::close(taskDir_);
}

void SocketThreads::list() {
    for (const int file : statFiles_) ::close(file);
    statFiles_.clear();
    for (const auto& task : std::filesystem::directory_iterator(taskPath)) {
        const int file = ::open((task.path() / "stat").c_str(), O_RDONLY | O_CLOEXEC);
        // A failed open gives -1, which reads as empty and so is passed over.
        if (Status(file).ofSocket()) {
            statFiles_.push_back(file);
        } else if (file >= 0) {
            ::close(file);
        }
    }
}

bool SocketThreads::anyAwake() {
    struct stat dir {};
    ::fstat(taskDir_, &dir);
    if (linksAtListing_ != dir.st_nlink) list();
    // This count was taken before the listing, so a thread started meanwhile changes the next one
    // and forces another listing.
    linksAtListing_ = dir.st_nlink;
    for (const int file : statFiles_) {
        const Status status(file);
        // One thread may end as another starts, leaving the count equal; 0 forces a new listing. A
        // gone thread also counts as awake, so the caller checks again.
        if (status.gone()) linksAtListing_ = 0;
        if (!status.asleep()) return true;
    }
    return false;
}

void SocketThreads::waitUntilAsleep() {
    while (anyAwake()) std::this_thread::sleep_for(std::chrono::microseconds(20));
}

}  // namespace orb::drive
