#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

// A small HTTP server on 127.0.0.1 at a free port, answering requests
// from its own thread by path, so tests can take the real network client's
// paths: success, error statuses, hung transfers and big bodies.
class LoopbackHttpServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        // Accepts the request and never answers.
        bool hang = false;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Paths without a route answer 404.
    void SetRoute(const std::string& path, Route route);

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path) const;
    // The paths asked so far, in order.
    std::vector<std::string> RequestedPaths() const;
    // One request as it arrived.
    struct Received {
        std::string method;
        std::string path;
        // The request line and headers, lines ending in CR LF.
        std::string head;
        std::string body;
    };
    std::vector<Received> Requests() const;

private:
    void Serve();
    void Answer(int connection);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<Received> requested_;
    std::vector<int> hung_;
    std::thread thread_;
};

}  // namespace test_support
