// The online services' costs on the main thread: one pump of the HTTP client with 0, 1 or 60
// transfers in flight (against a loopback listener that never answers), reading a records reply of
// 100 friends and ranking them, and decoding the largest banner picture allowed.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/net/http_client.hpp"
#include "engine/ui/picture_header.hpp"
#include "engine/video/image.hpp"
#include "online/BackupReply.hpp"
#include "online/ReplyHandling.hpp"

namespace {

// A loopback port that accepts connections into its backlog and never answers them.
class SilentListener {
  public:
    // The order matters: the port is known only after bind, and getsockname then reads it back
    // into the same address struct. No accept call follows, so the kernel completes the handshakes
    // by itself, and the backlog of 128 leaves room for the 60 connections of the largest run.
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so sin_port stays 0 and the system picks a free port; a fixed one could already
        // be taken.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(fd_, 128);
        socklen_t length = sizeof(address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        // The port comes back in network byte order, while url() needs the host's number.
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(fd_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/fbfriendsdata"; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// The listener is declared first and so destroyed last: the transfers and the client go before the
// socket they talk to closes.
void BM_HttpPump(benchmark::State& state) {
    SilentListener listener;
    engine::HttpClient client(engine::HttpClientOptions{true, ""});
    engine::HttpLimits limits;
    // Ten minutes, so that the unanswered transfers do not reach their total timeout while pumps
    // are being measured.
    limits.totalTimeoutMs = 600'000;
    std::vector<engine::HttpTransfer> transfers;
    for (int i = 0; i < state.range(0); ++i) {
        transfers.push_back(client.postForm(listener.url(), {{"friends", "[]"}, {"ver", "288"}}, limits,
                                            [](const engine::HttpResult&) {}));
    }
    for (int i = 0; i < 20; ++i) client.pump();  // connected and waiting
    // Each pump is timed by itself for the percentiles; the benchmark's own time per iteration
    // also includes the clock reads and the push_back.
    std::vector<double> nanoseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        client.pump();
        nanoseconds.push_back(
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const auto at = [&](double share) {
        // Rounds down to a sorted index: with 1000 samples, 0.99 * 999 = 989.01 picks element 989.
        // It needs at least one sample, since size() - 1 would wrap on an empty vector.
        return nanoseconds[static_cast<std::size_t>(share * (nanoseconds.size() - 1))];
    };
    state.counters["p50_ns"] = at(0.50);
    state.counters["p99_ns"] = at(0.99);
    state.counters["inFlight"] = static_cast<double>(client.inFlight());
}
BENCHMARK(BM_HttpPump)->Arg(0)->Arg(1)->Arg(60);

// Builds the reply by hand for ids from 100000 upwards. The scores, i * 37 % 1000, are distinct
// for up to 1000 friends and do not simply rise: friend 27 has 999, friend 28 has 36. So the
// ranking gets mixed input.
std::string recordsReply(int friends) {
    std::string text = R"({"type":"records","username":"Ann Player","friends":[)";
    for (int i = 0; i < friends; ++i) {
        const std::string id = std::to_string(100000 + i);
        text += (i ? "," : "") + std::string(R"({"fbid":")") + id + R"(","fbName":"Friend )" + id +
                R"(","lastLevelPointer":)" + std::to_string(i % 260 + 1) +
                R"(,"recordBlocksNumber":12,"recordDamageNumber":"840","recordSurvivalMonsters":7,)" +
                R"("missionScore12":)" + std::to_string(i * 37 % 1000) +
                R"(,"bob_kills":10,"hunter_kills":20,"crashgirl_kills":30})";
    }
    return text + "]}";
}

void BM_RecordsReplyOfAHundredFriends(benchmark::State& state) {
    const std::string text = recordsReply(100);
    std::set<std::string> asked;
    // The same ids that recordsReply writes, 100000 to 100099, so each friend in the reply is one
    // that was asked for.
    for (int i = 0; i < 100; ++i) asked.insert(std::to_string(100000 + i));
    for (auto _ : state) {
        // A fresh reply and user map each time, so every iteration pays for filling them from
        // empty.
        BackupReply reply;
        const auto outcome = BackupReply::ReadRecords(text, 12, "1001", asked, reply);
        std::map<std::string, FbUser> users;
        for (const FriendEntry& entry : reply.friends) {
            FbUser& user = users[entry.id];
            user.fbId = entry.id;
            user.fbName = entry.name;
            // An entry without a score is ranked as 0.
            user.currentMissionScore = entry.missionScore.value_or(0);
        }
        auto ranked = ReplyHandling::GetTopPlayers(users);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(ranked.data());
    }
}
BENCHMARK(BM_RecordsReplyOfAHundredFriends);

void BM_DecodeLargestBanner(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() / "pd-bench-banner.png";
    engine::RgbaImage image(2048, 1536, {0, 0, 0, 255});
    for (int y = 0; y < 1536; ++y) {
        for (int x = 0; x < 2048; ++x) {
            // The divisors keep both channels within a byte: 2047 / 8 and 1535 / 6 both give 255.
            image.set(x, y, {static_cast<std::uint8_t>(x / 8), static_cast<std::uint8_t>(y / 6), 128, 255});
        }
    }
    engine::writePng(file.string(), image);
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove(file);
    const std::string png = bytes.str();
    // Tried once before timing with the loop's own limits, 2 << 20 = 2,097,152 bytes and 2048 x
    // 1536 pixels, so that a refused picture is reported instead of a fast refusal being timed.
    if (!engine::decodeBoundedPicture(png, 2u << 20, 2048, 1536)) {
        state.SkipWithError("the picture is over the banner's bounds");
        return;
    }
    for (auto _ : state) {
        auto picture = engine::decodeBoundedPicture(png, 2u << 20, 2048, 1536);
        benchmark::DoNotOptimize(picture);
    }
    state.counters["bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_DecodeLargestBanner)->Unit(benchmark::kMillisecond);

}  // namespace
